/*
 * Lists the processes below a proc root and keeps open files and fixed facts from one walk to the
 * next. processes() opens the root anew, reads each stat line through StatFiles, adds the owner
 * from the fixed facts, and then drops what belongs to processes missing from the result.
 * executablePath() fills in the same facts on demand, through the folder the last walk left open.
 * Facts are stored by pid but checked against the start time, so a reused pid gets new ones. No
 * lock guards this shared state, so calls on one object must not overlap.
 */
#include "QuorvelKit/Platform/Linux/Proc/ProcProcessTable.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcPidStat.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace quorvel {

namespace {

constexpr quint64 nanosecondsPerSecond = 1000000000ull;

quint64 ticksToNanoseconds(quint64 ticks, quint64 ticksPerSecond)
{
    if (ticksPerSecond == 0)
        return 0;
    // Whole seconds and the remainder are converted apart, because multiplying the full tick count
    // by 10^9 first would overflow much sooner. At 100 ticks a second, 250 ticks give 2 * 10^9 +
    // 50 * 10^9 / 100 = 2500000000.
    return ticks / ticksPerSecond * nanosecondsPerSecond + ticks % ticksPerSecond * nanosecondsPerSecond / ticksPerSecond;
}

QByteArray pidPath(qint32 pid, const char* file)
{
    return QByteArray::number(pid) + '/' + file;
}

} // namespace

std::optional<quint32> ProcProcessTable::effectiveUidOfStatus(QByteArrayView status)
{
    // The newline in the pattern ties the match to the start of a line, so "Uid:" inside a process
    // name is not taken for the real one.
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

// Owns the descriptor of the root folder, from which the relative reads start. It cannot be
// copied, since two owners would close the same descriptor. After a failed open the descriptor is
// negative: pids() then gives an empty list and the relative reads fail.
class ProcProcessTable::ProcFolder {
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
        // closedir() also closes the descriptor that fdopendir() took over, so the listing uses a
        // duplicate and m_fd stays open. Both share one read position, so a second listing from
        // the same object would go on where the first stopped.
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
        // One read() may return only part of a file, so reading goes on until the end, an error or
        // a full buffer. An error midway still returns the bytes read so far, and no terminating
        // zero is added.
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
        // readlinkat() adds no terminating zero, so only its return value tells where the target
        // ends. The call also fails for kernel threads, which have no program file.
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

ProcProcessTable::StatFiles::StatFiles()
{
    // A quarter of the descriptor limit, at most 2048, leaves the program the rest.
    rlimit limit{};
    // A soft limit of 1024 allows 256 kept files. The same 1024 is assumed when the limit cannot
    // be read.
    const rlim_t soft = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
    m_limit = static_cast<qsizetype>(std::min<rlim_t>(soft / 4, 2048));
}

ProcProcessTable::StatFiles::~StatFiles()
{
    clear();
}

// Reading at offset 0 with pread() gives the current line from a kept file without a seek. When a
// kept file yields nothing it is closed and forgotten, and the path is opened again in the same
// call, so a new process that took over the pid is found at once.
qsizetype ProcProcessTable::StatFiles::read(const ProcFolder& proc, qint32 pid, char* buffer, qsizetype capacity)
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
    // At the cap the new file is closed after its read, so the process is still reported and
    // merely costs another open on the next walk.
    if (n > 0 && m_files.size() < m_limit)
        m_files.insert(pid, fd);
    else
        ::close(fd);
    return n > 0 ? n : -1;
}

void ProcProcessTable::StatFiles::keepOnly(const std::function<bool(qint32)>& isLive)
{
    // erase() returns the entry that follows, so only the branch that keeps an entry steps
    // forward.
    for (auto it = m_files.begin(); it != m_files.end();) {
        if (isLive(it.key())) {
            ++it;
        } else {
            ::close(it.value());
            it = m_files.erase(it);
        }
    }
}

void ProcProcessTable::StatFiles::clear()
{
    // The hash holds plain numbers, so dropping the entries without closing them first would leak
    // the descriptors.
    for (const int fd : std::as_const(m_files))
        ::close(fd);
    m_files.clear();
}

ProcProcessTable::Options ProcProcessTable::Options::live()
{
    Options options;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    // sysconf() returns -1 on failure; 100 ticks and 4096 bytes then stand in.
    options.clockTicksPerSecond = ticks > 0 ? static_cast<quint64>(ticks) : 100;
    const long page = ::sysconf(_SC_PAGESIZE);
    options.pageSize = page > 0 ? static_cast<quint64>(page) : 4096;
    return options;
}

ProcProcessTable::ProcProcessTable(Options options) : m_options(std::move(options))
{
}

ProcProcessTable::~ProcProcessTable() = default;

// Opens the root only if no walk has done so yet, so executablePath() also works before the first
// processes() call.
const ProcProcessTable::ProcFolder& ProcProcessTable::folder()
{
    if (!m_folder)
        m_folder = std::make_unique<ProcFolder>(m_options.procRoot);
    return *m_folder;
}

// A stored entry with another start time belongs to a different process with the same pid and is
// replaced whole, program path included. The returned reference points into the hash, so use it
// before anything is added or removed there.
ProcProcessTable::FixedFacts& ProcProcessTable::fixedFacts(qint32 pid, quint64 startTime)
{
    auto it = m_fixedFacts.find(pid);
    if (it != m_fixedFacts.end() && it->startTime == startTime)
        return *it;
    FixedFacts facts;
    facts.startTime = startTime;
    char buffer[4096];
    const qsizetype n = folder().read(pidPath(pid, "status").constData(), buffer, sizeof buffer);
    if (n > 0)
        facts.uid = effectiveUidOfStatus(QByteArrayView(buffer, n));
    return *m_fixedFacts.insert(pid, facts);
}

// Pass the start time from a current table entry: a differing one replaces the facts stored for
// that pid.
std::optional<QString> ProcProcessTable::executablePath(qint32 pid, quint64 startTime)
{
    FixedFacts& facts = fixedFacts(pid, startTime);
    if (!facts.executablePath)
        facts.executablePath = folder().readLink(pidPath(pid, "exe").constData());
    return facts.executablePath;
}

std::optional<QList<ProcessTableEntry>> ProcProcessTable::processes()
{
    // A new folder starts its listing at the beginning. It must be in place before the loop,
    // because fixedFacts() reads the status files through it.
    m_folder = std::make_unique<ProcFolder>(m_options.procRoot);
    const QList<qint32> pids = m_folder->isOpen() ? m_folder->pids() : QList<qint32>{};
    // A live /proc lists at least the reading process, so an empty list is treated as a failure,
    // and the kept files and facts stay untouched.
    if (pids.isEmpty())
        return std::nullopt;

    QList<ProcessTableEntry> out;
    out.reserve(pids.size());
    // A line cut off at 1024 bytes still parses: the 22 fields needed after the name take at most
    // about 22 * 21 = 462 bytes.
    char buffer[1024];
    for (const qint32 pid : pids) {
        const qsizetype n = m_statFiles.read(*m_folder, pid, buffer, sizeof buffer);
        auto stat = n > 0 ? ProcPidStat::parse(QByteArrayView(buffer, n)) : std::nullopt;
        if (!stat)
            continue; // ended between the listing and the read
        ProcessTableEntry entry;
        entry.pid = pid;
        entry.ppid = stat->ppid;
        entry.startTime = stat->startTimeTicks;
        entry.name = std::move(stat->comm);
        entry.cpuTimeNs = ticksToNanoseconds(stat->userTicks + stat->systemTicks, m_options.clockTicksPerSecond);
        entry.residentBytes = stat->residentPages * m_options.pageSize;
        entry.state = stat->state;
        entry.uid = fixedFacts(pid, entry.startTime).uid;
        out.append(std::move(entry));
    }

    // Files and facts of processes that are gone go too (the list is in pid order).
    const auto read = [&out](qint32 pid) -> const ProcessTableEntry* {
        const auto it = std::lower_bound(out.cbegin(), out.cend(), pid,
                                         [](const ProcessTableEntry& e, qint32 p) { return e.pid < p; });
        return it != out.cend() && it->pid == pid ? &*it : nullptr;
    };
    // A process whose stat line could not be read or parsed is not in the list either, so its kept
    // file and facts are dropped as well.
    m_statFiles.keepOnly([&read](qint32 pid) { return read(pid) != nullptr; });
    for (auto it = m_fixedFacts.begin(); it != m_fixedFacts.end();) {
        const ProcessTableEntry* entry = read(it.key());
        if (!entry || entry->startTime != it->startTime)
            it = m_fixedFacts.erase(it);
        else
            ++it;
    }
    return out;
}

void ProcProcessTable::reset()
{
    // The folder may stay, since the next walk replaces it anyway.
    m_statFiles.clear();
    m_fixedFacts.clear();
}

} // namespace quorvel
