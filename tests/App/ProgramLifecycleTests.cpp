// The application started in a private home folder and stopped the way a
// session logout or a service manager stops it: by a termination signal.
#include "tests/App/ProgramRun.h"
#include "tests/support/XvfbServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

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
    EXPECT_EQ(program.process().exitCode(), 0);
    EXPECT_TRUE(program.said(ProgramRun::terminated)) << program.errors().constData();
}

INSTANTIATE_TEST_SUITE_P(SessionStops, ProgramStopSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

// A display that is named but does not answer ends the start with a clear
// message and status 2, as a missing display does, instead of Qt's abort.
TEST(ProgramDisplay, ADisplayThatDoesNotAnswerEndsTheStartWithStatus2)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = privateSessionEnvironment(home.path());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland")); // runs on X11 all the same

    // No server at all on this display number.
    int unused = 4711;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(unused)))
        ++unused;
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(unused));
    {
        ProgramRun program(env);
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForExit());
        EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process().exitCode(), 2);
        EXPECT_TRUE(program.said("cannot use the display")) << program.errors().constData();
        EXPECT_TRUE(program.said("xvfb-run"));
        EXPECT_FALSE(program.said("einstall")) << "no advice to reinstall";
    }

    // A server that takes the connection but never answers (stopped).
    quorvel::test::XvfbServer server;
    if (!server.start())
        GTEST_SKIP() << "Xvfb is not available";
    server.pause();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
    ProgramRun program(env);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForExit());
    server.resume();
    EXPECT_EQ(program.process().exitCode(), 2);
    EXPECT_TRUE(program.said("did not answer")) << program.errors().constData();
}

} // namespace
