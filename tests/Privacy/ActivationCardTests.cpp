/*
 * Checks that an activation card is shown as a desktop notification when the bus has a
 * notification server, and in the program's own heads-up window when it has none. A private bus
 * stands in for the session bus, so each test decides whether a server exists. Answers come back
 * over the bus at a later time, so the tests wait for a result or repeat an action until it takes
 * effect. Cards live in an inner scope and are gone before their named connections are closed.
 */
#include "QuorvelKit/Capture/HeadsUpActivationCard.h"
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopActivationCard.h"
#include "QuorvelWidgets/Views/ScreenshotHUD.h"

#include "tests/Platform/FakeNotificationServer.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Records what would have gone to the program's own window.
class FallbackCard final : public ActivationCard {
public:
    QStringList titles;
    int dismissals = 0;
    // Keeps the title alone, which is enough to tell which cards reached the fallback and in what
    // order.
    void show(const QString& title, const QString&, const QString&, const QColor&, double, std::function<void()>) override
    {
        titles.append(title);
    }
    void dismiss() override { ++dismissals; }
};

TEST(FreedesktopActivationCard, AClickOnTheNotificationRunsTheTapAction)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    test::FakeNotificationServer server;
    server.capabilities = {QStringLiteral("body"), QStringLiteral("actions")};
    // Server and client have separate named connections, so calls and signals between them really
    // cross the bus.
    QDBusConnection serverBus = QDBusConnection::connectToBus(bus.address(), QStringLiteral("card-server"));
    ASSERT_TRUE(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    // Exports the adaptors attached to the server object, not the object's own slots and signals.
    ASSERT_TRUE(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                         QDBusConnection::ExportAdaptors));
    {
        FallbackCard own;
        FreedesktopActivationCard card(QDBusConnection::connectToBus(bus.address(), QStringLiteral("card-client")), own);
        int taps = 0;
        card.show(QStringLiteral("Camera Activated"), QStringLiteral("Triggered by <b>Cheese</b>"),
                  QStringLiteral("camera.fill"), Qt::red, 5, [&taps] { ++taps; });
        ASSERT_TRUE(test::waitUntil([&] { return !server.shown.isEmpty(); }));
        const auto shown = server.shown.first();
        EXPECT_EQ(shown.summary, QStringLiteral("Camera Activated"));
        // Before the server said whether it renders markup, outside text is escaped.
        EXPECT_EQ(shown.body, QStringLiteral("Triggered by &lt;b&gt;Cheese&lt;/b&gt;"));
        EXPECT_TRUE(shown.actions.contains(QStringLiteral("default")));
        // The card takes seconds and the notification protocol milliseconds: 5 becomes 5000.
        EXPECT_EQ(shown.timeout, 5000);

        // A click on another notification is not ours; a click on ours taps and closes it.
        const auto invoke = [&](uint id) { emit server.ActionInvoked(id, QStringLiteral("default")); };
        QCoreApplication::processEvents();
        // The card can match a click only once it knows its notification's id, so the clicks are
        // repeated until one counts. Each round sends the foreign id first. A final count of 1
        // shows that this id ran nothing and that repeated clicks ran the action once.
        ASSERT_TRUE(test::waitUntil([&] {
            invoke(shown.id + 100);
            invoke(shown.id);
            return taps > 0;
        }));
        EXPECT_EQ(taps, 1);
        ASSERT_TRUE(test::waitUntil([&] { return server.closed.contains(shown.id); }));

        // Dismissing closes a card that shows, and a later click does nothing.
        card.show(QStringLiteral("Microphone Activated"), QString(), QStringLiteral("mic.fill"), Qt::red, 5,
                  [&taps] { ++taps; });
        // Waits for a second entry, since the first is still in the server's record and last()
        // would otherwise return the old card.
        ASSERT_TRUE(test::waitUntil([&] { return server.shown.size() == 2; }));
        const uint second = server.shown.last().id;
        // The card learns its id from the server's answer before it can close it.
        QCoreApplication::processEvents();
        // Dismissing is repeated for the same reason as the clicks: an early call may come before
        // the id is known.
        ASSERT_TRUE(test::waitUntil([&] {
            card.dismiss();
            return server.closed.contains(second);
        }));
        invoke(second);
        QCoreApplication::processEvents();
        EXPECT_EQ(taps, 1);
        EXPECT_TRUE(own.titles.isEmpty()) << "a server showed every card";
    }
    // Qt keeps a named connection until it is told to drop it, so the names are freed here for
    // later use in the same process.
    QDBusConnection::disconnectFromBus(QStringLiteral("card-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("card-server"));
}

// With no notification server on the bus the card shows in our own heads-up
// window, with its texts and its tap action; dismissing removes it.
TEST(FreedesktopActivationCard, WithoutANotificationServerTheCardShowsInOurOwnWindow)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    {
        // The position is a fixed point, so the window does not depend on where the pointer is.
        ScreenshotHUD hud([] { return QPoint(200, 200); });
        // The fallback gets its window through a function and refers to the hud, which is
        // therefore declared first and destroyed last.
        HeadsUpActivationCard own([&hud]() -> HeadsUpPresenter* { return &hud; });
        FreedesktopActivationCard card(QDBusConnection::connectToBus(bus.address(), QStringLiteral("card-alone")), own);
        int taps = 0;
        card.show(QStringLiteral("Camera Activated"), QStringLiteral("Triggered by Cheese"), QStringLiteral("camera.fill"),
                  Qt::red, 5, [&taps] { ++taps; });
        // The window appears only after the bus has reported that there is no server, so it cannot
        // be expected straight after show().
        ASSERT_TRUE(test::waitUntil([&] { return hud.visibleCard() != nullptr; }));
        ScreenshotHUDCard* shown = hud.visibleCard();
        EXPECT_EQ(shown->shownSubtitle(), QStringLiteral("Triggered by Cheese"));
        test::saveScreenshot(shown, QStringLiteral("guard-activation-card-own-window"));
        QTest::mouseClick(shown, Qt::LeftButton, {}, shown->rect().center());
        EXPECT_EQ(taps, 1);

        card.show(QStringLiteral("Microphone Activated"), QStringLiteral("Could not identify which app is using it"),
                  QStringLiteral("mic.fill"), Qt::red, 5, [&taps] { ++taps; });
        ASSERT_TRUE(test::waitUntil([&] { return hud.visibleCard() != nullptr; }));
        card.dismiss();
        EXPECT_TRUE(test::waitUntil([&] { return hud.visibleCard() == nullptr; }));
        // A card dismissed or replaced before the bus said there is no server never shows.
        FallbackCard recorded;
        // The name is already in use, so Qt hands back the existing connection and does not open
        // another.
        FreedesktopActivationCard second(QDBusConnection::connectToBus(bus.address(), QStringLiteral("card-alone")), recorded);
        // Three cards are asked for before the bus can answer: the first is dismissed, the second
        // replaced by the third. Only the last may reach the fallback when the answer comes.
        second.show(QStringLiteral("Camera Activated"), QString(), QStringLiteral("camera.fill"), Qt::red, 5, {});
        second.dismiss();
        second.show(QStringLiteral("Camera Activated again"), QString(), QStringLiteral("camera.fill"), Qt::red, 5, {});
        second.show(QStringLiteral("Microphone Activated"), QString(), QStringLiteral("mic.fill"), Qt::red, 5, {});
        ASSERT_TRUE(test::waitUntil([&] { return !recorded.titles.isEmpty(); }));
        // Gives a late card the chance to arrive before the list is compared; without it an extra
        // title could go unnoticed.
        QCoreApplication::processEvents();
        EXPECT_EQ(recorded.titles, QStringList{QStringLiteral("Microphone Activated")});
        // Still the one click from the start of the test: dismissing the microphone card did not
        // run its action.
        EXPECT_EQ(taps, 1);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("card-alone"));
}

} // namespace
} // namespace quorvel

