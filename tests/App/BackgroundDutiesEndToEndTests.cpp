// The real program in a tray on a virtual display of its own, left alone:
// no click, no window opened. What works in the background works from the
// launch on: the network shield's auto-guard sees the network change that a
// stand-in NetworkManager on the program's system bus announces (wired, then
// Wi-Fi), and the data plan's 80 % notice reaches a stand-in notification
// service for a cycle whose stored cellular use is past 80 % of the plan.
// Every wait polls for a condition until a generous deadline.
#include "tests/support/DBusMock.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"

#include "QuorvelKit/Foundation/DailyNetworkUsage.h"
#include "QuorvelKit/Foundation/FiniteJson.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/DataPlanPreferences.h"
#include "QuorvelKit/Stores/NetworkUsageDatabase.h"
#include "QuorvelKit/Stores/NetworkUsageStore.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::actionDeadlineMs;
using test::startDeadlineMs;

// NetworkManager on a wired link, the primary connection.
const char* wiredLink = R"(
NM = 'org.freedesktop.NetworkManager'
root = '/org/freedesktop/NetworkManager'
mock = dbus.Interface(bus.get_object(NM, root), 'org.freedesktop.DBus.Mock')
device = mock.AddEthernetDevice('eth0', 'eth0', 100)
active = root + '/ActiveConnection/1'
mock.AddObject(active, NM + '.Connection.Active', {
    'Type': '802-3-ethernet', 'Devices': dbus.Array([dbus.ObjectPath(device)], signature='o')},
    dbus.Array([], signature='(ssss)'))
mock.AddProperty(NM, 'PrimaryConnection', dbus.ObjectPath(active))
mock.AddProperty(NM, 'PrimaryConnectionType', '802-3-ethernet')
)";

// The user moves to a Wi-Fi network: it becomes the primary connection,
// which NetworkManager announces.
const char* movedToWiFi = R"(
NM = 'org.freedesktop.NetworkManager'
root = '/org/freedesktop/NetworkManager'
mock = dbus.Interface(bus.get_object(NM, root), 'org.freedesktop.DBus.Mock')
device = mock.AddWiFiDevice('wlan0', 'wlan0', 100)
active = root + '/ActiveConnection/2'
mock.AddObject(active, NM + '.Connection.Active', {
    'Type': '802-11-wireless', 'Devices': dbus.Array([dbus.ObjectPath(device)], signature='o')},
    dbus.Array([], signature='(ssss)'))
mock.SetProperty(root, NM, 'PrimaryConnectionType', '802-11-wireless')
mock.SetProperty(root, NM, 'PrimaryConnection', dbus.ObjectPath(active))
)";

// The notification service as the program uses it, on the test's thread.
class Notifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList summaries;

public Q_SLOTS:
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    QString GetServerInformation(QString& vendor, QString& version, QString& spec)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        spec = QStringLiteral("1.2");
        return QStringLiteral("stand-in");
    }
    uint Notify(const QString&, uint replaces, const QString&, const QString& summary, const QString&,
                const QStringList&, const QVariantMap&, int)
    {
        summaries.append(summary);
        return replaces != 0 ? replaces : uint(summaries.size());
    }
    void CloseNotification(uint) {}
};

// A plan of 20 GB from the 1st with the 80 % notice on, and today's stored
// cellular use of 18.5 GB (86 %), a row that names no computer (so this
// computer's, whatever its firmware says).
void storeCycleAt85Percent(const QString& home)
{
    Settings settings(home + QStringLiteral("/config/quorvel/quorvel.conf"));
    const DataPlanPreferences plan(20, 1, true, false, std::nullopt);
    settings.setValue(QString::fromLatin1(DataPlanPreferences::settingsKey), encodeFiniteJson(plan.toJson()).value());
    const QString folder = home + QStringLiteral("/data/group.com.quorvel.shared");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto opened = NetworkUsageDatabase::open(folder + QLatin1Char('/') + QLatin1String(NetworkUsageStore::fileName));
    ASSERT_EQ(opened.storage, SqliteDatabase::Storage::file);
    NetworkUsageDatabase file(std::move(opened.database));
    const Date today = Date::fromDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    ASSERT_TRUE(file.insert(DailyNetworkUsage(QUuid::createUuid(), today, 0, 0, 18'500'000'000, 0, std::nullopt,
                                              std::nullopt, std::nullopt, std::nullopt)));
}

} // namespace

TEST(BackgroundDutiesEndToEnd, TheShieldSeesANetworkChangeAndTheDataPlanNoticeComesWithNoWindowOpened)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"),
                                                QStringLiteral("openbox"), QStringLiteral("xwininfo"),
                                                QStringLiteral("dbus-daemon")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    if (!test::hasDBusMock())
        GTEST_SKIP() << "python3-dbusmock is not installed (scripts/install-deps.sh)";
    // The program's system bus holds NetworkManager only; its session bus the notifications.
    test::PrivateBus systemBus;
    test::PrivateBus sessionBus;
    ASSERT_FALSE(systemBus.address().isEmpty() || sessionBus.address().isEmpty()) << "no private bus";
    test::DBusMockService networkManager(systemBus.address(), {QStringLiteral("--template"), QStringLiteral("networkmanager")});
    ASSERT_TRUE(test::waitUntil([&] {
        return test::runPythonOnBus(systemBus.address(),
                                    QStringLiteral("raise SystemExit(not bus.name_has_owner('org.freedesktop.NetworkManager'))"));
    }, startDeadlineMs));
    ASSERT_TRUE(test::runPythonOnBus(systemBus.address(), QString::fromLatin1(wiredLink)));
    Notifications notifications;
    QDBusConnection serverBus = QDBusConnection::connectToBus(sessionBus.address(), QStringLiteral("duties-notifications"));
    ASSERT_TRUE(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    ASSERT_TRUE(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                         QDBusConnection::ExportAllSlots));

    test::TraySession session;
    storeCycleAt85Percent(session.home());
    session.environment().insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), systemBus.address());
    session.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus.address());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    // The data plan's notice, from the stored use alone.
    ASSERT_TRUE(test::waitUntil([&] { return notifications.summaries.contains(QStringLiteral("80% of Data Plan Used")); },
                                startDeadlineMs))
        << "no data-plan notice: " << notifications.summaries.join(QStringLiteral(", ")).toStdString() << "\n"
        << session.log().toStdString();

    // The shield looks at the network it starts on, then at the one the user moves to.
    const QString checked = QStringLiteral("network shield checked the network:");
    ASSERT_TRUE(session.waitForLog(checked + QStringLiteral(" wired"), 1, startDeadlineMs))
        << "the shield never looked at the wired link: " << session.log().toStdString();
    const auto otherThanWired = [&] { return session.logCount(checked) - session.logCount(checked + QStringLiteral(" wired")); };
    ASSERT_EQ(otherThanWired(), 0) << session.log().toStdString();
    ASSERT_TRUE(test::runPythonOnBus(systemBus.address(), QString::fromLatin1(movedToWiFi)));
    ASSERT_TRUE(test::waitUntil([&] { return otherThanWired() > 0; }, actionDeadlineMs))
        << "the shield never saw the move to Wi-Fi: " << session.log().toStdString();

    // Nothing of this needed a screen: none was ever opened.
    EXPECT_EQ(session.logCount(QStringLiteral("detail opened:")), 0);
    EXPECT_FALSE(test::programWindow(session.display(), true).has_value()) << "a window of the program showed";
}

} // namespace quorvel

#include "BackgroundDutiesEndToEndTests.moc"
