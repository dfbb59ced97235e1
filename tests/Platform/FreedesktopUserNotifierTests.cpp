/*
 * Drives the notifier over a real D-Bus daemon started for the test and checks what a fake
 * notification server received. NotificationBus supplies both ends: the server end appears on the
 * bus only once startServer() has run, so a test can also look at the time before it. Requests and
 * answers travel asynchronously, so a test waits for the callback or for the server's records to
 * reach a given size before it reads them. Where the daemon gives no address, the tests skip.
 */
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopUserNotifier.h"
#include "tests/Platform/FakeNotificationServer.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <atomic>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// A server connection and a client connection on one private bus.
struct NotificationBus {
    // Declared first and so destroyed last: the daemon's wrapper outlives the server object and
    // the names of both connections.
    test::PrivateBus bus;
    QString serverName;
    QString clientName;
    test::FakeNotificationServer server;

    // Qt keeps connections in a process-wide table by name, and connecting again under a known
    // name returns the existing connection. The tag therefore has to differ between buses that are
    // alive together, as "auth" and "on-demand" are below.
    explicit NotificationBus(const QString& tag)
        : serverName(QStringLiteral("notify-server-") + tag), clientName(QStringLiteral("notify-client-") + tag)
    {
    }
    // Drops both names from Qt's table, so that a later bus with the same tag connects afresh.
    // Clients and notifiers are declared after the bus in each test and are gone by the time this
    // runs.
    ~NotificationBus()
    {
        QDBusConnection::disconnectFromBus(serverName);
        QDBusConnection::disconnectFromBus(clientName);
    }
    bool ready() const { return !bus.address().isEmpty(); }
    QDBusConnection client() { return QDBusConnection::connectToBus(bus.address(), clientName); }
    // Claims the well-known name and then exports the object, and is true only if both succeed.
    // ExportAdaptors publishes the adaptors attached to the server object, not its own slots. The
    // server has a connection of its own, so calls from the client really cross the bus.
    bool startServer()
    {
        QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), serverName);
        return connection.registerService(QString::fromLatin1(FreedesktopUserNotifier::serviceName))
            && connection.registerObject(QString::fromLatin1(FreedesktopUserNotifier::objectPath), &server,
                                         QDBusConnection::ExportAdaptors);
    }
};

// Turns the callback into a return value. If the wait runs out, the result is an empty optional,
// which equals no status, so the caller's EXPECT_EQ fails instead of passing on a default.
std::optional<UserNotificationAuthorizationStatus> statusOf(UserNotifier& notifier)
{
    std::optional<UserNotificationAuthorizationStatus> answer;
    notifier.authorizationStatus([&](UserNotificationAuthorizationStatus s) { answer = s; });
    test::waitUntil([&] { return answer.has_value(); });
    return answer;
}

// Every request shares one thread identifier, so tests that expect a replacement or a new
// notification show that only the identifier decides it.
UserNotificationRequest notifierRequest(const QString& identifier, const QString& title, const QString& body)
{
    UserNotificationRequest r;
    r.identifier = identifier;
    r.title = title;
    r.body = body;
    r.threadIdentifier = QStringLiteral("quorvel.thread");
    return r;
}

TEST(FreedesktopUserNotifier, AuthorizedOnlyWhileAServerIsThere)
{
    NotificationBus bus(QStringLiteral("auth"));
    if (!bus.ready())
        GTEST_SKIP() << "dbus-daemon is not available";
    LinuxDBusClient dbus(bus.client());
    FreedesktopUserNotifier notifier(dbus);

    // Nobody owns the service name yet and nothing could start an owner, which has to read as
    // denied. The request for authorization below must agree, answering false without an error.
    EXPECT_EQ(statusOf(notifier), UserNotificationAuthorizationStatus::denied);
    std::optional<bool> granted;
    notifier.requestAuthorization({}, [&](bool g, std::optional<QString> error) {
        EXPECT_FALSE(error);
        granted = g;
    });
    ASSERT_TRUE(test::waitUntil([&] { return granted.has_value(); }));
    EXPECT_FALSE(*granted);

    ASSERT_TRUE(bus.startServer());
    EXPECT_EQ(statusOf(notifier), UserNotificationAuthorizationStatus::authorized);

    // A server the desktop keeps from showing this program's notifications does not count.
    std::atomic<bool> turnedOff = true;
    FreedesktopNotifierOptions silenced;
    // The predicate reads the flag by reference, and the same notifier is asked before and after
    // the flag changes. The second answer is right only if the predicate is consulted again for
    // each query.
    silenced.turnedOffByDesktop = [&turnedOff] { return turnedOff.load(); };
    FreedesktopUserNotifier offByDesktop(dbus, silenced);
    EXPECT_EQ(statusOf(offByDesktop), UserNotificationAuthorizationStatus::denied);
    std::optional<bool> grantedWhileOff;
    offByDesktop.requestAuthorization({}, [&](bool g, std::optional<QString>) { grantedWhileOff = g; });
    ASSERT_TRUE(test::waitUntil([&] { return grantedWhileOff.has_value(); }));
    EXPECT_FALSE(*grantedWhileOff);
    turnedOff = false;
    EXPECT_EQ(statusOf(offByDesktop), UserNotificationAuthorizationStatus::authorized);

    // A server the bus would start on the first notification counts as there.
    NotificationBus onDemandBus(QStringLiteral("on-demand"));
    ASSERT_TRUE(onDemandBus.ready());
    // /bin/false exits without ever taking the name, so an authorized answer can only come from
    // the bus listing the service as startable, not from a running owner.
    ASSERT_TRUE(onDemandBus.bus.addService(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/bin/false")));
    LinuxDBusClient onDemandClient(onDemandBus.client());
    FreedesktopUserNotifier onDemand(onDemandClient);
    EXPECT_EQ(statusOf(onDemand), UserNotificationAuthorizationStatus::authorized);
}

TEST(FreedesktopUserNotifier, ShowsRequestsReplacingByIdentifierAndEscapesBodiesTheServerRendersAsMarkup)
{
    NotificationBus bus(QStringLiteral("show"));
    if (!bus.ready())
        GTEST_SKIP() << "dbus-daemon is not available";
    ASSERT_TRUE(bus.startServer());
    LinuxDBusClient dbus(bus.client());
    int beeps = 0;
    FreedesktopNotifierOptions options;
    options.beep = [&] { ++beeps; };
    {
        FreedesktopUserNotifier notifier(dbus, options);
        notifier.add(notifierRequest(QStringLiteral("low_battery_host_local"), QStringLiteral("<i>Low</i> & more"),
                                     QStringLiteral("<b>Disk</b> & \"Co\" 10%")));
        // Added without waiting for the first request's answer. The server's id for the first is
        // known only from that answer, so the notifier has to hold this one back until it can pass
        // the id as the one to replace.
        notifier.add(notifierRequest(QStringLiteral("low_battery_host_local"), QStringLiteral("Again"),
                                     QStringLiteral("plain")));
        UserNotificationRequest silent = notifierRequest(QStringLiteral("charge_limit_x"), QStringLiteral("Other"),
                                                         QStringLiteral("quiet"));
        silent.playsDefaultSound = false;
        notifier.add(silent);
        // Goes to the hook in the options and not to the server. The count of 1 checked below also
        // shows that none of the three added requests sounded the hook.
        notifier.beep();
        ASSERT_TRUE(test::waitUntil([&] { return bus.server.shown.size() == 3; }));
    }
    EXPECT_EQ(beeps, 1);
    const auto& shown = bus.server.shown;
    EXPECT_EQ(shown[0].application, QStringLiteral("Quorvel"));
    // In the notification protocol a replaced id of 0 means a new notification, and a timeout of
    // -1 leaves the expiry to the server.
    EXPECT_EQ(shown[0].replaces, 0u);
    EXPECT_EQ(shown[0].timeout, -1);
    EXPECT_EQ(shown[0].summary, QStringLiteral("<i>Low</i> & more")) << "summaries are plain text by definition";
    // Each special character is escaped once: "<b>" becomes "&lt;b&gt;", "&" becomes "&amp;" and
    // the quotes become "&quot;", while "10%" passes through unchanged.
    EXPECT_EQ(shown[0].body, QStringLiteral("&lt;b&gt;Disk&lt;/b&gt; &amp; &quot;Co&quot; 10%"));
    EXPECT_EQ(shown[0].hints.value(QStringLiteral("sound-name")).toString(), QStringLiteral("message-new-instant"));
    EXPECT_EQ(shown[1].replaces, shown[0].id) << "the same identifier replaces what it showed";
    EXPECT_EQ(shown[1].summary, QStringLiteral("Again"));
    EXPECT_EQ(shown[2].replaces, 0u);
    // A silent request leaves the hint out altogether instead of sending an empty name.
    EXPECT_FALSE(shown[2].hints.contains(QStringLiteral("sound-name")));

    // A server that shows bodies as plain text gets them as they are.
    bus.server.capabilities = QStringList{QStringLiteral("body")};
    // A new notifier, so the result does not depend on whether the earlier one remembered the
    // capabilities it was told. The server keeps its records, which is why the next notification
    // is the fourth.
    FreedesktopUserNotifier plain(dbus);
    plain.add(notifierRequest(QStringLiteral("disk_alert_1_2"), QStringLiteral("Disk"), QStringLiteral("a < b & c")));
    ASSERT_TRUE(test::waitUntil([&] { return bus.server.shown.size() == 4; }));
    EXPECT_EQ(bus.server.shown[3].body, QStringLiteral("a < b & c"));

    // A critical notification asks for critical urgency and the warning sound, with its category.
    UserNotificationRequest critical = notifierRequest(QStringLiteral("sec_alert_1"), QStringLiteral("Laptop: Camera"),
                                                       QStringLiteral("in use"));
    critical.critical = true;
    critical.categoryIdentifier = QStringLiteral("QUORVEL_SECURITY_ALERT");
    plain.add(critical);
    ASSERT_TRUE(test::waitUntil([&] { return bus.server.shown.size() == 5; }));
    const QVariantMap& hints = bus.server.shown[4].hints;
    // 2 is the protocol's value for critical urgency. The ordinary request before it carries no
    // urgency hint at all, as the last check shows.
    EXPECT_EQ(hints.value(QStringLiteral("urgency")).toInt(), 2);
    EXPECT_EQ(hints.value(QStringLiteral("sound-name")).toString(), QStringLiteral("dialog-warning"));
    EXPECT_EQ(hints.value(QStringLiteral("category")).toString(), QStringLiteral("QUORVEL_SECURITY_ALERT"));
    EXPECT_FALSE(bus.server.shown[3].hints.contains(QStringLiteral("urgency")));
}

// A stuck server holds each call only up to its deadline; the requests after
// it are still shown, and nothing is taken for replaced.
TEST(FreedesktopUserNotifier, AStuckServerCostsOnlyTheDeadline)
{
    NotificationBus bus(QStringLiteral("stuck"));
    if (!bus.ready())
        GTEST_SKIP() << "dbus-daemon is not available";
    ASSERT_TRUE(bus.startServer());
    LinuxDBusClient dbus(bus.client());
    FreedesktopNotifierOptions options;
    // Short enough to keep the test quick, since the held call has to run into this deadline
    // before the second request can go out.
    options.callTimeoutMs = 200;
    FreedesktopUserNotifier notifier(dbus, options);

    bus.server.answers = false;
    notifier.add(notifierRequest(QStringLiteral("a"), QStringLiteral("first"), QStringLiteral("held")));
    notifier.add(notifierRequest(QStringLiteral("b"), QStringLiteral("second"), QStringLiteral("shown")));
    // The server must have swallowed the first call before it starts to answer again, or "first"
    // would be shown as well. Exactly one held call also means that the second request waits its
    // turn behind the first.
    ASSERT_TRUE(test::waitUntil([&] { return bus.server.held == 1; }));
    bus.server.answers = true;
    ASSERT_TRUE(test::waitUntil([&] { return bus.server.shown.size() == 1; }));
    EXPECT_EQ(bus.server.shown[0].summary, QStringLiteral("second"));
    // Reuses the identifier of the request that timed out. Had the notifier recorded it as shown,
    // this call would name an id to replace; 0 proves that it did not.
    notifier.add(notifierRequest(QStringLiteral("a"), QStringLiteral("first again"), QStringLiteral("shown")));
    ASSERT_TRUE(test::waitUntil([&] { return bus.server.shown.size() == 2; }));
    EXPECT_EQ(bus.server.shown[1].replaces, 0u) << "the held request never got a server id";
}

} // namespace
} // namespace quorvel
