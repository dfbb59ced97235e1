#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace quorvel::test {

// A process this test started, in a process group of its own. The group is
// killed and the process reaped when the guard goes, so a failing check never
// leaves anything running.
class ChildProcess {
public:
    // Starts `program` with `arguments` (no shell unless the program is one).
    ChildProcess(const char* program, const QStringList& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    qint32 pid() const { return m_pid; }
    // Kills the whole group and reaps the process; the pid is free afterwards.
    void killAndReap();
    // Waits for the process to end by itself or by a signal and answers the
    // signal that ended it (0 for a normal exit), or none when it did not end
    // within the limit.
    std::optional<int> waitForEnd(int timeoutMs);

private:
    qint32 m_pid = 0;
    bool m_reaped = false;
};

// The state letter of /proc/[pid]/stat ('S', 'T', ...), or none when gone.
std::optional<char> processState(qint32 pid);
std::optional<quint64> processStartTime(qint32 pid);
// Neither stopped nor ending, with no signal pending: nothing has been sent
// to it that it has yet to act on or has acted on.
bool isUntouched(qint32 pid);
// Children of `pid`, from the kernel's list.
QList<qint32> childrenOf(qint32 pid);
// Stopped by a stop signal (or traced).
inline bool isStopped(qint32 pid) { return processState(pid) == 'T'; }

} // namespace quorvel::test
