// The application started in a private home folder and stopped the way a
// session logout or a service manager stops it: by a termination signal or
// the end of its X server; and started where it has no window system to use.
#include "tests/App/ProgramRun.h"
#include "tests/support/UnreachableDisplays.h"
#include "tests/support/XvfbServer.h"

#include <QDeadlineTimer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

namespace {

using quorvel::test::ProgramRun;
using quorvel::test::privateSessionEnvironment;

// Whether the process has a handler for the signal (its caught-signal mask in /proc).
bool programCatchesSignal(qint64 pid, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        const quint64 mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (mask & (quint64(1) << (signalNumber - 1))) != 0;
    }
    return false;
}

// When the day's network usage was last written to the private home; invalid
// while it never was.
QDateTime networkUsageWritten(const QString& home)
{
    return QFileInfo(home + QStringLiteral("/data/group.com.quorvel.shared/NetworkUsage.store")).lastModified();
}

class ProgramStopSignal : public ::testing::TestWithParam<int> {};

TEST_P(ProgramStopSignal, RunsTheTerminationStepsAndExitsSuccessfully)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ProgramRun program(privateSessionEnvironment(home.path()));
    ASSERT_TRUE(program.start());

    const QDeadlineTimer startup(60000);
    while (!programCatchesSignal(program.pid(), GetParam()) && !startup.hasExpired() && program.isRunning())
        program.read(20);
    ASSERT_TRUE(programCatchesSignal(program.pid(), GetParam())) << "the program never took the signal over";

    ::kill(static_cast<pid_t>(program.pid()), GetParam());
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process().exitCode(), 0) << program.errors().constData();
    EXPECT_TRUE(program.said(ProgramRun::terminated)) << program.errors().constData();
}

INSTANTIATE_TEST_SUITE_P(SessionStops, ProgramStopSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

// A session in which Qt could reach no window system ends the start with a
// clear message and status 2, instead of Qt's abort and its advice to reinstall.
TEST(ProgramDisplay, NoWindowSystemToReachEndsTheStartWithStatus2)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment base = privateSessionEnvironment(home.path());
    for (const quorvel::test::UnreachableDisplay& session :
         quorvel::test::unreachableDisplays(base, base.value(QStringLiteral("XDG_RUNTIME_DIR")))) {
        SCOPED_TRACE(session.name);
        ProgramRun program(session.env);
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForExit());
        EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process().exitCode(), 2);
        EXPECT_TRUE(program.said("cannot use the display")) << program.errors().constData();
        EXPECT_TRUE(program.said("xvfb-run"));
        EXPECT_FALSE(program.said("einstall")) << "no advice to reinstall";
    }
}

// A server that takes the connection but never answers (stopped) is given
// up on after its deadline, with the same message.
TEST(ProgramDisplay, AnXServerThatDoesNotAnswerEndsTheStartWithStatus2)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    quorvel::test::XvfbServer server;
    if (!server.start())
        GTEST_SKIP() << "Xvfb is not available";
    QProcessEnvironment env = privateSessionEnvironment(home.path());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
    server.pause();
    ProgramRun program(env);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForExit()) << (server.paused() ? "the program did not end" : "the server was woken while paused");
    EXPECT_TRUE(server.paused()) << "the server was woken while paused";
    server.resume();
    EXPECT_EQ(program.process().exitCode(), 2);
    EXPECT_TRUE(program.said("did not answer")) << program.errors().constData();
}

// The end of the X server (a logout) runs the same termination steps as a
// termination signal: the last writes happen and the program ends well.
TEST(ProgramDisplay, TheEndOfTheXServerRunsTheTerminationSteps)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    std::optional<quorvel::test::XvfbServer> server(std::in_place);
    if (!server->start())
        GTEST_SKIP() << "Xvfb is not available";
    QProcessEnvironment env = privateSessionEnvironment(home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server->display()));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_SESSION_TYPE"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), env.value(QStringLiteral("QT_LOGGING_RULES"))
                                                     + QStringLiteral(";quorvel.stores.network-usage.debug=true"));
    ProgramRun program(env);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitFor(ProgramRun::launched)) << program.errors().constData();
    // The day's usage is counted from the first network sample on: only then
    // is there anything to write on the way out.
    ASSERT_TRUE(program.waitFor("counting the day's network usage")) << program.errors().constData();

    server.reset();
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process().exitCode(), 0) << program.errors().constData();
    EXPECT_TRUE(program.said(ProgramRun::terminated)) << program.errors().constData();
    // The day's network usage is in its file once the program has ended
    // (written at the latest on the way out).
    EXPECT_TRUE(networkUsageWritten(home.path()).isValid()) << program.errors().constData();
}

} // namespace
