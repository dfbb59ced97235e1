/*
 * Starts real processes for tests and reads their state back from /proc. The constructor puts the
 * child at the head of its own process group, so one signal to the negative pid reaches what it
 * started as well. Either killAndReap() or waitForEnd() collects the child, and m_reaped records
 * that this has happened.
 */
#include "tests/Care/ChildProcess.h"

#include "tests/support/TestSupport.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcPidStat.h"

#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace quorvel::test {

ChildProcess::ChildProcess(const char* program, const QStringList& arguments)
{
    // Owns the argument bytes. argv only points into them, so this must stay alive and unchanged
    // until posix_spawn() returns.
    std::vector<QByteArray> storage;
    storage.push_back(QByteArray(program));
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& item : storage)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose id is the child's own pid, which the kills of -m_pid depend
    // on.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program, nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        throw std::runtime_error("could not start the test process");
    m_pid = pid;
}

ChildProcess::~ChildProcess()
{
    killAndReap();
}

void ChildProcess::killAndReap()
{
    // Makes the destructor harmless after an earlier reap, when the pid may already belong to
    // another process.
    if (m_reaped)
        return;
    ::kill(-m_pid, SIGKILL);
    ::kill(m_pid, SIGKILL);
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_reaped = true;
}

std::optional<int> ChildProcess::waitForEnd(int timeoutMs)
{
    if (m_reaped)
        return std::nullopt;
    int status = 0;
    const bool ended = waitUntil([&] { return ::waitpid(m_pid, &status, WNOHANG) == m_pid; }, timeoutMs);
    if (!ended)
        return std::nullopt;
    m_reaped = true;
    ::kill(-m_pid, SIGKILL); // whatever it started
    // A normal exit gives 0 whatever its exit code was.
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

namespace {

std::optional<ProcPidStat> childStat(qint32 pid)
{
    const auto line = kernelfs::read(QStringLiteral("/proc/%1/stat").arg(pid));
    return line ? ProcPidStat::parse(*line) : std::nullopt;
}

} // namespace

std::optional<char> processState(qint32 pid)
{
    const auto stat = childStat(pid);
    return stat ? std::optional<char>(stat->state) : std::nullopt;
}

std::optional<quint64> processStartTime(qint32 pid)
{
    const auto stat = childStat(pid);
    return stat ? std::optional<quint64>(stat->startTimeTicks) : std::nullopt;
}

bool isUntouched(qint32 pid)
{
    const auto state = processState(pid);
    if (!state || QByteArrayView("TtZXx").contains(*state))
        return false;
    const auto status = kernelfs::read(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status)
        return false;
    bool quiet = true;
    kernelfs::forEachLine(*status, [&quiet](QByteArrayView line) {
        // Both labels are 7 characters long, and a hexadecimal mask follows. The mask is empty
        // when every digit is '0'; a pending SIGTERM, signal 15, sets bit 14 and gives ...4000, so
        // one digit differs.
        if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:"))
            quiet = quiet && line.sliced(7).trimmed().toByteArray().count('0') == line.sliced(7).trimmed().size();
    });
    return quiet;
}

QList<qint32> childrenOf(qint32 pid)
{
    QList<qint32> children;
    // This is the main thread's list, so children started by other threads of the process are not
    // in it.
    const auto text = kernelfs::read(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!text)
        return children;
    for (const QByteArray& item : text->simplified().split(' '))
        if (const auto child = kernelfs::parseInt64(item))
            children.append(static_cast<qint32>(*child));
    return children;
}

} // namespace quorvel::test
