/*
 * Ties a pid to a kernel descriptor and then reads the facts about that process from /proc. The
 * descriptor in m_fd is the one owned resource: open() fills it, moves hand it on, and the
 * destructor closes it. Signals and waiting use only this descriptor, not the pid.
 */
#include "QuorvelKit/Platform/Linux/Proc/ProcessHandle.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcPidStat.h"

#include <QFile>

#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

namespace quorvel {

std::optional<ProcessHandle> ProcessHandle::open(qint32 pid, std::optional<quint64> expectedStartTime)
{
    if (pid <= 0)
        return std::nullopt;
    // The descriptor first, the identity check second: if the pid changed hands
    // in between, /proc already shows the newcomer's start time and the check
    // fails, so a handle that passes refers to the listed process.
    const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0u);
    if (fd < 0)
        return std::nullopt;
    // From here the handle owns the descriptor, so the early returns below close it through the
    // destructor.
    ProcessHandle handle;
    handle.m_fd = static_cast<int>(fd);
    handle.m_pid = pid;

    const QString folder = QStringLiteral("/proc/") + QString::number(pid);
    const std::optional<QByteArray> line = kernelfs::read(folder + QStringLiteral("/stat"));
    const std::optional<ProcPidStat> stat = line ? ProcPidStat::parse(*line) : std::nullopt;
    if (!stat)
        return std::nullopt;
    if (expectedStartTime && *expectedStartTime != stat->startTimeTicks)
        return std::nullopt;
    handle.m_parentPid = stat->ppid;
    handle.m_startTime = stat->startTimeTicks;
    handle.m_name = stat->comm;
    struct stat info {};
    // The folder belongs to the process's effective user as a rule. A failure here leaves the uid
    // empty but still yields a handle.
    if (::stat(QFile::encodeName(folder).constData(), &info) == 0)
        handle.m_uid = info.st_uid;
    return handle;
}

// The source is left with -1, so its destructor does not close the descriptor now owned here.
ProcessHandle::ProcessHandle(ProcessHandle&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_pid(other.m_pid),
      m_parentPid(other.m_parentPid),
      m_startTime(other.m_startTime),
      m_name(std::move(other.m_name)),
      m_uid(other.m_uid)
{
}

ProcessHandle& ProcessHandle::operator=(ProcessHandle&& other) noexcept
{
    // Without this test a self-move would close the descriptor and then keep its stale number.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_pid = other.m_pid;
        m_parentPid = other.m_parentPid;
        m_startTime = other.m_startTime;
        m_name = std::move(other.m_name);
        m_uid = other.m_uid;
    }
    return *this;
}

ProcessHandle::~ProcessHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ProcessHandle::sendSignal(int signal) const
{
    if (m_fd < 0)
        return false;
    return ::syscall(SYS_pidfd_send_signal, m_fd, signal, nullptr, 0u) == 0;
}

bool ProcessHandle::waitForExit(int timeoutMs) const
{
    // A handle that was moved from has nothing to wait for and counts as ended.
    if (m_fd < 0)
        return true;
    // A process handle becomes readable once its process has ended.
    struct pollfd entry {m_fd, POLLIN, 0};
    int ready = 0;
    do
        ready = ::poll(&entry, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    // A time-out gives 0 and a failed poll gives -1; both are reported as not ended.
    return ready > 0;
}

} // namespace quorvel
