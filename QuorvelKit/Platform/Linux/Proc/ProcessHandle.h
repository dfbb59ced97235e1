#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// A kernel handle (pidfd) on one live process, opened only while its pid still
// names the process that was listed. Signals go through the handle, so a pid
// that is freed and handed to another process between the check and the
// signal can never be hit: the handle keeps referring to the original process,
// and a signal to it after it has gone simply fails.
//
// Move-only; the descriptor is closed with the handle. Usable on any thread.
class ProcessHandle {
public:
    // The handle for `pid`, or none when no such process exists, its /proc entry
    // cannot be read, or `expectedStartTime` (clock ticks since boot, as
    // /proc/[pid]/stat gives it) is known and differs from the process's own:
    // then the pid has been reused by another process.
    static std::optional<ProcessHandle> open(qint32 pid, std::optional<quint64> expectedStartTime);

    ProcessHandle(ProcessHandle&& other) noexcept;
    ProcessHandle& operator=(ProcessHandle&& other) noexcept;
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    ~ProcessHandle();

    qint32 pid() const { return m_pid; }
    // Facts read when the handle was opened.
    qint32 parentPid() const { return m_parentPid; }
    quint64 startTime() const { return m_startTime; }
    QByteArray name() const { return m_name; }     // the kernel's process name (at most 15 bytes)
    std::optional<quint32> uid() const { return m_uid; }

    // Sends `signal` (SIGSTOP, SIGCONT, SIGTERM, SIGKILL, or 0 to test that the
    // process is there and may be signalled). False when the process has gone,
    // the caller lacks the right, or the signal is invalid.
    bool sendSignal(int signal) const;

    // Whether the process has ended (also when its parent has not collected
    // it yet), waiting up to `timeoutMs` for it to end; 0 only looks.
    bool waitForExit(int timeoutMs) const;

private:
    ProcessHandle() = default;

    int m_fd = -1;
    qint32 m_pid = 0;
    qint32 m_parentPid = 0;
    quint64 m_startTime = 0;
    QByteArray m_name;
    std::optional<quint32> m_uid;
};

} // namespace quorvel
