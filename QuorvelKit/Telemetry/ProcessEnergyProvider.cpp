#include "QuorvelKit/Telemetry/ProcessEnergyProvider.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/ProcessSafetyClassifier.h"
#include "QuorvelKit/Platform/Linux/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/LinuxRunningApplicationSource.h"
#include "QuorvelKit/Platform/Linux/ProcPidStat.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <dirent.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace quorvel {

namespace {

// Owners are resolved for at least this many entries of the sorted list.
constexpr int minimumResolvedEntries = 25;
// How far up the parent chain an owning application is looked for.
constexpr int maximumAncestors = 6;
// Shares closer than this count as equal and are ordered by memory.
constexpr double shareTolerance = 0.05;
// The kernel keeps at most this many bytes of a task's name.
constexpr qsizetype kernelNameLength = 15;

constexpr quint64 nanosecondsPerSecond = 1000000000ull;

} // namespace

// The root folder kept open for the life of one sample; relative reads below
// it save a path lookup per file.
class ProcessEnergyProvider::ProcFolder {
public:
    explicit ProcFolder(const QString& root)
        : m_fd(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~ProcFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ProcFolder(const ProcFolder&) = delete;
    ProcFolder& operator=(const ProcFolder&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // The numeric entries, lowest pid first.
    QList<qint32> pids() const
    {
        QList<qint32> out;
        const int dupFd = ::dup(m_fd);
        if (dupFd < 0)
            return out;
        DIR* dir = ::fdopendir(dupFd);
        if (!dir) {
            ::close(dupFd);
            return out;
        }
        out.reserve(512);
        while (const dirent* entry = ::readdir(dir)) {
            const auto pid = kernelfs::parseInt64(QByteArrayView(entry->d_name));
            if (pid && *pid > 0 && *pid <= std::numeric_limits<qint32>::max())
                out.append(static_cast<qint32>(*pid));
        }
        ::closedir(dir);
        // The kernel lists /proc in pid order; so does every copy of it.
        std::sort(out.begin(), out.end());
        return out;
    }

    // A small file below the root; the byte count read, or -1.
    qsizetype read(const char* relative, char* buffer, qsizetype capacity) const
    {
        const int fd = ::openat(m_fd, relative, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        qsizetype total = 0;
        while (total < capacity) {
            const ssize_t n = ::read(fd, buffer + total, static_cast<size_t>(capacity - total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            total += n;
        }
        ::close(fd);
        return total;
    }

    std::optional<QString> readLink(const char* relative) const
    {
        char target[4096];
        const ssize_t n = ::readlinkat(m_fd, relative, target, sizeof target - 1);
        if (n < 1)
            return std::nullopt;
        QString path = QFile::decodeName(QByteArray(target, n));
        // A program replaced on disk while running (a package upgrade).
        if (path.endsWith(QLatin1String(" (deleted)")))
            path.chop(10);
        return path;
    }

private:
    int m_fd;
};

namespace {

quint64 ticksToNanoseconds(quint64 ticks, quint64 ticksPerSecond)
{
    if (ticksPerSecond == 0)
        return 0;
    return ticks / ticksPerSecond * nanosecondsPerSecond + ticks % ticksPerSecond * nanosecondsPerSecond / ticksPerSecond;
}

// The effective user id of a /proc/[pid]/status text.
std::optional<quint32> statusUid(QByteArrayView status)
{
    const qsizetype at = status.indexOf("\nUid:");
    if (at < 0)
        return std::nullopt;
    QByteArrayView rest = status.sliced(at + 5);
    const qsizetype end = rest.indexOf('\n');
    if (end >= 0)
        rest = rest.first(end);
    // "Uid:\t<real>\t<effective>\t<saved>\t<filesystem>"
    const QList<QByteArray> ids = rest.toByteArray().simplified().split(' ');
    if (ids.size() < 2)
        return std::nullopt;
    const auto uid = kernelfs::parseUInt64(ids[1]);
    if (!uid || *uid > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return static_cast<quint32>(*uid);
}

QByteArray pidPath(qint32 pid, const char* file)
{
    return QByteArray::number(pid) + '/' + file;
}

bool isSystemUid(const std::optional<quint32>& uid)
{
    return !uid || *uid == 0;
}

} // namespace

struct ProcessEnergyProvider::Sample {
    qint32 pid = 0;
    qint32 ppid = 0;
    quint64 startTime = 0;
    std::optional<quint32> uid;
    QString rawName;
    quint64 cpuTimeNs = 0;
    quint64 residentBytes = 0;
    double cpuPercent = 0.0;
};

struct ProcessEnergyProvider::Resolved {
    QString name;
    std::optional<QString> owner;
    std::optional<QString> bundleIdentifier;
    std::optional<QString> executablePath;
};

ProcessEnergyProvider::StatFiles::StatFiles()
{
    // A quarter of the descriptor limit, at most 2048, leaves the program the rest.
    rlimit limit{};
    const rlim_t soft = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
    m_limit = static_cast<qsizetype>(std::min<rlim_t>(soft / 4, 2048));
}

ProcessEnergyProvider::StatFiles::~StatFiles()
{
    clear();
}

ProcessEnergyProvider::StatFiles::StatFiles(StatFiles&& other) noexcept
    : m_files(std::exchange(other.m_files, {})), m_limit(other.m_limit)
{
}

ProcessEnergyProvider::StatFiles& ProcessEnergyProvider::StatFiles::operator=(StatFiles&& other) noexcept
{
    if (this != &other) {
        clear();
        m_files = std::exchange(other.m_files, {});
        m_limit = other.m_limit;
    }
    return *this;
}

qsizetype ProcessEnergyProvider::StatFiles::read(const ProcFolder& proc, qint32 pid, char* buffer,
                                                 qsizetype capacity)
{
    if (const auto kept = m_files.constFind(pid); kept != m_files.constEnd()) {
        const ssize_t n = ::pread(*kept, buffer, static_cast<size_t>(capacity), 0);
        if (n > 0)
            return n;
        ::close(*kept); // the process ended (and its pid may be someone else's now)
        m_files.erase(kept);
    }
    const int fd = ::openat(proc.fd(), pidPath(pid, "stat").constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const ssize_t n = ::pread(fd, buffer, static_cast<size_t>(capacity), 0);
    if (n > 0 && m_files.size() < m_limit)
        m_files.insert(pid, fd);
    else
        ::close(fd);
    return n > 0 ? n : -1;
}

void ProcessEnergyProvider::StatFiles::keepOnly(const QHash<qint32, PreviousTime>& live)
{
    for (auto it = m_files.begin(); it != m_files.end();) {
        if (live.contains(it.key())) {
            ++it;
        } else {
            ::close(it.value());
            it = m_files.erase(it);
        }
    }
}

void ProcessEnergyProvider::StatFiles::clear()
{
    for (const int fd : std::as_const(m_files))
        ::close(fd);
    m_files.clear();
}

ProcessEnergyProvider::Options ProcessEnergyProvider::Options::live()
{
    Options options;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    options.clockTicksPerSecond = ticks > 0 ? static_cast<quint64>(ticks) : 100;
    const long page = ::sysconf(_SC_PAGESIZE);
    options.pageSize = page > 0 ? static_cast<quint64>(page) : 4096;
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    options.logicalCores = cores > 0 ? static_cast<int>(cores) : 1;
    options.ownPid = static_cast<qint32>(::getpid());
    options.ownExecutablePath = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return options;
}

ProcessEnergyProvider::ProcessEnergyProvider()
    : ProcessEnergyProvider(Options::live(), std::make_shared<LinuxRunningApplicationSource>(),
                            [] { return DesktopApplicationIndex::shared(); })
{
}

ProcessEnergyProvider::ProcessEnergyProvider(Options options, std::shared_ptr<RunningApplicationSource> applications,
                                             ApplicationIndexSource applicationIndex)
    : m_options(std::move(options)), m_applications(std::move(applications)),
      m_applicationIndex(std::move(applicationIndex))
{
}

void ProcessEnergyProvider::reset()
{
    m_previousTimes.clear();
    m_lastSampleTime = kitdefaults::processEnergyProvider::lastSampleTime;
    m_cachedEnergy.clear();
    m_cachedAggregated.clear();
    m_appFacts.clear();
    m_appFactsReadAt = kitdefaults::processEnergyProvider::appFactsReadAt;
    m_fixedFacts.clear();
    m_statFiles.clear();
    m_resolvedCount = kitdefaults::processEnergyProvider::resolvedCount;
}

ProcessEnergyReading ProcessEnergyProvider::head(int maxCount) const
{
    const qsizetype count = std::max(maxCount, 0);
    return {m_cachedEnergy.first(std::min(count, m_cachedEnergy.size())),
            m_cachedAggregated.first(std::min(count, m_cachedAggregated.size()))};
}

void ProcessEnergyProvider::refreshAppFacts(Date now, bool force, const QList<ProcessIdentity>& processes)
{
    if (!force && now.secondsSince(m_appFactsReadAt) < appFactsTTL)
        return;
    QHash<qint32, RunningApplication> facts;
    if (m_applications)
        for (RunningApplication& app : m_applications->runningApplications(processes))
            facts.insert(app.pid, std::move(app)); // a later entry for the same pid wins
    m_appFacts = std::move(facts);
    m_appFactsReadAt = now;
}

const RunningApplication* ProcessEnergyProvider::appFacts(qint32 pid, quint64 startTime) const
{
    const auto it = m_appFacts.constFind(pid);
    if (it == m_appFacts.constEnd())
        return nullptr;
    // Facts listed for an earlier process with the same pid do not apply.
    if (it->startTime && *it->startTime != startTime)
        return nullptr;
    return &*it;
}

ProcessEnergyProvider::FixedFacts& ProcessEnergyProvider::fixedFacts(const ProcFolder& proc, qint32 pid,
                                                                   quint64 startTime)
{
    auto it = m_fixedFacts.find(pid);
    if (it != m_fixedFacts.end() && it->startTime == startTime)
        return *it;
    FixedFacts facts;
    facts.startTime = startTime;
    char buffer[4096];
    const qsizetype n = proc.read(pidPath(pid, "status").constData(), buffer, sizeof buffer);
    if (n > 0)
        facts.uid = statusUid(QByteArrayView(buffer, n));
    return *m_fixedFacts.insert(pid, facts);
}

std::optional<QString> ProcessEnergyProvider::executablePath(const ProcFolder& proc, qint32 pid, quint64 startTime)
{
    FixedFacts& facts = fixedFacts(proc, pid, startTime);
    if (!facts.executablePath) {
        // Unreadable for other users' processes and kernel threads; asked again next time.
        facts.executablePath = proc.readLink(pidPath(pid, "exe").constData());
    }
    return facts.executablePath;
}

ProcessEnergyReading ProcessEnergyProvider::readAll(int maxCount, Date at, bool force)
{
    maxCount = std::max(maxCount, 0);
    if (!m_cachedEnergy.isEmpty() && !force && at.secondsSince(m_lastSampleTime) < refreshInterval
        && m_resolvedCount >= maxCount)
        return head(maxCount);

    const ProcFolder proc(m_options.procRoot);
    const QList<qint32> pids = proc.isOpen() ? proc.pids() : QList<qint32>{};
    if (pids.isEmpty())
        return head(maxCount); // the process list cannot be read: keep what we had

    const double cores = std::max(m_options.logicalCores, 1);

    // First the kernel's figures of every process, then the applications
    // among them, then names and shares.
    struct Read {
        ProcPidStat stat;
        std::optional<quint32> uid;
    };
    QList<std::pair<qint32, Read>> reads;
    reads.reserve(pids.size());
    QList<ProcessIdentity> identities;
    identities.reserve(pids.size());
    char buffer[1024];
    for (const qint32 pid : pids) {
        const qsizetype n = m_statFiles.read(proc, pid, buffer, sizeof buffer);
        auto stat = n > 0 ? ProcPidStat::parse(QByteArrayView(buffer, n)) : std::nullopt;
        if (!stat)
            continue; // ended between the listing and the read
        const std::optional<quint32> uid = fixedFacts(proc, pid, stat->startTimeTicks).uid;
        identities.append({pid, stat->ppid, stat->startTimeTicks, uid});
        reads.append({pid, Read{std::move(*stat), uid}});
    }
    refreshAppFacts(at, force, identities);

    QHash<qint32, PreviousTime> times;
    times.reserve(reads.size());
    QList<Sample> samples;
    samples.reserve(reads.size());
    for (const auto& [pid, read] : reads) {
        const ProcPidStat& stat = read.stat;
        Sample sample;
        sample.pid = pid;
        sample.ppid = stat.ppid;
        sample.startTime = stat.startTimeTicks;
        sample.uid = read.uid;
        sample.cpuTimeNs = ticksToNanoseconds(stat.userTicks + stat.systemTicks, m_options.clockTicksPerSecond);
        sample.residentBytes = stat.residentPages * m_options.pageSize;
        times.insert(pid, {sample.startTime, sample.cpuTimeNs, at});

        // A share needs an earlier time of the same process (same start time).
        if (const auto prev = m_previousTimes.constFind(pid);
            prev != m_previousTimes.constEnd() && prev->startTime == sample.startTime) {
            const double elapsed = at.secondsSince(prev->timestamp);
            if (elapsed > 0 && sample.cpuTimeNs >= prev->cpuTimeNs) {
                const double busySeconds = double(sample.cpuTimeNs - prev->cpuTimeNs) / double(nanosecondsPerSecond);
                sample.cpuPercent = clampedOrLow(busySeconds / elapsed * 100.0 / cores, 0.0, 100.0);
            }
        }

        const RunningApplication* app = appFacts(pid, sample.startTime);
        if (app && app->localizedName && !app->localizedName->isEmpty()) {
            sample.rawName = *app->localizedName;
        } else {
            sample.rawName = QString::fromUtf8(stat.comm).trimmed();
            // The kernel cuts names at 15 bytes; the program's file name
            // gives the whole one when it starts the same way.
            if (stat.comm.size() == kernelNameLength) {
                if (const auto path = executablePath(proc, pid, sample.startTime)) {
                    const QString program = QFileInfo(*path).fileName();
                    if (program.startsWith(sample.rawName))
                        sample.rawName = program;
                }
            }
        }
        samples.append(std::move(sample));
    }

    m_previousTimes = std::move(times);
    m_lastSampleTime = at;
    m_statFiles.keepOnly(m_previousTimes);
    for (auto it = m_fixedFacts.begin(); it != m_fixedFacts.end();) {
        const auto live = m_previousTimes.constFind(it.key());
        if (live == m_previousTimes.constEnd() || live->startTime != it->startTime)
            it = m_fixedFacts.erase(it);
        else
            ++it;
    }

    // Children by parent, in sample order (pid 1, the service manager, adopts too much to fold).
    QHash<qint32, const Sample*> byPid;
    byPid.reserve(samples.size());
    for (const Sample& sample : samples)
        byPid.insert(sample.pid, &sample);
    QHash<qint32, QList<const Sample*>> children;
    for (const Sample& sample : samples)
        if (sample.ppid > 1 && byPid.contains(sample.ppid))
            children[sample.ppid].append(&sample);

    QList<AggregatedProcessInfo> entries;
    entries.reserve(samples.size());
    for (const Sample& sample : samples) {
        const Sample* parent = sample.ppid > 1 ? byPid.value(sample.ppid) : nullptr;
        const bool isHelper = parent && !m_appFacts.isEmpty() && appFacts(parent->pid, parent->startTime)
                              && !appFacts(sample.pid, sample.startTime);
        if (isHelper)
            continue; // folded into its application

        double share = sample.cpuPercent;
        quint64 memory = sample.residentBytes;
        QList<qint32> childPids;
        const QList<const Sample*> kids = children.value(sample.pid);
        childPids.reserve(kids.size());
        for (const Sample* child : kids) {
            share += child->cpuPercent;
            memory += child->residentBytes;
            childPids.append(child->pid);
        }
        const RunningApplication* app = appFacts(sample.pid, sample.startTime);
        const std::optional<QString> bundle = app ? app->bundleIdentifier : std::nullopt;
        const ProcessSafetyLevel level = ProcessSafetyClassifier::classify(sample.pid, sample.rawName, bundle,
                                                                           isSystemUid(sample.uid), sample.ppid);
        entries.append(AggregatedProcessInfo(sample.pid, sample.rawName, std::nullopt, bundle,
                                             app ? app->executablePath : std::nullopt, sample.pid, childPids,
                                             kids.size() + 1, share, memory, false,
                                             // No responsiveness check exists here; a zombie is not unresponsive.
                                             false, level, sample.startTime));
    }

    std::stable_sort(entries.begin(), entries.end(), [](const AggregatedProcessInfo& a, const AggregatedProcessInfo& b) {
        const double difference = a.totalCpuPercentage - b.totalCpuPercentage;
        if (std::abs(difference) > shareTolerance)
            return difference > 0;
        return a.totalResidentMemoryBytes > b.totalResidentMemoryBytes;
    });

    const qsizetype resolveLimit = std::min<qsizetype>(std::max(maxCount, minimumResolvedEntries), entries.size());
    if (resolveLimit > 0) {
        const std::shared_ptr<const DesktopApplicationIndex> index =
            m_applicationIndex ? m_applicationIndex() : nullptr;
        const DesktopApplicationIndex empty;
        for (qsizetype i = 0; i < resolveLimit; ++i) {
            AggregatedProcessInfo& entry = entries[i];
            const Sample& sample = *byPid.value(entry.id);
            const Resolved resolved = resolveOwnership(proc, sample, entry.name, byPid, index ? *index : empty);
            entry.name = resolved.name;
            entry.ownerAppName = resolved.owner;
            entry.bundleIdentifier = resolved.bundleIdentifier;
            entry.executablePath = resolved.executablePath;
            entry.safetyLevel = ProcessSafetyClassifier::classify(entry.id, entry.name, entry.bundleIdentifier,
                                                                  isSystemUid(sample.uid), sample.ppid);
        }
    }
    m_resolvedCount = resolveLimit;

    QList<ProcessEnergyInfo> energy;
    energy.reserve(entries.size());
    for (const AggregatedProcessInfo& entry : entries)
        energy.append(ProcessEnergyInfo(entry.id, entry.name, entry.totalCpuPercentage, entry.totalResidentMemoryBytes,
                                        entry.bundleIdentifier, entry.startTime));

    m_cachedEnergy = std::move(energy);
    m_cachedAggregated = std::move(entries);
    return head(maxCount);
}

std::optional<ProcessEnergyProvider::Ancestor> ProcessEnergyProvider::ancestorApplication(
    const ProcFolder& proc, qint32 pid, const QHash<qint32, const Sample*>& samples,
    const DesktopApplicationIndex& index)
{
    const Sample* current = samples.value(pid);
    const Sample* ancestor = current && current->ppid >= 2 ? samples.value(current->ppid) : nullptr;
    for (int examined = 0; ancestor && examined < maximumAncestors; ++examined) {
        if (const RunningApplication* app = appFacts(ancestor->pid, ancestor->startTime)) {
            if (app->executablePath) {
                if (const auto bundle = ServiceOwnerResolver::enclosingAppBundle(*app->executablePath, index))
                    return Ancestor{bundle->name, bundle->bundleIdentifier ? bundle->bundleIdentifier
                                                                           : app->bundleIdentifier};
            }
            if (app->localizedName && !app->localizedName->isEmpty())
                return Ancestor{*app->localizedName, app->bundleIdentifier};
        } else if (const auto path = executablePath(proc, ancestor->pid, ancestor->startTime)) {
            if (const auto bundle = ServiceOwnerResolver::enclosingAppBundle(*path, index))
                return Ancestor{bundle->name, bundle->bundleIdentifier};
        }
        const qint32 next = ancestor->ppid;
        if (next < 2 || next == ancestor->pid)
            break;
        ancestor = samples.value(next);
    }
    return std::nullopt;
}

ProcessEnergyProvider::Resolved ProcessEnergyProvider::resolveOwnership(const ProcFolder& proc, const Sample& sample,
                                                                        const QString& rawName,
                                                                        const QHash<qint32, const Sample*>& samples,
                                                                        const DesktopApplicationIndex& index)
{
    const RunningApplication* facts = appFacts(sample.pid, sample.startTime);
    if (sample.pid == m_options.ownPid) {
        std::optional<QString> path;
        if (!m_options.ownExecutablePath.isEmpty())
            path = m_options.ownExecutablePath;
        else if (facts)
            path = facts->executablePath;
        return {QStringLiteral("Quorvel"), std::nullopt, m_options.ownBundleIdentifier, path};
    }
    std::optional<QString> path = facts && facts->executablePath ? facts->executablePath
                                                                 : executablePath(proc, sample.pid, sample.startTime);
    const auto ancestor = ancestorApplication(proc, sample.pid, samples, index);
    const ProcessOwnerResolution resolution = ServiceOwnerResolver::resolve(
        rawName, path, facts ? facts->localizedName : std::nullopt, facts ? facts->bundleIdentifier : std::nullopt,
        ancestor ? std::optional<QString>(ancestor->name) : std::nullopt,
        ancestor ? ancestor->bundleIdentifier : std::nullopt, index);
    return {resolution.processName, resolution.ownerAppName, resolution.bundleIdentifier, path};
}

} // namespace quorvel
