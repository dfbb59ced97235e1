/*
 * Finds running compiler and build tools in the process table and sends them stop, continue and
 * end signals. A scan yields plain records; a later request hands one back, and open() turns it
 * into a handle once it has checked that the record still names the same process. Scans and
 * terminations queue on the serial executor, while freezing and resuming run on the caller's
 * thread, so the map of frozen pids they share sits behind a mutex. The simulator operations
 * answer at once, and the listing parser works on its input alone.
 */
#include "QuorvelKit/Cleaner/XcodeGuardEngine.h"

#include "QuorvelKit/Platform/ProcessControl.h"
#include "QuorvelKit/Platform/ProcessTableSource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace quorvel {

namespace {

// Compiler front ends, the language servers and the build tools; a name that
// begins with one of them counts too (clangd, clang-17, swift-frontend).
constexpr const char* trackedToolNames[] = {
    "sourcekitservice", "swift-frontend", "swift", "clang", "clang++",
    "xcodebuild", "simctl", "simulator", "ibdesignablesagent",
};

// "/usr/bin/clang-17" gives "clang-17"; a path without a slash comes back whole, and one that ends
// in a slash gives an empty name.
QString lastComponent(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

// Wraps a value in a future that is already finished, so the caller can treat it like queued work.
// The promise has to be finished before it goes out of scope, since a QPromise destroyed
// unfinished cancels its future.
template <typename T>
QFuture<T> ready(T value)
{
    QPromise<T> promise;
    QFuture<T> future = promise.future();
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return future;
}

} // namespace

// Stands for a process that has passed the checks in open(). It owns the handle, so the signals of
// one request go to the process that was checked and not to whatever holds the pid by then.
class XcodeGuardEngine::Opened {
public:
    explicit Opened(std::unique_ptr<ControlledProcess> process) : m_process(std::move(process)) {}
    ControlledProcess& operator*() const { return *m_process; }
    ControlledProcess* operator->() const { return m_process.get(); }

private:
    std::unique_ptr<ControlledProcess> m_process;
};

XcodeGuardEngine::XcodeGuardEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.toolguard"), "cleaner.guard"))
{
    // Both sources are required; the assertion checks this in debug builds only.
    Q_ASSERT(m_dependencies.table && m_dependencies.processes);
    if (m_dependencies.ownPid == 0)
        m_dependencies.ownPid = static_cast<qint32>(::getpid());
    // The uid is optional instead of using 0 for "not given", because 0 is a real user id (root).
    if (!m_dependencies.ownUid)
        m_dependencies.ownUid = static_cast<quint32>(::getuid());
    // getpgid() answers -1 on failure, which open() takes as a refusal.
    if (!m_dependencies.processGroupOf)
        m_dependencies.processGroupOf = [](qint32 pid) { return static_cast<qint32>(::getpgid(pid)); };
    // The default wait blocks the executor's thread, so a scan queued behind a termination starts
    // after it.
    if (!m_dependencies.terminationGrace)
        m_dependencies.terminationGrace = [] { std::this_thread::sleep_for(std::chrono::milliseconds(250)); };
}

XcodeGuardEngine::~XcodeGuardEngine()
{
    // Nothing this engine stopped stays stopped after it.
    resumeFrozen();
}

bool XcodeGuardEngine::isTrackedToolName(const QString& name)
{
    const QString lower = name.toLower();
    return std::any_of(std::begin(trackedToolNames), std::end(trackedToolNames),
                       [&lower](const char* tool) { return lower.startsWith(QLatin1String(tool)); });
}

QFuture<QList<XcodeToolProcess>> XcodeGuardEngine::scanProcesses()
{
    return m_executor->submit([this] { return scanNow(); });
}

// Runs on the executor. An unreadable process table gives an empty list, the same answer as when
// no tool is running.
QList<XcodeToolProcess> XcodeGuardEngine::scanNow()
{
    ProcessTableSource& table = *m_dependencies.table;
    const std::optional<QList<ProcessTableEntry>> entries = table.processes();
    QList<XcodeToolProcess> out;
    if (!entries)
        return out;
    for (const ProcessTableEntry& entry : *entries) {
        if (entry.pid <= 0 || entry.pid == m_dependencies.ownPid)
            continue;
        // The start time goes along with the pid so that the path asked for is that of the listed
        // process. An entry without a readable path is left out, as it has no name to match.
        const std::optional<QString> path = table.executablePath(entry.pid, entry.startTime);
        if (!path || path->isEmpty())
            continue;
        const QString name = lastComponent(*path);
        if (!isTrackedToolName(name))
            continue;
        XcodeToolProcess process;
        process.pid = entry.pid;
        process.startTime = entry.startTime;
        process.name = name;
        process.executablePath = *path;
        process.memoryBytes = entry.residentBytes;
        // Linux reports 'T' for a process stopped by a signal and 't' for one stopped by a tracer.
        process.isStopped = entry.state == 'T' || entry.state == 't';
        // The threshold itself counts: 1,500,000,000 bytes is flagged, one byte less is not. A
        // simctl process is flagged whatever its size.
        process.isRunaway = process.memoryBytes >= runawayMemoryThresholdBytes || process.isSimctl();
        out.append(std::move(process));
    }
    std::stable_sort(out.begin(), out.end(), [](const XcodeToolProcess& a, const XcodeToolProcess& b) {
        return a.memoryBytes > b.memoryBytes;
    });
    return out;
}

// The gate that freezing, resuming and terminating pass through. It reads only the pid and start
// time of the record, so resumeFrozen() can hand in one with nothing else filled in. A check that
// cannot be made, such as an unreadable uid or group, counts as a refusal.
std::unique_ptr<XcodeGuardEngine::Opened> XcodeGuardEngine::open(const XcodeToolProcess& process) const
{
    if (process.pid <= 1 || process.pid == m_dependencies.ownPid)
        return nullptr;
    std::unique_ptr<ControlledProcess> handle = m_dependencies.processes->open(process.pid, process.startTime);
    // The handle's own start time is compared as well, so a handle to a later process with the
    // same pid is dropped here.
    if (!handle || handle->startTime() != process.startTime)
        return nullptr;
    if (!handle->uid() || *handle->uid() != *m_dependencies.ownUid)
        return nullptr;
    // The group is read by pid; the handle, still alive afterwards, shows the
    // pid still named the opened process when it was read.
    const qint32 group = m_dependencies.processGroupOf(process.pid);
    const qint32 ownGroup = m_dependencies.processGroupOf(m_dependencies.ownPid);
    // Signal 0 delivers nothing and merely tells whether the process can still be signalled.
    if (group < 0 || group == ownGroup || !handle->sendSignal(0))
        return nullptr;
    return std::make_unique<Opened>(std::move(handle));
}

bool XcodeGuardEngine::freezeProcess(const XcodeToolProcess& process)
{
    const std::unique_ptr<Opened> opened = open(process);
    if (!opened || !(*opened)->sendSignal(SIGSTOP))
        return false;
    // Recorded after the stop was delivered, so a refused or failed request leaves nothing for
    // resumeFrozen() to continue. The start time is kept because the pid alone could name another
    // process later.
    const std::lock_guard lock(m_frozenLock);
    m_frozen.insert(process.pid, process.startTime);
    return true;
}

bool XcodeGuardEngine::resumeProcess(const XcodeToolProcess& process)
{
    const std::unique_ptr<Opened> opened = open(process);
    const bool sent = opened && (*opened)->sendSignal(SIGCONT);
    // When the signal does not go out, the record stays, and resumeFrozen() can try again.
    // Removing a pid that was not recorded does nothing.
    if (sent) {
        const std::lock_guard lock(m_frozenLock);
        m_frozen.remove(process.pid);
    }
    return sent;
}

QFuture<bool> XcodeGuardEngine::terminateProcess(const XcodeToolProcess& process)
{
    // The record is copied into the task, which may run after the caller's own one is gone.
    return m_executor->submit([this, process] { return terminateNow(process); });
}

// Runs on the executor, so the grace period does not hold up the caller. True means that a signal
// to end was delivered; it does not wait to see the process disappear after SIGKILL.
bool XcodeGuardEngine::terminateNow(const XcodeToolProcess& process)
{
    const std::unique_ptr<Opened> opened = open(process);
    if (!opened)
        return false;
    {
        const std::lock_guard lock(m_frozenLock);
        m_frozen.remove(process.pid);
    }
    // If the polite request cannot be delivered, the forced one is tried at once and its result is
    // the answer.
    if (!(*opened)->sendSignal(SIGTERM))
        return (*opened)->sendSignal(SIGKILL);
    // A stopped process acts on the request only once it runs again.
    (*opened)->sendSignal(SIGCONT);
    m_dependencies.terminationGrace();
    // The handle names the listed process only: a pid reused meanwhile is not hit.
    if ((*opened)->sendSignal(0))
        (*opened)->sendSignal(SIGKILL);
    return true;
}

int XcodeGuardEngine::resumeFrozen()
{
    QHash<qint32, quint64> frozen;
    {
        const std::lock_guard lock(m_frozenLock);
        // Taking the whole map in one swap keeps the lock short: the signals go out without it,
        // and a process frozen meanwhile lands in the new map. A second call right after finds
        // nothing and answers 0.
        frozen.swap(m_frozen);
    }
    int resumed = 0;
    for (auto it = frozen.cbegin(); it != frozen.cend(); ++it) {
        XcodeToolProcess process;
        process.pid = it.key();
        process.startTime = it.value();
        const std::unique_ptr<Opened> opened = open(process);
        if (opened && (*opened)->sendSignal(SIGCONT))
            ++resumed;
    }
    return resumed;
}

int XcodeGuardEngine::frozenCount() const
{
    // Needed even for a read, as a termination on the executor may be changing the map.
    const std::lock_guard lock(m_frozenLock);
    return static_cast<int>(m_frozen.size());
}

QFuture<QList<SimulatorDeviceEntry>> XcodeGuardEngine::scanSimulators()
{
    return ready(QList<SimulatorDeviceEntry>{});
}

QFuture<bool> XcodeGuardEngine::deleteUnavailableSimulators()
{
    return ready(false);
}

QFuture<bool> XcodeGuardEngine::eraseSimulator(const QString&)
{
    return ready(false);
}

QFuture<bool> XcodeGuardEngine::deleteSimulator(const QString&)
{
    return ready(false);
}

// Splits at the dashes: the first piece is the platform and the others become the version, so
// "watchOS-10-5" reads "watchOS 10.5" and a lone "iOS" stays as it is. A key without the prefix is
// split the same way.
QString XcodeGuardEngine::runtimeDisplayName(const QString& runtimeKey)
{
    static const QString prefix = QStringLiteral("com.apple.CoreSimulator.SimRuntime.");
    const QString rest = runtimeKey.startsWith(prefix) ? runtimeKey.mid(prefix.size()) : runtimeKey;
    QStringList pieces = rest.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return rest;
    QString name = pieces.takeFirst();
    if (!pieces.isEmpty())
        name += QLatin1Char(' ') + pieces.join(QLatin1Char('.'));
    return name;
}

// A broken structure (no "devices" object, a runtime that is not an array, a device that is not an
// object) discards the whole result, including devices already read. A device that merely lacks a
// text udid or name is skipped.
QList<SimulatorDeviceEntry> XcodeGuardEngine::parseSimctlDevicesJSON(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonValue devices = document.object().value(QLatin1String("devices"));
    if (!devices.isObject())
        return {};
    QList<SimulatorDeviceEntry> out;
    const QJsonObject runtimes = devices.toObject();
    for (auto it = runtimes.constBegin(); it != runtimes.constEnd(); ++it) {
        if (!it.value().isArray())
            return {};
        const QString runtimeName = runtimeDisplayName(it.key());
        for (const QJsonValue& element : it.value().toArray()) {
            if (!element.isObject())
                return {};
            const QJsonObject device = element.toObject();
            const QJsonValue udid = device.value(QLatin1String("udid"));
            const QJsonValue name = device.value(QLatin1String("name"));
            if (!udid.isString() || !name.isString())
                continue;
            SimulatorDeviceEntry entry;
            entry.udid = udid.toString();
            entry.name = name.toString();
            entry.runtimeName = runtimeName;
            // A missing or wrongly typed state or availability keeps the entry's default:
            // "Shutdown" and available.
            const QJsonValue state = device.value(QLatin1String("state"));
            if (state.isString())
                entry.state = state.toString();
            const QJsonValue available = device.value(QLatin1String("isAvailable"));
            if (available.isBool())
                entry.isAvailable = available.toBool();
            out.append(std::move(entry));
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const SimulatorDeviceEntry& a, const SimulatorDeviceEntry& b) {
        if (a.isAvailable != b.isAvailable)
            return !a.isAvailable;
        if (a.isBooted() != b.isBooted())
            return a.isBooted();
        // Names are compared as text, so "iOS 18.0" comes before "iOS 17.2"; equal ones keep the
        // order in which they were read.
        return a.runtimeName > b.runtimeName;
    });
    return out;
}

} // namespace quorvel
