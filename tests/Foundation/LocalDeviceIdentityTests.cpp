/*
 * Checks that a computer keeps one device identifier and that its display name comes from the host
 * name service. The identifier is kept in the settings and in an identity file beside them; either
 * one restores the other, and a value present in the settings wins. One test starts several helper
 * processes to show that simultaneous first requests agree. The host name test talks to a fake
 * service on a private bus, so the desktop's own service plays no part.
 */
#include "QuorvelKit/Foundation/ProcessHelpers.h"
#include "QuorvelKit/Platform/Linux/DBus/HostnameSource.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/LocalDeviceIdentity.h"
#include "tests/support/FakeHostname1.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QFile>
#include <QFuture>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <thread>

using namespace quorvel;

namespace {

const QString idKey = QLatin1String(LocalDeviceIdentity::deviceIDKey);

bool isUpperCaseUuid(const QString& text)
{
    // The anchors reject any text around the identifier. Being static, the expression is compiled
    // once.
    static const QRegularExpression form(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return form.match(text).hasMatch();
}

} // namespace

TEST(LocalDeviceIdentity, MadeOnceAndKeptInTheSharedSettings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorvel.conf"));
    Settings settings(path);
    const QString first = LocalDeviceIdentity::deviceID(settings);
    EXPECT_TRUE(isUpperCaseUuid(first)) << first.toStdString();
    EXPECT_EQ(LocalDeviceIdentity::deviceID(settings), first);
    EXPECT_EQ(Settings(path).string(idKey), first); // on disk, where the other program reads it

    // An empty stored value counts as none: the identifier kept beside the
    // settings takes its place, in the settings too.
    settings.setValue(idKey, QString());
    EXPECT_EQ(LocalDeviceIdentity::deviceID(settings), first);
    EXPECT_EQ(Settings(path).string(idKey), first);

    // A stored value is returned as it is, without a check of its form, and it takes precedence
    // over the identity file.
    settings.setValue(idKey, QStringLiteral("kept-as-stored"));
    EXPECT_EQ(LocalDeviceIdentity::deviceID(settings), QStringLiteral("kept-as-stored"));
    EXPECT_EQ(LocalDeviceIdentity::deviceType(), QStringLiteral("mac"));
}

TEST(LocalDeviceIdentity, OutlivesTheSettingsAndAnEarlierInstallKeepsItsOwn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorvel.conf"));
    // An install from before the identity file: its identifier only in the settings.
    test::writeFile(path, "[General]\nquorvelLocalDeviceUUID=0A1B2C3D-0000-4000-8000-00000000CAFE\n");
    const QString earlier = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000CAFE");
    // The temporary Settings is gone by the end of this statement, before the file is removed. The
    // call also leaves the identity file behind, which the next step depends on.
    EXPECT_EQ(LocalDeviceIdentity::deviceID(*std::make_unique<Settings>(path)), earlier);

    // The settings gone altogether (removed, or moved aside as damaged): the
    // same computer, and the settings have it again.
    ASSERT_TRUE(QFile::remove(path));
    {
        Settings settings(path);
        EXPECT_EQ(LocalDeviceIdentity::deviceID(settings), earlier);
    }
    EXPECT_EQ(Settings(path).string(idKey), earlier);

    // The identity file gone instead: the settings still know, and it is made again.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("quorvel.identity"))));
    Settings settings(path);
    EXPECT_EQ(LocalDeviceIdentity::deviceID(settings), earlier);
    // With the settings removed once more, only the identity file can supply the answer, which
    // proves that the call above made it again.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(LocalDeviceIdentity::deviceID(*std::make_unique<Settings>(path)), earlier);
}

TEST(LocalDeviceIdentity, ProcessesAskingAtOnceGetOneIdentifier)
{
    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("quorvel.conf"));
    const QString start = dir.filePath(QStringLiteral("go"));
    constexpr int helpers = 4;
    // Sized up front so that each thread writes to its own element and the vector never
    // reallocates while they run.
    std::vector<QString> answers(helpers);
    std::vector<std::thread> threads;
    for (int i = 0; i < helpers; ++i) {
        // The index is captured by value because the loop changes it while earlier threads are
        // still running.
        threads.emplace_back([&, i] {
            const auto result = runProcessSafelyCapturingOutput(QStringLiteral(QUORVEL_DEVICE_IDENTITY_HELPER),
                                                                {settingsPath, start}, 60);
            answers[i] = QString::fromUtf8(result.output).trimmed();
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // let them all start and wait
    // The file's appearance releases the waiting helpers together, so that their requests overlap.
    test::writeFile(start, "go");
    for (auto& thread : threads)
        thread.join();

    // Opened only after all threads are joined, so it sees what the helpers left on disk. A helper
    // that printed nothing fails the comparison below with an empty answer.
    Settings settings(settingsPath);
    const auto stored = settings.string(idKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(isUpperCaseUuid(*stored));
    for (const QString& answer : answers)
        EXPECT_EQ(answer, *stored);
}

TEST(HostnameSource, DisplayNamePrefersThePrettyHostName)
{
    const QString service = QStringLiteral("org.freedesktop.hostname1");
    const QString path = QStringLiteral("/org/freedesktop/hostname1");
    // An absent pretty name stands for the service not being on the bus at all. A name of only
    // spaces counts as unset, so both cases fall back to the machine's host name.
    const struct { const char* name; std::optional<QString> pretty; QString expected; } cases[] = {
        {"pretty", QStringLiteral("Ada's Laptop"), QStringLiteral("Ada's Laptop")},
        {"blank", QStringLiteral("   "), QSysInfo::machineHostName()},
        {"no hostnamed", std::nullopt, QSysInfo::machineHostName()},
    };
    test::PrivateBus bus;
    // Without a daemon there is no address to connect to, so the test is skipped and not failed.
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    QDBusConnection services = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-hostnamed"));
    LinuxDBusClient dbus(QDBusConnection::connectToBus(bus.address(), QStringLiteral("hostname-client")));
    test::FakeHostname1 hostnamed;
    // The object stays registered for the whole test. The cases only take or release the service
    // name, which is what makes the service appear or vanish for the client.
    services.registerObject(path, &hostnamed, QDBusConnection::ExportAdaptors);
    for (const auto& c : cases) {
        if (c.pretty) {
            hostnamed.prettyHostname = *c.pretty;
            services.registerService(service);
        } else {
            services.unregisterService(service);
        }
        // hostnamed answers on this thread: ask from another.
        QFuture<QString> name = QtConcurrent::run([&] { return HostnameSource(dbus).displayName(); });
        // Calling result() straight away would block the very thread on which the fake has to
        // answer, so the test first waits for the future to finish.
        ASSERT_TRUE(test::waitUntil([&] { return name.isFinished(); }));
        EXPECT_EQ(name.result(), c.expected) << c.name;
    }
    // Named connections stay in Qt's process-wide registry until they are disconnected by name.
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-hostnamed"));
    QDBusConnection::disconnectFromBus(QStringLiteral("hostname-client"));
}
