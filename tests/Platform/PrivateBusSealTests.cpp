// The tests' buses are sealed from what the machine has installed: a service
// file in the machine's service folders (here: the folders XDG_DATA_DIRS and
// XDG_DATA_HOME name, which a standard session bus reads) is never started on
// a test's private bus, while the bus's own service folder is; and a program
// given no bus on a live display finds none (the bus library would otherwise
// start a standard session bus for it).
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

const QString probeName = QStringLiteral("org.quorvel.test.SealProbe");

// The command line of a program that leaves `marker` behind when the bus
// starts it, and ends with a failure (so the bus answers at once rather than
// waiting for it to take the name); its script is written into `folder`.
QString probeCommand(const QString& folder, const QString& marker)
{
    const QString script = folder + QStringLiteral("/probe.sh");
    test::writeFile(script, "#!/bin/sh\necho started > \"$1\"\nexit 1\n");
    return QStringLiteral("/bin/sh %1 %2").arg(script, marker);
}

// A service file for `probeName` in `folder` that runs `command`.
void writeProbeService(const QString& folder, const QString& command)
{
    test::writeFile(folder + QLatin1Char('/') + probeName + QStringLiteral(".service"),
                    QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n").arg(probeName, command).toUtf8());
}

// The error name of asking the bus at `address` to start `probeName` (empty
// when it was started and took the name).
QString askToStart(const QString& address, const QString& connectionName)
{
    QDBusConnection connection = QDBusConnection::connectToBus(address, connectionName);
    const auto disconnect = qScopeGuard([&] { QDBusConnection::disconnectFromBus(connectionName); });
    if (!connection.isConnected())
        return QStringLiteral("not connected");
    QDBusMessage start = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("StartServiceByName"));
    start.setArguments({probeName, 0u});
    // The bus answers once the started program has ended, or at once when it knows no such service.
    return connection.call(start, QDBus::Block, 120000).errorName();
}

// A bus that reads the machine's standard session configuration, started
// in `env`: what a test's bus was before it was sealed.
class StandardSessionBus {
public:
    explicit StandardSessionBus(const QProcessEnvironment& env)
    {
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                        QStringLiteral("--print-address")});
        while (m_process.waitForReadyRead(60000) && !m_process.canReadLine()) {
        }
        if (m_process.canReadLine())
            m_address = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~StandardSessionBus()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    const QString& address() const { return m_address; }

private:
    QProcess m_process;
    QString m_address;
};

TEST(PrivateBus, StartsNoServiceTheMachineHasInstalledOnlyItsOwn)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed (scripts/install-deps.sh)";
    QTemporaryDir machine;
    ASSERT_TRUE(machine.isValid());
    // The machine's service folders: one under the system's data folders, one under the user's.
    const QString systemServices = machine.filePath(QStringLiteral("share/dbus-1/services"));
    const QString userServices = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/dbus-1/services");
    ASSERT_TRUE(QDir().mkpath(systemServices));
    ASSERT_TRUE(QDir().mkpath(userServices));
    const auto removeUserService = qScopeGuard([&] { QDir(userServices).removeRecursively(); });
    const QString systemMarker = machine.filePath(QStringLiteral("system-started"));
    const QString userMarker = machine.filePath(QStringLiteral("user-started"));
    writeProbeService(systemServices, probeCommand(machine.path(), systemMarker));
    writeProbeService(userServices, probeCommand(machine.path(), userMarker));
    const test::ScopedEnv dataDirs("XDG_DATA_DIRS", QFile::encodeName(machine.filePath(QStringLiteral("share"))));

    // The folders are real: a bus of the standard session configuration starts the service from them.
    {
        StandardSessionBus standard(QProcessEnvironment::systemEnvironment());
        ASSERT_FALSE(standard.address().isEmpty());
        EXPECT_NE(askToStart(standard.address(), QStringLiteral("seal-standard")),
                  QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"));
        EXPECT_TRUE(QFileInfo::exists(systemMarker) || QFileInfo::exists(userMarker));
        QFile::remove(systemMarker);
        QFile::remove(userMarker);
    }

    // A test's bus knows no such service and starts nothing.
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    EXPECT_EQ(askToStart(bus.address(), QStringLiteral("seal-private")), QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"));
    EXPECT_FALSE(QFileInfo::exists(systemMarker));
    EXPECT_FALSE(QFileInfo::exists(userMarker));

    // What the test puts in the bus's own service folder is started.
    const QString ownMarker = machine.filePath(QStringLiteral("own-started"));
    ASSERT_TRUE(bus.addService(probeName, probeCommand(machine.path(), ownMarker)));
    EXPECT_NE(askToStart(bus.address(), QStringLiteral("seal-own")), QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"));
    EXPECT_TRUE(QFileInfo::exists(ownMarker));
    EXPECT_FALSE(QFileInfo::exists(systemMarker));
    EXPECT_FALSE(QFileInfo::exists(userMarker));
}

// A session without a bus of the test's own on a live display: a bus client
// there reaches no bus. Given no address, the bus library would start a
// standard session bus (X11 autolaunch), with the machine's services on it.
TEST(PrivateBus, ASessionWithoutABusReachesNoneOnALiveDisplay)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("dbus-send")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "no virtual display could be started";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess client;
    client.setProcessEnvironment(test::sessionEnvironment(home.path(), display.name(), {}));
    client.start(QStringLiteral("dbus-send"), {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                               QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                               QStringLiteral("org.freedesktop.DBus.GetId")});
    ASSERT_TRUE(client.waitForFinished(120000));
    EXPECT_NE(client.exitCode(), 0) << client.readAllStandardOutput().toStdString();
    // And the test's own process reaches none either.
    EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
    EXPECT_FALSE(QDBusConnection::systemBus().isConnected());
}

} // namespace
} // namespace quorvel
