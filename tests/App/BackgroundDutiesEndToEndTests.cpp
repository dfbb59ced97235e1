// The real program in a tray on a virtual display of its own, left alone:
// no click, no window opened. What works in the background works from the
// launch on: the network shield's auto-guard sees the network change that a
// stand-in NetworkManager on the program's system bus announces (wired, then
// Wi-Fi), and the data plan's 80 % notice reaches a stand-in notification
// service for a cycle whose stored cellular use is past 80 % of the plan.
// Every wait polls for a condition until a generous deadline.
#include "tests/Platform/FakeNotificationServer.h"
#include "tests/support/NetworkManagerOnTheBus.h"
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
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::actionDeadlineMs;
using test::startDeadlineMs;

// NetworkManager on a wired link, the primary connection, and a Wi-Fi
// device not connected yet.
test::FakeNetworkDevice* wiredLink(test::NetworkManagerOnTheBus& nm)
{
    nm.addDevice(1, QStringLiteral("eth0"), QStringLiteral("eth0"), 1, 100);
    nm.addConnection(1, QStringLiteral("802-3-ethernet"), {1});
    nm.addConnection(2, QStringLiteral("802-11-wireless"), {2});
    nm.manager->primaryConnection = nm.connectionPath(1);
    nm.manager->primaryConnectionType = QStringLiteral("802-3-ethernet");
    return nm.addDevice(2, QStringLiteral("wlan0"), QStringLiteral("wlan0"), 2, 30);
}

// The user moves to the Wi-Fi network: it becomes the primary connection,
// and the device announces it is up. The stand-ins answer on a thread of
// their own, which makes the change, so no answer is read half-changed.
void moveToWiFi(test::NetworkManagerOnTheBus& nm, test::FakeNetworkDevice* wifi)
{
    test::FakeNetworkManager* manager = nm.manager;
    QMetaObject::invokeMethod(
        manager,
        [manager, wifi] {
            wifi->state = 100;
            wifi->activeConnection = test::NetworkManagerOnTheBus::connectionPath(2);
            manager->primaryConnectionType = QStringLiteral("802-11-wireless");
            manager->primaryConnection = test::NetworkManagerOnTheBus::connectionPath(2);
            emit wifi->StateChanged(100, 30, 0);
        },
        Qt::BlockingQueuedConnection);
}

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
    // The program's system bus holds NetworkManager only; its session bus the notifications.
    test::NetworkManagerOnTheBus nm;
    test::PrivateBus sessionBus;
    ASSERT_TRUE(nm.isUp() && !sessionBus.address().isEmpty()) << "no private bus";
    test::FakeNetworkDevice* wifi = wiredLink(nm);
    test::FakeNotificationServer notifications;
    QDBusConnection serverBus = QDBusConnection::connectToBus(sessionBus.address(), QStringLiteral("duties-notifications"));
    ASSERT_TRUE(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    ASSERT_TRUE(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                         QDBusConnection::ExportAdaptors));

    test::TraySession session;
    storeCycleAt85Percent(session.home());
    session.environment().insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), nm.services.bus.address());
    session.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus.address());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    // The data plan's notice, from the stored use alone.
    const auto summaries = [&notifications] {
        QStringList out;
        for (const test::FakeNotificationServer::Shown& shown : notifications.shown)
            out.append(shown.summary);
        return out;
    };
    ASSERT_TRUE(test::waitUntil([&] { return summaries().contains(QStringLiteral("80% of Data Plan Used")); },
                                startDeadlineMs))
        << "no data-plan notice: " << summaries().join(QStringLiteral(", ")).toStdString() << "\n"
        << session.log().toStdString();

    // The shield looks at the network it starts on, then at the one the user moves to.
    const QString checked = QStringLiteral("network shield checked the network:");
    ASSERT_TRUE(session.waitForLog(checked + QStringLiteral(" wired"), 1, startDeadlineMs))
        << "the shield never looked at the wired link: " << session.log().toStdString();
    const auto otherThanWired = [&] { return session.logCount(checked) - session.logCount(checked + QStringLiteral(" wired")); };
    ASSERT_EQ(otherThanWired(), 0) << session.log().toStdString();
    moveToWiFi(nm, wifi);
    ASSERT_TRUE(test::waitUntil([&] { return otherThanWired() > 0; }, actionDeadlineMs))
        << "the shield never saw the move to Wi-Fi: " << session.log().toStdString();

    // Nothing of this needed a screen: none was ever opened.
    EXPECT_EQ(session.logCount(QStringLiteral("detail opened:")), 0);
    EXPECT_FALSE(test::programWindow(session.display(), true).has_value()) << "a window of the program showed";
}

} // namespace quorvel

