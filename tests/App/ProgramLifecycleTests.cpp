// The application started in a private home folder and stopped the way a
// session logout or a service manager stops it: by a termination signal.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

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

QProcessEnvironment privateSessionEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    for (const char* sub : {"config", "data", "cache", "state"})
        env.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(sub).toUpper()), home + QLatin1Char('/') + QLatin1String(sub));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No session bus: the program must not reach the desktop's notifications or keyring.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QDir().mkpath(home + QStringLiteral("/runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    return env;
}

class ProgramStopSignal : public ::testing::TestWithParam<int> {};

TEST_P(ProgramStopSignal, QuitsInOrderWithASuccessfulExit)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    program.setProcessEnvironment(privateSessionEnvironment(home.path()));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(30000));

    const QDeadlineTimer startup(60000);
    while (!programCatchesSignal(program.processId(), GetParam()) && !startup.hasExpired()
           && program.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(programCatchesSignal(program.processId(), GetParam())) << "the program never took the signal over";

    ::kill(static_cast<pid_t>(program.processId()), GetParam());
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(SessionStops, ProgramStopSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

} // namespace
