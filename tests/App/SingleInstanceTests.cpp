// Copies of the real program started in one private home: only one ever
// keeps running, and only a proved copy of the program is ever signalled.
#include "tests/App/ProgramRun.h"

#include "QuorvelKit/Platform/Linux/Proc/ProgramCopy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

using quorvel::test::ProgramRun;
using quorvel::test::privateSessionEnvironment;

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    QString runtimeFile(const char* name) const { return home.path() + QStringLiteral("/runtime/") + QLatin1String(name); }

    // The pid the running copy recorded beside the lock.
    qint64 recordedPid() const
    {
        QFile record(runtimeFile("quorvel.instance"));
        if (!record.open(QIODevice::ReadOnly))
            return 0;
        return record.readAll().simplified().split(' ').value(0).toLongLong();
    }

    // Stops a copy the way a logout does and checks it ended well.
    static void stop(ProgramRun& program)
    {
        ::kill(static_cast<pid_t>(program.pid()), SIGTERM);
        ASSERT_TRUE(program.waitForExit());
        EXPECT_EQ(program.process().exitCode(), 0);
    }

    QTemporaryDir home;
    const QProcessEnvironment env = privateSessionEnvironment(home.path());
};

TEST_F(SingleInstance, ASecondLaunchAsksTheFirstToQuitAndTakesOver)
{
    ProgramRun first(env);
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.waitFor(ProgramRun::launched)) << first.errors().constData();
    EXPECT_EQ(recordedPid(), first.pid());

    ProgramRun second(env);
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(first.waitForExit());
    // The first quit the ordinary way, its termination steps run; nothing signalled it.
    EXPECT_EQ(first.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.process().exitCode(), 0);
    EXPECT_TRUE(first.said(ProgramRun::terminated)) << first.errors().constData();
    EXPECT_TRUE(first.said("asked this one to quit"));

    ASSERT_TRUE(second.waitFor(ProgramRun::launched)) << second.errors().constData();
    EXPECT_TRUE(second.said("takes over"));
    EXPECT_FALSE(second.said("ending it"));
    EXPECT_EQ(recordedPid(), second.pid());
    stop(second);
}

// Only a plain start takes over: a command line the program does not know is
// refused with status 64, the option named and the usage shown, and the
// running copy is never asked to quit.
TEST_F(SingleInstance, AnUnknownOptionNeverEndsTheRunningCopy)
{
    ProgramRun running(env);
    ASSERT_TRUE(running.start());
    ASSERT_TRUE(running.waitFor(ProgramRun::launched)) << running.errors().constData();

    const struct {
        QStringList arguments;
        const char* said;
    } refused[] = {
        {{QStringLiteral("-v")}, "unknown option \"-v\""},
        {{QStringLiteral("--bogus")}, "unknown option \"--bogus\""},
        {{QStringLiteral("--quit")}, "unknown option \"--quit\""},
        {{QStringLiteral("start")}, "unexpected argument \"start\""},
        {{QStringLiteral("--notify")}, "--notify goes with --action"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const quorvel::test::ProgramAnswer answer =
            quorvel::test::runToEnd(QStringLiteral(QUORVEL_APP_PROGRAM), c.arguments, env, home.path());
        EXPECT_EQ(answer.exitCode, 64) << answer.errors.toStdString();
        EXPECT_TRUE(answer.output.isEmpty()) << answer.output.toStdString();
        EXPECT_TRUE(answer.errors.startsWith(QStringLiteral("quorvel: ") + QLatin1String(c.said))) << answer.errors.toStdString();
        EXPECT_EQ(answer.errors.contains(QLatin1String("Usage: quorvel")), c.arguments.first() != QLatin1String("--notify"))
            << answer.errors.toStdString();
        EXPECT_FALSE(answer.errors.contains(QLatin1String("takes over"))) << answer.errors.toStdString();
    }
    // The running copy heard nothing and is still the one recorded.
    EXPECT_TRUE(running.isRunning());
    EXPECT_FALSE(running.said("asked this one to quit")) << running.errors().constData();
    EXPECT_EQ(recordedPid(), running.pid());
    stop(running);
}

TEST_F(SingleInstance, TwoCopiesStartedTogetherEndWithOneRunning)
{
    ProgramRun a(env);
    ProgramRun b(env);
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(b.start());

    // One of them ends and the other launches; which one is up to the race.
    const QDeadlineTimer deadline(180000);
    while (!deadline.hasExpired() && !((!a.isRunning() && b.said(ProgramRun::launched))
                                       || (!b.isRunning() && a.said(ProgramRun::launched)))) {
        a.read(25);
        b.read(25);
    }
    ASSERT_NE(a.isRunning(), b.isRunning()) << a.errors().constData() << "\n---\n" << b.errors().constData();
    ProgramRun& survivor = a.isRunning() ? a : b;
    ProgramRun& ended = a.isRunning() ? b : a;
    EXPECT_EQ(recordedPid(), survivor.pid());
    ended.waitForExit();
    EXPECT_TRUE(ended.said(ProgramRun::terminated) || ended.process().exitStatus() == QProcess::CrashExit);
    EXPECT_FALSE(ended.said(ProgramRun::launched) && !ended.said(ProgramRun::terminated))
        << ended.errors().constData() << "\n---\n" << survivor.errors().constData();

    // It stays the only one.
    survivor.read(500);
    EXPECT_TRUE(survivor.isRunning());
    stop(survivor);
}

TEST_F(SingleInstance, TheLockOfACrashedCopyNeverBlocksAStart)
{
    ProgramRun crashed(env);
    ASSERT_TRUE(crashed.start());
    ASSERT_TRUE(crashed.waitFor(ProgramRun::launched)) << crashed.errors().constData();
    ::kill(static_cast<pid_t>(crashed.pid()), SIGKILL);
    ASSERT_TRUE(crashed.waitForExit());
    ASSERT_TRUE(QFile::exists(runtimeFile("quorvel.lock"))) << "the crash left its lock behind";
    ASSERT_TRUE(QFile::exists(runtimeFile("quorvel.socket")));

    ProgramRun next(env);
    ASSERT_TRUE(next.start());
    ASSERT_TRUE(next.waitFor(ProgramRun::launched)) << next.errors().constData();
    EXPECT_FALSE(next.said("did not quit")) << next.errors().constData();
    EXPECT_EQ(recordedPid(), next.pid());
    stop(next);
}

// A copy that cannot answer (stopped) is ended once its deadline has passed,
// after its pid, start time, owner and executable proved it a copy.
TEST_F(SingleInstance, ACopyThatDoesNotQuitInTimeIsEnded)
{
    ProgramRun stuck(env);
    ASSERT_TRUE(stuck.start());
    ASSERT_TRUE(stuck.waitFor(ProgramRun::launched)) << stuck.errors().constData();
    ::kill(static_cast<pid_t>(stuck.pid()), SIGSTOP);

    ProgramRun next(env);
    ASSERT_TRUE(next.start());
    ASSERT_TRUE(next.waitFor(ProgramRun::launched)) << next.errors().constData();
    EXPECT_TRUE(next.said("did not quit in time")) << next.errors().constData();
    ASSERT_TRUE(stuck.waitForExit());
    EXPECT_EQ(stuck.process().exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(stuck.said(ProgramRun::terminated));
    stop(next);
}

// The lock held by a process that is not a copy of the program (here: this
// test) is never a reason to signal it: the new copy gives up and says why.
TEST_F(SingleInstance, AHolderThatIsNotACopyIsNeverSignalled)
{
    QLockFile foreign(runtimeFile("quorvel.lock"));
    ASSERT_TRUE(foreign.tryLock(0));
    QFile record(runtimeFile("quorvel.instance"));
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write(QByteArray::number(qint64(::getpid())) + ' ' + QByteArray::number(quorvel::ProgramCopy::ownStartTime()));
    record.close();

    ProgramRun program(env);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process().exitCode(), 1);
    EXPECT_TRUE(program.said("is not a copy of this program")) << program.errors().constData();
    EXPECT_FALSE(program.said(ProgramRun::launched));
    EXPECT_TRUE(foreign.isLocked());
}

// A runtime folder on a read-only mount (here a private mount namespace's
// read-only view of it; a user who is not root gets a user namespace for
// it): the program says which folder and why, and ends with status 2 instead
// of waiting for it.
TEST_F(SingleInstance, ARuntimeFolderThatTakesNoFileEndsTheStartWithItsReason)
{
    const QString runtime = home.path() + QStringLiteral("/runtime");
    QStringList unshare;
    if (::geteuid() != 0)
        unshare << QStringLiteral("--user") << QStringLiteral("--map-root-user");
    unshare << QStringLiteral("--mount") << QStringLiteral("--propagation") << QStringLiteral("private")
            << QStringLiteral("sh") << QStringLiteral("-c")
            << QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && echo read-only >&2 && exec \"$2\"")
            << QStringLiteral("sh") << runtime << QStringLiteral(QUORVEL_APP_PROGRAM);
    QProcessEnvironment english = env;
    english.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    english.remove(QStringLiteral("LANGUAGE"));
    QProcess program;
    program.setProcessEnvironment(english);
    program.start(QStringLiteral("unshare"), unshare);
    ASSERT_TRUE(program.waitForStarted(30000)) << "unshare cannot be run";
    ASSERT_TRUE(program.waitForFinished(120000)) << "the program is still waiting for its runtime folder";
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    if (!errors.contains(QStringLiteral("read-only")))
        GTEST_SKIP() << "this machine gives no private mount namespace: " << errors.toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 2) << errors.toStdString();
    EXPECT_TRUE(errors.contains(runtime)) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Read-only file system"))) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("takes over"))) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QLatin1String(ProgramRun::launched))) << errors.toStdString();
}

} // namespace
