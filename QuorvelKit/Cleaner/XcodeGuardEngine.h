#pragma once

#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace quorvel {

class ProcessControl;
class ProcessTableSource;

// One compiler, language-server or build-tool process.
struct XcodeToolProcess {
    qint32 pid = 0;
    quint64 startTime = 0;       // clock ticks since boot; with the pid, the process that was listed
    QString name;                // last component of the program's path, in its own letter case
    QString executablePath;
    quint64 memoryBytes = 0;     // resident; 0 when it could not be read
    bool isStopped = false;      // stopped by a stop signal
    bool isRunaway = false;      // flagged for the user: large, or a simulator control tool

    qint32 id() const { return pid; }
    bool isSimctl() const { return name.toLower().contains(QLatin1String("simctl")); }
    bool operator==(const XcodeToolProcess&) const = default;
};

// One simulator device of a simulator control tool's listing.
struct SimulatorDeviceEntry {
    QString udid;
    QString name;
    QString runtimeName;
    QString state = QStringLiteral("Shutdown");
    bool isAvailable = true;

    const QString& id() const { return udid; }
    bool isBooted() const { return state.toLower() == QLatin1String("booted"); }
    bool operator==(const SimulatorDeviceEntry&) const = default;
};

// Lists the compiler and language-server processes running here (clang,
// clangd, swift, ...), flags those grown large, and pauses, resumes or ends
// them.
//
// A signal goes only to the process that was listed: it is opened by pid and
// the start time the scan read (a pid freed and reused since is refused), and
// only when it belongs to the user running this program. Pid 0 and 1, this
// program and every process of its own process group are refused whatever
// the request. The processes this engine stopped are remembered and continued
// by resumeFrozen(), which the program calls when it quits.
//
// There are no simulators on Linux and no simulator control tool: the
// simulator operations answer an empty list or false without running
// anything. The listing parser is kept for the tool's output format.
//
// A serialized engine: scans and terminations run one at a time on its
// executor; freeze and resume are single signals sent on the caller's thread.
class XcodeGuardEngine {
public:
    // Resident memory from which a tool is flagged (decimal 1.5 GB).
    static constexpr quint64 runawayMemoryThresholdBytes = 1'500'000'000;

    struct Dependencies {
        // Read only on the engine's executor.
        std::shared_ptr<ProcessTableSource> table;
        std::shared_ptr<ProcessControl> processes;
        // This program's pid and the user it runs as (the real ones by default).
        qint32 ownPid = 0;
        std::optional<quint32> ownUid;
        // The process group of a pid, or -1 when unreadable (getpgid by default).
        std::function<qint32(qint32)> processGroupOf;
        // Waits between the request to end and the forced end (250 ms by default).
        std::function<void()> terminationGrace;
    };

    explicit XcodeGuardEngine(Dependencies dependencies);
    ~XcodeGuardEngine();
    XcodeGuardEngine(const XcodeGuardEngine&) = delete;
    XcodeGuardEngine& operator=(const XcodeGuardEngine&) = delete;

    // The tools running now, largest resident memory first (stable).
    QFuture<QList<XcodeToolProcess>> scanProcesses();
    // Sends the stop signal; true when it was delivered.
    bool freezeProcess(const XcodeToolProcess& process);
    // Sends the continue signal; true when it was delivered.
    bool resumeProcess(const XcodeToolProcess& process);
    // Asks the process to end (continuing it, so a stopped one can act on the
    // request), then forces it after a short grace when it is still there.
    // False when the process is refused or gone.
    QFuture<bool> terminateProcess(const XcodeToolProcess& process);
    // Continues every process this engine stopped that is still the one it
    // stopped, then forgets them all; answers how many were continued. The
    // engine does this too when it goes.
    int resumeFrozen();
    // How many processes this engine holds stopped.
    int frozenCount() const;

    // No simulator control tool exists here: empty, and nothing is run.
    QFuture<QList<SimulatorDeviceEntry>> scanSimulators();
    QFuture<bool> deleteUnavailableSimulators();
    QFuture<bool> eraseSimulator(const QString& udid);
    QFuture<bool> deleteSimulator(const QString& udid);

    // The tool names (lower case) a process name must equal or begin with.
    static bool isTrackedToolName(const QString& name);
    // The devices of a "list devices -j" output, unavailable first, then
    // booted, then by runtime name descending; empty when malformed.
    static QList<SimulatorDeviceEntry> parseSimctlDevicesJSON(const QByteArray& json);
    // "com.apple.CoreSimulator.SimRuntime.iOS-17-2" reads "iOS 17.2".
    static QString runtimeDisplayName(const QString& runtimeKey);

private:
    class Opened;
    // The listed process opened for a signal, or none when it is refused or gone.
    std::unique_ptr<Opened> open(const XcodeToolProcess& process) const;
    QList<XcodeToolProcess> scanNow();
    bool terminateNow(const XcodeToolProcess& process);

    Dependencies m_dependencies;
    mutable std::mutex m_frozenLock;
    QHash<qint32, quint64> m_frozen; // pid -> start time
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
