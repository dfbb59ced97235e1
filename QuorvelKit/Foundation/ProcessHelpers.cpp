#include "QuorvelKit/Foundation/ProcessHelpers.h"

#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/ProcessLaunchError.h"
#include "QuorvelKit/Foundation/ProcessStillRunningError.h"
#include "QuorvelKit/Foundation/ProcessTimedOutError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quorvel {
namespace {

constexpr int pollSliceMs = 50;      // how often a wait looks at the cancellation token
constexpr int outputDrainMs = 200;   // reading on after the tool exited, for output still in flight
constexpr int killReapWaitMs = 2000; // waiting for the exit after SIGKILL before a background reap

// Seconds on the clock that keeps counting while the machine sleeps.
double bootSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

int millisecondsUntil(double deadline)
{
    const double remaining = (deadline - bootSeconds()) * 1000.0;
    if (!(remaining > 0))
        return 0;
    return remaining > pollSliceMs ? pollSliceMs : static_cast<int>(std::ceil(remaining));
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// One launched tool, leader of its own process group. The pid stays reserved
// until reap(): the leader is a zombie until then, so signals sent to its
// group can never reach an unrelated process that reused the number.
class Child {
public:
    Child(const QString& executable, const QStringList& arguments, const ProcessRunOptions& options);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    int outputFd() const { return m_output; }
    int pidFd() const { return m_pidfd; }
    void closeOutput() { closeFd(m_output); }

    // True once the tool has ended (it is not reaped by asking).
    bool hasEnded();
    // Waits up to `ms` for the end.
    bool waitForEnd(int ms);
    ProcessTermination reap();
    // SIGTERM to the group, SIGKILL after the grace, then reap (or leave the
    // reap to a background thread when even SIGKILL does not end it in time).
    void stopGroup();
    // Lets the tool run on: a background thread reads its output to the end,
    // so it never blocks on a full pipe nor dies writing to a closed one,
    // and then reaps it.
    void leaveRunning();

private:
    pid_t m_pid = -1;
    int m_pidfd = -1;
    int m_output = -1;
    bool m_reaped = false;
};

// The caller's environment with `additions` set on top, each replacing an
// inherited variable of the same name.
std::vector<QByteArray> environmentWith(const QString& executable, const QList<QPair<QString, QString>>& additions)
{
    std::vector<QByteArray> entries;
    QList<QByteArray> names;
    for (const auto& [name, value] : additions) {
        if (name.isEmpty() || name.contains(QLatin1Char('=')) || name.contains(QChar(u'\0'))
            || value.contains(QChar(u'\0')))
            throw ProcessLaunchError(executable, EINVAL);
        names.append(name.toLocal8Bit() + '=');
        entries.push_back(name.toLocal8Bit() + '=' + value.toLocal8Bit());
    }
    for (char** variable = environ; variable && *variable; ++variable) {
        const QByteArray entry(*variable);
        const bool replaced = std::any_of(names.cbegin(), names.cend(),
                                          [&entry](const QByteArray& prefix) { return entry.startsWith(prefix); });
        if (!replaced)
            entries.push_back(entry);
    }
    return entries;
}

Child::Child(const QString& executable, const QStringList& arguments, const ProcessRunOptions& options)
{
    const bool captureOutput = options.captureOutput;
    if (!QFileInfo(executable).isAbsolute())
        throw ProcessLaunchError(executable, ENOENT);

    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(executable));
    for (const QString& argument : arguments) {
        // An argument cannot carry a NUL: it would be cut short without notice.
        if (argument.contains(QChar(u'\0')))
            throw ProcessLaunchError(executable, EINVAL);
        storage.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& item : storage)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    std::vector<QByteArray> environmentStorage;
    std::vector<char*> environment;
    if (!options.environmentAdditions.isEmpty()) {
        environmentStorage = environmentWith(executable, options.environmentAdditions);
        for (QByteArray& item : environmentStorage)
            environment.push_back(item.data());
        environment.push_back(nullptr);
    }

    int pipeFds[2] = {-1, -1};
    if (captureOutput && ::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw ProcessLaunchError(executable, errno);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOutput) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);  // our threads may block signals; the tool must not inherit that
    posix_spawnattr_setsigdefault(&attributes, &all); // nor our handlers' ignored signals (SIGPIPE)
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const int spawnError = ::posix_spawn(&m_pid, argv[0], &actions, &attributes, argv.data(),
                                          environment.empty() ? environ : environment.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (captureOutput)
        ::close(pipeFds[1]);
    if (spawnError != 0) {
        if (captureOutput)
            ::close(pipeFds[0]);
        m_pid = -1;
        throw ProcessLaunchError(executable, spawnError);
    }
    m_output = captureOutput ? pipeFds[0] : -1;
#ifdef SYS_pidfd_open
    m_pidfd = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0));
#endif
}

Child::~Child()
{
    // Left early by an unexpected exception: the tool must not outlive the call.
    if (m_pid > 0 && !m_reaped)
        stopGroup();
    closeFd(m_output);
    closeFd(m_pidfd);
}

bool Child::hasEnded()
{
    if (m_reaped)
        return true;
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno == ECHILD; // reaped by someone else: it is gone either way
    return info.si_pid == m_pid;
}

bool Child::waitForEnd(int ms)
{
    const double deadline = bootSeconds() + ms / 1000.0;
    for (;;) {
        if (hasEnded())
            return true;
        const int slice = millisecondsUntil(deadline);
        if (slice <= 0)
            return false;
        if (m_pidfd >= 0) {
            pollfd fd{m_pidfd, POLLIN, 0};
            ::poll(&fd, 1, slice);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(slice, 10)));
        }
    }
}

ProcessTermination Child::reap()
{
    int status = 0;
    pid_t result;
    do {
        result = ::waitpid(m_pid, &status, 0);
    } while (result < 0 && errno == EINTR);
    m_reaped = true;
    if (result != m_pid)
        return {TerminationReason::exit, -1}; // reaped elsewhere: the status is lost
    if (WIFSIGNALED(status))
        return {TerminationReason::uncaughtSignal, WTERMSIG(status)};
    return {TerminationReason::exit, WEXITSTATUS(status)};
}

void Child::stopGroup()
{
    ::kill(-m_pid, SIGTERM);
    waitForEnd(processTerminationGraceMs);
    // Whatever of the group is still there (the tool itself, or helpers it
    // started that outlive it) is killed; the leader is not reaped yet, so the
    // group id is still ours.
    ::kill(-m_pid, SIGKILL);
    closeOutput();
    if (waitForEnd(killReapWaitMs)) {
        reap();
        return;
    }
    // Stuck in an uninterruptible wait: reap it whenever it finally ends.
    const pid_t pid = m_pid;
    m_reaped = true;
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

void Child::leaveRunning()
{
    const pid_t pid = m_pid;
    const int output = m_output;
    m_output = -1;
    m_reaped = true;
    std::thread([pid, output] {
        if (output >= 0) {
            char buffer[65536];
            for (;;) {
                const ssize_t n = ::read(output, buffer, sizeof buffer);
                if (n == 0 || (n < 0 && errno != EINTR))
                    break;
            }
            ::close(output);
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

double deadlineFor(double timeoutSeconds)
{
    if (std::isnan(timeoutSeconds) || timeoutSeconds <= 0)
        return bootSeconds();
    return bootSeconds() + timeoutSeconds; // infinity stays infinity
}

struct RunOutcome {
    ProcessTermination termination;
    QByteArray output;
};

RunOutcome run(const QString& executable, const QStringList& arguments, const ProcessRunOptions& options)
{
    const QString executableName = QFileInfo(executable).fileName();
    const double deadline = deadlineFor(options.timeoutSeconds);
    const CancellationToken& cancellation = options.cancellation;
    Child child(executable, arguments, options);
    QByteArray output;
    std::optional<double> endedAt;

    for (;;) {
        if (!endedAt && child.hasEnded())
            endedAt = bootSeconds();
        if (endedAt) {
            const bool outputDone = child.outputFd() < 0 || bootSeconds() - *endedAt >= outputDrainMs / 1000.0;
            if (outputDone) {
                child.closeOutput();
                return {child.reap(), output};
            }
        } else {
            if (cancellation.isCancelled()) {
                child.stopGroup();
                throw CancellationError();
            }
            if (bootSeconds() >= deadline) {
                if (options.leaveRunningAtDeadline) {
                    child.leaveRunning();
                    throw ProcessStillRunningError(executableName);
                }
                child.stopGroup();
                throw ProcessTimedOutError(executableName);
            }
        }

        pollfd fds[2];
        nfds_t count = 0;
        if (child.outputFd() >= 0)
            fds[count++] = {child.outputFd(), POLLIN, 0};
        if (!endedAt && child.pidFd() >= 0)
            fds[count++] = {child.pidFd(), POLLIN, 0};
        int slice = endedAt ? pollSliceMs : millisecondsUntil(deadline);
        if (child.pidFd() < 0 && !endedAt)
            slice = std::min(slice, 10); // no process descriptor: look for the end more often
        if (count == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::max(slice, 1)));
            continue;
        }
        if (::poll(fds, count, std::max(slice, 0)) <= 0)
            continue;
        if (child.outputFd() >= 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[65536];
            const ssize_t n = ::read(child.outputFd(), buffer, sizeof buffer);
            if (n > 0)
                output.append(buffer, n);
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                child.closeOutput(); // end of output (a read error counts as the end)
        }
    }
}

} // namespace

ProcessTermination runProcessSafely(const QString& executable, const QStringList& arguments, double timeoutSeconds,
                                    const CancellationToken& cancellation)
{
    ProcessRunOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.captureOutput = false;
    options.cancellation = cancellation;
    return run(executable, arguments, options).termination;
}

CapturedProcessOutput runProcessSafelyCapturingOutput(const QString& executable, const QStringList& arguments,
                                                      double timeoutSeconds, const CancellationToken& cancellation)
{
    ProcessRunOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.cancellation = cancellation;
    return runProcess(executable, arguments, options);
}

CapturedProcessOutput runProcess(const QString& executable, const QStringList& arguments,
                                 const ProcessRunOptions& options)
{
    RunOutcome outcome = run(executable, arguments, options);
    return {outcome.termination.status, std::move(outcome.output), outcome.termination.reason};
}

AppleScriptProcessResult runAppleScriptProcess(const QString& /*script*/, double /*timeoutSeconds*/)
{
    return {false, QString()};
}

bool runAppleScriptSafely(const QString& /*script*/, double /*timeoutSeconds*/)
{
    return false;
}

} // namespace quorvel
