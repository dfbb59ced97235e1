#pragma once

#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

namespace quorvel {

class ControlledProcess;
class ProcessControl;

// Suspends (freezes), resumes and ends applications together with their child
// processes, and keeps the set of applications it froze so the screens can
// mark them and resume them later. A frozen process keeps its memory and
// continues where it stopped when resumed.
//
// Every signal goes only to the process that was listed: the main process is
// matched by pid and start time (by pid alone when the record carries no start
// time), a child by being a child of that main process, and the signal travels
// through the opened process (a pidfd on Linux), so a pid reused by another
// process is never hit. Freeze and terminate refuse processes whose stop would
// hang the desktop or the session (system-critical by the record or by the
// safety classifier's view of the live process), pid 0 and 1, and this
// program itself.
//
// Main-thread object without locks; frozenCount() alone may be read from any
// thread. Nothing is persisted: applications frozen before a relaunch stay
// stopped and are no longer known here.
class ProcessManager : public QObject {
    Q_OBJECT
public:
    // `processes` opens the processes the manager signals.
    explicit ProcessManager(std::shared_ptr<ProcessControl> processes, QObject* parent = nullptr);
    ~ProcessManager() override;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static ProcessManager& shared();

    // Each frozen application as it was when frozen, with isFrozen set; in
    // ascending main pid order.
    QList<AggregatedProcessInfo> frozenProcesses() const { return m_frozen.values(); }
    // How many applications are held frozen; safe to read from any thread.
    int frozenCount() const { return m_frozenCount.load(std::memory_order_relaxed); }

    // Drops the applications that are gone first, then answers whether `pid`
    // is held frozen.
    bool isFrozen(qint32 pid);
    bool isProcessFrozen(const AggregatedProcessInfo& process) { return isFrozen(process.mainPid); }

    // Stops the main process and its children. False, with nothing changed,
    // when the process is refused or gone, or when no stop signal got through.
    bool freeze(const AggregatedProcessInfo& process);
    // Continues the main process and its children, frozen here or not; forgets
    // the application either way. True when at least one continue signal got
    // through.
    bool resume(const AggregatedProcessInfo& process);
    // Continues every application held frozen that is still there, then empties
    // the set; answers how many were resumed.
    int resumeAll();
    // Asks the main process and its children to end (SIGTERM), or kills them
    // (SIGKILL) with `force`; a frozen application is continued first so it can
    // act on the request. Does not wait for them to exit. True when at least
    // one of the signals got through.
    bool terminate(const AggregatedProcessInfo& process, bool force);

signals:
    // The frozen set changed; read frozenProcesses() again.
    void frozenProcessesChanged();

private:
    // Handles on the members of the process's group that still are what was
    // listed: the main process (when its start time matches), then each child
    // that is still a child of it.
    using Group = std::vector<std::unique_ptr<ControlledProcess>>;
    Group openGroup(const AggregatedProcessInfo& process) const;
    static int signalGroup(const Group& group, int signal);
    // The request names a pid this manager never signals.
    static bool isOutOfBounds(qint32 pid);
    static bool isProtected(const AggregatedProcessInfo& process, const Group& group);

    void dropDeadEntries();
    void setFrozen(QMap<qint32, AggregatedProcessInfo> frozen);

    std::shared_ptr<ProcessControl> m_processes;
    QMap<qint32, AggregatedProcessInfo> m_frozen; // by main pid
    std::atomic<int> m_frozenCount{0};
};

} // namespace quorvel
