/*
 * Runs real child processes and checks how each run ends: by exit status, signal, deadline,
 * cancellation or a failed launch. Most tests write a shell script into a temporary folder, run it
 * with the pid file as first argument, then use the recorded pid to see that the tool is gone and
 * waitid to see that no ended child is left unreaped. The pid file is shared by the scripts of one
 * folder, so it describes the latest run that got as far as writing it.
 */
#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/ProcessHelpers.h"
#include "QuorvelKit/Foundation/ProcessLaunchError.h"
#include "QuorvelKit/Foundation/ProcessTimedOutError.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <thread>

#include <signal.h>
#include <sys/wait.h>

using namespace quorvel;

namespace {

// Small shell scripts stand in for system tools. Each writes its pid to the
// file given as its first argument, so a test can check the tool is gone.
class ToolFolder {
public:
    // The pid line comes before the body, so the pid is on disk before the body does anything.
    // "$1" is the script's first argument, so callers have to pass pidFile() first.
    QString script(const char* name, const char* body)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        test::writeFile(path, QByteArray("#!/bin/sh\necho $$ > \"$1\"\n") + body + '\n');
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
    QString pidFile() const { return m_dir.filePath(QStringLiteral("pid")); }
    // Empty or non-numeric text becomes 0, which processExists reports as not running. Tests that
    // need proof that the tool ran therefore check for a pid above 0 first.
    pid_t recordedPid(const char* file = "pid") const
    {
        return test::readFile(m_dir.filePath(QString::fromLatin1(file))).trimmed().toInt();
    }

private:
    QTemporaryDir m_dir;
};

bool processExists(pid_t pid)
{
    // Signal 0 delivers nothing and only asks whether the pid can be signalled. Any error but
    // ESRCH, such as EPERM, still means the process exists. The pid > 0 test matters because kill
    // treats 0 and negative values as process groups.
    return pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH);
}

// A child that ended but was never reaped would show up here.
bool hasUnreapedChild()
{
    // Zeroed first, because with WNOHANG a successful call that finds no ended child is told apart
    // by si_pid being 0. WNOWAIT leaves an ended child waitable, so looking does not reap it.
    siginfo_t info{};
    if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return false; // no children at all
    return info.si_pid != 0;
}

} // namespace

TEST(ProcessHelpers, ReportsExitStatusesAndSignalDeathsApart)
{
    ToolFolder tools;
    // The signalled script kills itself with USR1, whose default action ends the shell, so its
    // sleep is not reached. The expected value is then the signal number and not an exit status.
    const struct { const char* name; const char* body; ProcessTermination expected; } cases[] = {
        {"ok", "exit 0", {TerminationReason::exit, 0}},
        {"fails", "echo noise; exit 1", {TerminationReason::exit, 1}},
        {"exit9", "exit 9", {TerminationReason::exit, 9}},
        {"signalled", "kill -USR1 $$; sleep 5", {TerminationReason::uncaughtSignal, SIGUSR1}},
    };
    for (const auto& c : cases) {
        const QString tool = tools.script(c.name, c.body);
        EXPECT_EQ(runProcessSafely(tool, {tools.pidFile()}, 10), c.expected) << c.name;
        EXPECT_FALSE(processExists(tools.recordedPid())) << c.name;
        EXPECT_FALSE(hasUnreapedChild()) << c.name;
    }
    EXPECT_TRUE(runProcessSafely(tools.script("ok2", "exit 0"), {tools.pidFile()}, 10).succeeded());
}

TEST(ProcessHelpers, CapturesStandardOutputRawAndDropsStandardError)
{
    ToolFolder tools;
    // The doubled backslashes reach the shell as \377 and \n, which its printf turns into the byte
    // 0xFF and a line feed.
    const QString tool = tools.script("talk", "printf 'out\\377\\n'; echo err >&2; exit 3");
    const CapturedProcessOutput result = runProcessSafelyCapturingOutput(tool, {tools.pidFile()}, 10);
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.reason, TerminationReason::exit);
    EXPECT_EQ(result.output, QByteArray("out\xff\n")); // not valid UTF-8, returned unchanged

    // Several megabytes: read while the tool writes, so neither side stalls.
    const CapturedProcessOutput big = runProcessSafelyCapturingOutput(
        QStringLiteral("/usr/bin/head"), {QStringLiteral("-c"), QStringLiteral("5000000"), QStringLiteral("/dev/zero")}, 20);
    EXPECT_TRUE(big.succeeded());
    EXPECT_EQ(big.output.size(), 5000000);
    EXPECT_FALSE(hasUnreapedChild());
}

TEST(ProcessHelpers, ArgumentsReachTheToolUnchanged)
{
    ToolFolder tools;
    // shift drops the pid path, so "$@" holds just the arguments under test. Ending each with a
    // NUL keeps them apart even when one contains a newline, and the empty one still shows up as a
    // lone NUL.
    const QString tool = tools.script("args", "shift; printf '%s\\0' \"$@\"");
    const QStringList arguments{QStringLiteral("a b"), QStringLiteral("\"quoted\" \\ back"), QStringLiteral("line\nbreak"),
                                QStringLiteral("$(touch pwned); rm -rf ~"), QStringLiteral("*"), QString()};
    const CapturedProcessOutput result = runProcessSafelyCapturingOutput(tool, QStringList{tools.pidFile()} + arguments, 10);
    QByteArray expected;
    for (const QString& argument : arguments)
        expected += argument.toUtf8() + '\0';
    EXPECT_EQ(result.output, expected);

    // A NUL cannot travel in an argument: refused instead of silently cut.
    EXPECT_THROW(runProcessSafely(tool, {tools.pidFile(), QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")}, 10),
                 ProcessLaunchError);
}

TEST(ProcessHelpers, MissingOrRelativeExecutableIsALaunchError)
{
    // All three must give ENOENT. The bare "sh" shows that PATH is not searched, although a shell
    // of that name is normally found there.
    for (const QString& path : {QStringLiteral("/nonexistent/quorvel-tool"), QStringLiteral("sh"), QStringLiteral("./sh")}) {
        try {
            runProcessSafelyCapturingOutput(path, {}, 10);
            ADD_FAILURE() << path.toStdString();
        } catch (const ProcessLaunchError& error) {
            EXPECT_EQ(error.errorCode(), ENOENT) << path.toStdString();
            EXPECT_TRUE(error.description().startsWith(QLatin1Char('"'))) << error.what();
        }
    }
    QTemporaryDir dir;
    // This file exists but does not get the execute permission that script() sets, so the launch
    // has to fail for another reason than a missing file.
    const QString notExecutable = dir.filePath(QStringLiteral("plain"));
    test::writeFile(notExecutable, "#!/bin/sh\n");
    EXPECT_THROW(runProcessSafely(notExecutable, {}, 10), ProcessLaunchError);
}

TEST(ProcessHelpers, DeadlineStopsTheToolAndItsGroup)
{
    ToolFolder tools;
    // stubborn ignores SIGTERM, so only a stronger stop such as SIGKILL ends it. instant has a
    // timeout of 0, so its deadline has passed from the start.
    const struct { const char* name; const char* body; double timeout; } cases[] = {
        {"sleeper", "sleep 30", 0.3},
        {"stubborn", "trap '' TERM; while :; do sleep 0.1; done", 0.3},
        {"instant", "sleep 30", 0},
    };
    for (const auto& c : cases) {
        const QString tool = tools.script(c.name, c.body);
        // A tool of 30 s that ends in a timeout error was stopped by the deadline.
        try {
            runProcessSafely(tool, {tools.pidFile()}, c.timeout);
            ADD_FAILURE() << c.name << " did not time out";
        } catch (const ProcessTimedOutError& error) {
            EXPECT_EQ(error.executableName(), QString::fromLatin1(c.name));
            EXPECT_EQ(error.description(), QStringLiteral("\"%1\" did not finish within the timeout.").arg(QString::fromLatin1(c.name)));
        }
        // A tool stopped very early may not have written its pid yet. The file is removed after
        // each case so that the next one cannot read an old pid.
        if (QFile::exists(tools.pidFile())) {
            EXPECT_FALSE(processExists(tools.recordedPid())) << c.name;
            QFile::remove(tools.pidFile());
        }
        EXPECT_FALSE(hasUnreapedChild()) << c.name;
    }
}

TEST(ProcessHelpers, TimedOutCaptureAlsoEndsAndReaps)
{
    ToolFolder tools;
    // The ignored SIGTERM is inherited by the sleep, so both processes sit through a polite stop
    // while the output pipe is open.
    const QString tool = tools.script("chatty", "echo started; trap '' TERM; sleep 30");
    EXPECT_THROW(runProcessSafelyCapturingOutput(tool, {tools.pidFile()}, 0.3), ProcessTimedOutError);
    EXPECT_FALSE(processExists(tools.recordedPid()));
    EXPECT_FALSE(hasUnreapedChild());
}

TEST(ProcessHelpers, GrandchildHoldingTheOutputDoesNotHoldTheCall)
{
    ToolFolder tools;
    // The background sleep inherits standard output, so end of file would not come for 30 s, well
    // past the 10 s timeout. The call has to return once the tool itself has exited, with what was
    // written by then.
    const QString tool = tools.script("spawner", "sleep 30 & echo $! > \"$1.grandchild\"; echo early; exit 0");
    const CapturedProcessOutput result = runProcessSafelyCapturingOutput(tool, {tools.pidFile()}, 10);
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.output, QByteArray("early\n"));
    EXPECT_FALSE(hasUnreapedChild());
    // The call came back while the grandchild still holds the output open.
    const pid_t grandchild = tools.recordedPid("pid.grandchild");
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(processExists(grandchild));
    ::kill(grandchild, SIGKILL); // not ours to reap: it was handed to the system when its parent ended
}

TEST(ProcessHelpers, CancellationStopsTheTool)
{
    ToolFolder tools;
    const QString tool = tools.script("long", "sleep 30");
    CancellationToken token;
    // Cancels once the tool runs (it has written its pid); a tool of 30 s that
    // ends in a cancellation error was stopped by it.
    std::thread canceller([token, &tools] {
        // The shell creates the file before echo fills it, so existence alone is not enough; the
        // closing newline shows that the whole pid is there.
        test::waitUntil(
            [&] {
                QFile file(tools.pidFile());
                return file.open(QIODevice::ReadOnly) && file.readAll().endsWith('\n');
            },
            60000);
        token.cancel();
    });
    EXPECT_THROW(runProcessSafely(tool, {tools.pidFile()}, 30, token), CancellationError);
    // The thread uses tools by reference, and destroying a joinable std::thread ends the program.
    // The join therefore comes before the ASSERT below, which can leave the test early.
    canceller.join();
    ASSERT_GT(tools.recordedPid(), 0);
    EXPECT_FALSE(processExists(tools.recordedPid()));
    EXPECT_FALSE(hasUnreapedChild());
}

TEST(ProcessHelpers, ScriptHostIsUnavailable)
{
    // Both calls report failure through their return value, not by throwing; the output is a null
    // string.
    EXPECT_EQ(runAppleScriptProcess(QStringLiteral("return \"done\""), 5), (AppleScriptProcessResult{false, QString()}));
    EXPECT_FALSE(runAppleScriptSafely(QStringLiteral("beep"), 5));
}
