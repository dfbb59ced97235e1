/*
 * Measures the processor share and memory of every process, folds helpers into their applications
 * and names the owners of the heaviest entries. readAll() does the work in a fixed order: process
 * table, application facts, shares, folding, sorting, then the costly owner lookup for the top of
 * the list only. Shares come from the difference to the previous pass, so m_previousTimes must
 * survive between calls. The results are cached, and head() cuts each answer from that cache. Pids
 * are paired with start times throughout, since the system reuses pids.
 */
#include "QuorvelKit/Telemetry/ProcessEnergyProvider.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/ProcessSafetyClassifier.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Owners are resolved for at least this many entries of the sorted list.
constexpr int minimumResolvedEntries = 25;
// How far up the parent chain an owning application is looked for.
constexpr int maximumAncestors = 6;
// Shares closer than this count as equal and are ordered by memory.
constexpr double shareTolerance = 0.05;

constexpr double nanosecondsPerSecond = 1e9;

// A process whose user is unknown counts as a system one, just like root's.
bool isSystemUid(const std::optional<quint32>& uid)
{
    return !uid || *uid == 0;
}

} // namespace

// One process during a single pass. The aggregation handles these through pointers into the pass's
// own list, so none may be kept after readAll() returns.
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

// What the owner lookup settles for one entry; it overwrites the provisional values the entry was
// built with.
struct ProcessEnergyProvider::Resolved {
    QString name;
    std::optional<QString> owner;
    std::optional<QString> bundleIdentifier;
    std::optional<QString> executablePath;
};

ProcessEnergyProvider::ProcessEnergyProvider(Options options, std::shared_ptr<ProcessTableSource> table,
                                             std::shared_ptr<RunningApplicationSource> applications,
                                             ProcessOwnerLookupSource owners,
                                             std::shared_ptr<WindowResponsivenessSource> responsiveness)
    : m_options(std::move(options)), m_table(std::move(table)), m_applications(std::move(applications)),
      m_owners(std::move(owners)), m_responsiveness(std::move(responsiveness))
{
}

// Drops the baselines along with the caches, so the next pass reports a share of 0 for every
// process and the one after it has real figures again. The empty cache also makes that next call
// read at once, whatever the refresh interval.
void ProcessEnergyProvider::reset()
{
    m_previousTimes.clear();
    m_lastSampleTime = kitdefaults::processEnergyProvider::lastSampleTime;
    m_cachedEnergy.clear();
    m_cachedAggregated.clear();
    m_appFacts.clear();
    m_appFactsReadAt = kitdefaults::processEnergyProvider::appFactsReadAt;
    m_table->reset();
    m_resolvedCount = kitdefaults::processEnergyProvider::resolvedCount;
}

// Cuts both cached lists to the same length. A negative count gives empty lists, and the count is
// held to each list's size because QList::first() must not be asked for more than there is.
ProcessEnergyReading ProcessEnergyProvider::head(int maxCount) const
{
    const qsizetype count = std::max(maxCount, 0);
    return {m_cachedEnergy.first(std::min(count, m_cachedEnergy.size())),
            m_cachedAggregated.first(std::min(count, m_cachedAggregated.size()))};
}

// Replaces the application facts as a whole once they are older than appFactsTTL, or at once when
// forced. Pointers handed out by appFacts() before this call are invalid after it.
void ProcessEnergyProvider::refreshAppFacts(Date now, bool force, const QList<ProcessIdentity>& processes)
{
    if (!force && now.secondsSince(m_appFactsReadAt) < appFactsTTL)
        return;
    QHash<qint32, RunningApplication> facts;
    // Without a source the facts become empty, and every process then stands for itself.
    if (m_applications)
        for (RunningApplication& app : m_applications->runningApplications(processes))
            facts.insert(app.pid, std::move(app)); // a later entry for the same pid wins
    m_appFacts = std::move(facts);
    m_appFactsReadAt = now;
}

// Returns the facts for exactly this process, or null. Facts that carry no start time are matched
// by pid alone. The pointer leads into m_appFacts and holds only until that table is next replaced
// or cleared.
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

ProcessEnergyReading ProcessEnergyProvider::readAll(int maxCount, Date at, bool force)
{
    maxCount = std::max(maxCount, 0);
    // The cache answers only while it is fresh and only if owners were resolved for at least
    // maxCount entries; otherwise the tail of the answer would still show unresolved names.
    if (!m_cachedEnergy.isEmpty() && !force && at.secondsSince(m_lastSampleTime) < refreshInterval
        && m_resolvedCount >= maxCount)
        return head(maxCount);

    const std::optional<QList<ProcessTableEntry>> processes = m_table->processes();
    // Neither the baselines nor the sample time have changed here, so the next call tries again
    // and measures its shares over the longer gap.
    if (!processes)
        return head(maxCount); // the process list cannot be read: keep what we had

    // At least 1, as the share is divided by it.
    const double cores = std::max(m_options.logicalCores, 1);

    // First the kernel's figures of every process, then the applications
    // among them, then names and shares.
    QList<ProcessIdentity> identities;
    identities.reserve(processes->size());
    for (const ProcessTableEntry& process : *processes)
        identities.append({process.pid, process.ppid, process.startTime, process.uid});
    // Must precede the loop below, which takes display names from the facts.
    refreshAppFacts(at, force, identities);

    QHash<qint32, PreviousTime> times;
    times.reserve(processes->size());
    QList<Sample> samples;
    samples.reserve(processes->size());
    for (const ProcessTableEntry& process : *processes) {
        const qint32 pid = process.pid;
        Sample sample;
        sample.pid = pid;
        sample.ppid = process.ppid;
        sample.startTime = process.startTime;
        sample.uid = process.uid;
        sample.cpuTimeNs = process.cpuTimeNs;
        sample.residentBytes = process.residentBytes;
        // Recorded for every process, including those without a share yet: this is what the next
        // pass measures against.
        times.insert(pid, {sample.startTime, sample.cpuTimeNs, at});

        // A share needs an earlier time of the same process (same start time).
        if (const auto prev = m_previousTimes.constFind(pid);
            prev != m_previousTimes.constEnd() && prev->startTime == sample.startTime) {
            const double elapsed = at.secondsSince(prev->timestamp);
            // If no time has passed or the processor time went down, the share stays 0. The test
            // also keeps the unsigned subtraction below from wrapping.
            if (elapsed > 0 && sample.cpuTimeNs >= prev->cpuTimeNs) {
                const double busySeconds = double(sample.cpuTimeNs - prev->cpuTimeNs) / nanosecondsPerSecond;
                // The share is of the whole machine, not of one core: 0.5 busy seconds in 2
                // seconds on 4 cores is 0.5 / 2 * 100 / 4 = 6.25 percent.
                sample.cpuPercent = clampedOrLow(busySeconds / elapsed * 100.0 / cores, 0.0, 100.0);
            }
        }

        const RunningApplication* app = appFacts(pid, sample.startTime);
        if (app && app->localizedName && !app->localizedName->isEmpty()) {
            sample.rawName = *app->localizedName;
        } else {
            sample.rawName = QString::fromUtf8(process.name).trimmed();
            // The kernel cuts names short; the program's file name gives the
            // whole one when it starts the same way.
            if (process.name.size() == ProcessTableSource::kernelNameLength) {
                // The path is looked up only for names that fill the kernel's limit, as a shorter
                // one cannot have been cut. With a limit of 15, "gnome-terminal-" would become
                // "gnome-terminal-server".
                if (const auto path = m_table->executablePath(pid, sample.startTime)) {
                    const QString program = QFileInfo(*path).fileName();
                    if (program.startsWith(sample.rawName))
                        sample.rawName = program;
                }
            }
        }
        samples.append(std::move(sample));
    }

    // Replaced rather than merged, so the times of ended processes disappear with the old table.
    m_previousTimes = std::move(times);
    m_lastSampleTime = at;

    // Each process counts once: a helper of a running application only in the
    // application's entry, every other process only in its own. A parent that
    // is no application (a shell, a terminal, a wrapper such as timeout, the
    // service manager, the kernel's thread parent) never collects its children.
    QHash<qint32, const Sample*> byPid;
    // The map points into samples, which must not grow or be reordered from here to the end of the
    // pass.
    byPid.reserve(samples.size());
    for (const Sample& sample : samples)
        byPid.insert(sample.pid, &sample);
    QHash<qint32, qint32> applicationOf; // helper pid -> its application's pid
    for (const RunningApplication& app : std::as_const(m_appFacts)) {
        const Sample* owner = byPid.value(app.pid);
        // appFacts() gives back this same element only when the start time fits too, so comparing
        // addresses rules out a later process that took over the pid.
        if (!owner || appFacts(owner->pid, owner->startTime) != &app)
            continue; // the application has ended since it was listed
        for (const ProcessIdentity& helper : app.helpers) {
            const Sample* sample = byPid.value(helper.pid);
            // Because a process with facts of its own is never folded, an application that
            // collects helpers always keeps its own entry, and folding goes one level deep.
            if (!sample || sample->startTime != helper.startTime || appFacts(sample->pid, sample->startTime))
                continue; // ended, its pid reused, or an application of its own
            applicationOf.insert(helper.pid, app.pid);
        }
    }
    QHash<qint32, QList<const Sample*>> helpers;
    for (const Sample& sample : samples)
        if (const auto owner = applicationOf.constFind(sample.pid); owner != applicationOf.constEnd())
            helpers[*owner].append(&sample);

    const QSet<qint32> hung = m_responsiveness ? m_responsiveness->unresponsivePids() : QSet<qint32>{};
    QList<AggregatedProcessInfo> entries;
    entries.reserve(samples.size());
    for (const Sample& sample : samples) {
        if (applicationOf.contains(sample.pid))
            continue; // folded into its application

        double share = sample.cpuPercent;
        quint64 memory = sample.residentBytes;
        QList<qint32> childPids;
        const QList<const Sample*> kids = helpers.value(sample.pid);
        childPids.reserve(kids.size());
        // One hung process marks the whole entry, whether it is the application itself or one of
        // its helpers.
        bool unresponsive = hung.contains(sample.pid);
        for (const Sample* child : kids) {
            share += child->cpuPercent;
            memory += child->residentBytes;
            childPids.append(child->pid);
            unresponsive = unresponsive || hung.contains(child->pid);
        }
        const RunningApplication* app = appFacts(sample.pid, sample.startTime);
        const std::optional<QString> bundle = app ? app->bundleIdentifier : std::nullopt;
        const ProcessSafetyLevel level = ProcessSafetyClassifier::classify(sample.pid, sample.rawName, bundle,
                                                                           isSystemUid(sample.uid), sample.ppid);
        // The owner is left empty and the name is provisional; both are settled after sorting, and
        // only for the top of the list. The process count is the helpers plus the process itself.
        entries.append(AggregatedProcessInfo(sample.pid, sample.rawName, std::nullopt, bundle,
                                             app ? app->executablePath : std::nullopt, sample.pid, childPids,
                                             kids.size() + 1, share, memory, false, unresponsive, level,
                                             sample.startTime));
    }

    std::stable_sort(entries.begin(), entries.end(), [](const AggregatedProcessInfo& a, const AggregatedProcessInfo& b) {
        const double difference = a.totalCpuPercentage - b.totalCpuPercentage;
        if (std::abs(difference) > shareTolerance)
            return difference > 0;
        return a.totalResidentMemoryBytes > b.totalResidentMemoryBytes;
    });

    // With 300 entries, a request for 10 resolves 25 and a request for 40 resolves 40; with 12
    // entries it is 12.
    const qsizetype resolveLimit = std::min<qsizetype>(std::max(maxCount, minimumResolvedEntries), entries.size());
    if (resolveLimit > 0) {
        // Fetched once per pass and shared by all the lookups below.
        const ProcessOwnerLookup owners = m_owners ? m_owners() : ProcessOwnerLookup{};
        for (qsizetype i = 0; i < resolveLimit; ++i) {
            AggregatedProcessInfo& entry = entries[i];
            // Relies on the entry's id being the pid of the sample it was built from, which is why
            // the pointer is not tested.
            const Sample& sample = *byPid.value(entry.id);
            const Resolved resolved = resolveOwnership(sample, entry.name, byPid, owners);
            entry.name = resolved.name;
            entry.ownerAppName = resolved.owner;
            entry.bundleIdentifier = resolved.bundleIdentifier;
            entry.executablePath = resolved.executablePath;
            // Classified a second time, because the name and the bundle identifier it depends on
            // may just have changed.
            entry.safetyLevel = ProcessSafetyClassifier::classify(entry.id, entry.name, entry.bundleIdentifier,
                                                                  isSystemUid(sample.uid), sample.ppid);
        }
    }
    // Lets the cache test at the top see how far down the list the names can be used.
    m_resolvedCount = resolveLimit;

    // Built in the order of the aggregated list, after names are settled, so the same position in
    // both lists means the same process.
    QList<ProcessEnergyInfo> energy;
    energy.reserve(entries.size());
    for (const AggregatedProcessInfo& entry : entries)
        energy.append(ProcessEnergyInfo(entry.id, entry.name, entry.totalCpuPercentage, entry.totalResidentMemoryBytes,
                                        entry.bundleIdentifier, entry.startTime));

    m_cachedEnergy = std::move(energy);
    m_cachedAggregated = std::move(entries);
    return head(maxCount);
}

// Climbs the parent chain and returns the nearest ancestor that can be tied to an application. The
// walk ends at pid 0 or 1, at a parent not in this pass, at a process that is its own parent, or
// after maximumAncestors steps, which also bounds a circular chain.
std::optional<ProcessOwnerLookup::Application> ProcessEnergyProvider::ancestorApplication(
    qint32 pid, const QHash<qint32, const Sample*>& samples, const ProcessOwnerLookup& owners)
{
    const auto enclosing = [&owners](const QString& path) -> std::optional<ProcessOwnerLookup::Application> {
        return owners.enclosingApplication ? owners.enclosingApplication(path) : std::nullopt;
    };
    const Sample* current = samples.value(pid);
    const Sample* ancestor = current && current->ppid >= 2 ? samples.value(current->ppid) : nullptr;
    for (int examined = 0; ancestor && examined < maximumAncestors; ++examined) {
        if (const RunningApplication* app = appFacts(ancestor->pid, ancestor->startTime)) {
            if (app->executablePath) {
                // The enclosing bundle is preferred to the running application's own name, so a
                // nested program is reported under the application that contains it. The running
                // application only lends its identifier when the bundle has none.
                if (const auto bundle = enclosing(*app->executablePath))
                    return ProcessOwnerLookup::Application{
                        bundle->name, bundle->bundleIdentifier ? bundle->bundleIdentifier : app->bundleIdentifier};
            }
            if (app->localizedName && !app->localizedName->isEmpty())
                return ProcessOwnerLookup::Application{*app->localizedName, app->bundleIdentifier};
        } else if (const auto path = m_table->executablePath(ancestor->pid, ancestor->startTime)) {
            // An ancestor without application facts counts only if its program lies inside an
            // application; a shell or a wrapper is passed over and the climb goes on.
            if (const auto bundle = enclosing(*path))
                return bundle;
        }
        const qint32 next = ancestor->ppid;
        if (next < 2 || next == ancestor->pid)
            break;
        ancestor = samples.value(next);
    }
    return std::nullopt;
}

// Settles the name, owner, bundle identifier and path of one entry. The lookup function gets
// everything known about the process together with its nearest application ancestor, and has the
// last word on all but the path.
ProcessEnergyProvider::Resolved ProcessEnergyProvider::resolveOwnership(const Sample& sample, const QString& rawName,
                                                                        const QHash<qint32, const Sample*>& samples,
                                                                        const ProcessOwnerLookup& owners)
{
    const RunningApplication* facts = appFacts(sample.pid, sample.startTime);
    // The program's own entry is answered from the options, without the owner lookup; the listed
    // facts serve only when no path was configured.
    if (sample.pid == m_options.ownPid) {
        std::optional<QString> path;
        if (!m_options.ownExecutablePath.isEmpty())
            path = m_options.ownExecutablePath;
        else if (facts)
            path = facts->executablePath;
        return {QStringLiteral("Quorvel"), std::nullopt, m_options.ownBundleIdentifier, path};
    }
    // The process table is asked only when the facts hold no path.
    std::optional<QString> path = facts && facts->executablePath ? facts->executablePath
                                                                 : m_table->executablePath(sample.pid, sample.startTime);
    // Without a lookup function the provisional name stands and no owner is given.
    if (!owners.resolve)
        return {rawName, std::nullopt, facts ? facts->bundleIdentifier : std::nullopt, path};
    const auto ancestor = ancestorApplication(sample.pid, samples, owners);
    const ProcessOwnerResolution resolution = owners.resolve(
        rawName, path, facts ? facts->localizedName : std::nullopt, facts ? facts->bundleIdentifier : std::nullopt,
        ancestor ? std::optional<QString>(ancestor->name) : std::nullopt,
        ancestor ? ancestor->bundleIdentifier : std::nullopt);
    return {resolution.processName, resolution.ownerAppName, resolution.bundleIdentifier, path};
}

} // namespace quorvel
