#pragma once

#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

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
// The frozen set is kept in a state file (mode 0600; none while nothing is
// frozen) with each application's pids and start time, so applications left
// stopped by a crash are continued at the next start: resumeLeftFrozen().
//
// Main-thread object without locks; frozenCount() alone may be read from any
// thread.
class ProcessManager : public QObject {
    Q_OBJECT
public:
    // `processes` opens the processes the manager signals; `stateFile` keeps
    // the frozen set (empty: it is kept in memory only).
    explicit ProcessManager(std::shared_ptr<ProcessControl> processes, QString stateFile = {}, QObject* parent = nullptr);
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
    // Continues the applications the state file names, as a run that ended
    // without resuming them left them, then removes the file; answers how
    // many were continued. Only this user's processes that still have the
    // recorded start time are signalled; an entry without a start time, for
    // pid 0 or 1, for this program, or for another user's process changes
    // nothing.
    int resumeLeftFrozen();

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
    void writeState() const;

    std::shared_ptr<ProcessControl> m_processes;
    QString m_stateFile;
    QMap<qint32, AggregatedProcessInfo> m_frozen; // by main pid
    std::atomic<int> m_frozenCount{0};
};

} // namespace quorvel
