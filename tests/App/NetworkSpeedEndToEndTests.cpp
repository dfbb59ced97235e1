// The real program on a virtual display with a tray host (trayer under
// openbox), driven by xdotool: the network screen's speed test run against a
// loopback speed-test service, and the tray menu's speed test window, chosen
// twice, giving one window. Every wait polls for a condition until a
// generous deadline; the program's log says what each click did.
#include "tests/App/NetworkTraySession.h"
#include "tests/Care/SpeedTestServer.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace quorvel {

using test::actionDeadlineMs;
using test::missingTools;
using test::perClickMs;
using test::screenshotPath;
using test::startDeadlineMs;
using test::NetworkSession;

TEST(NetworkSpeedEndToEnd, TheNetworkScreenRunsASpeedTestAgainstTheLoopbackService)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::SpeedTestServer server({.bytesPerSecond = 8'000'000});
    NetworkSession session(server.url());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    const std::optional<test::XWindow> popover = session.openNetworkScreen(why);
    ASSERT_TRUE(popover) << why;

    // The speed test card is the second card from the top: its start button
    // sits at the card's leading edge, below the throughput card. Only the
    // top of the screen is tried, above the shield card's buttons; a click
    // that went back to the overview ends the search.
    const QPoint middle = popover->frame.center();
    session.scroll(middle, 4, 30);
    const QString top = screenshotPath(QStringLiteral("speed-test-network-top.png"));
    QString previous;
    ASSERT_TRUE(test::waitUntil([&] {
        if (!session.capture(popover->id, top))
            return false;
        const QString now = session.signature(top);
        const bool settled = now == previous;
        previous = now;
        return settled;
    }, actionDeadlineMs));
    const QString started = QStringLiteral("speed test started");
    const QString back = QStringLiteral("back to the overview");
    const QString anyDetail = QStringLiteral("detail opened:");
    const qsizetype details = session.logCount(anyDetail);
    const qsizetype backs = session.logCount(back);
    const auto left = [&] { return session.logCount(back) > backs || session.logCount(anyDetail) > details; };
    bool clicked = false;
    // Below the popover's tabs and the screen's way back (at its top left).
    for (int y = popover->frame.top() + 140; y < popover->frame.top() + 440 && !clicked && !left(); y += 10) {
        // A popover that lost the focus and closed comes back on the screen it showed.
        ASSERT_TRUE(session.reopen());
        test::clickAt(session.display(), QPoint(popover->frame.left() + 70, y));
        clicked = session.waitForLog(started, 1, 600);
    }
    ASSERT_TRUE(clicked) << (left() ? "the network screen was left before the start button was found: "
                                    : "no click on the screen's top started a speed test: ")
                         << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("speed test result kept"), 1, 120000))
        << "the test kept no result: " << session.log().toStdString();
    EXPECT_EQ(session.logCount(started), 1);
    EXPECT_GT(server.requestCount("GET"), 0);
    EXPECT_GT(server.requestCount("POST"), 0);

    // The outcome shows when the popover is opened again, should it have closed meanwhile.
    ASSERT_TRUE(session.reopen());
    const QString shot = screenshotPath(QStringLiteral("speed-test-panel.png"));
    previous.clear();
    ASSERT_TRUE(test::waitUntil([&] {
        if (!session.capture(popover->id, shot))
            return false;
        const QString now = session.signature(shot);
        const bool settled = now == previous;
        previous = now;
        return settled;
    }, actionDeadlineMs));
    EXPECT_TRUE(QFileInfo::exists(shot));
}

TEST(NetworkSpeedEndToEnd, TheTrayMenuEntryChosenTwiceGivesOneWindow)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::SpeedTestServer server({.bytesPerSecond = 8'000'000});
    NetworkSession session(server.url());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    const auto windows = [&] {
        return test::runXTool(session.display(), QStringLiteral("xdotool"),
                              {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                               QStringLiteral("^Network Speed Test$")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    // The menu is walked with the keys; the log names the entry each key reached.
    const auto choose = [&] { return session.chooseFromMenu(QStringLiteral("Down"), {QStringLiteral("quickTools"), QStringLiteral("speedTest")}); };
    ASSERT_TRUE(test::waitUntil([&] { return choose() && test::waitUntil([&] { return windows().size() == 1; }, actionDeadlineMs); },
                                startDeadlineMs))
        << "the menu entry opened no window: " << session.log().toStdString();
    const QStringList first = windows();
    // Chosen again while it is open and holds the focus, as a user does when
    // it is still in front: the menu opens from the icon all the same, and the
    // same window comes forward, no second one.
    ASSERT_TRUE(test::waitUntil([&] {
        return test::runXTool(session.display(), QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed()
               == first.first();
    }, actionDeadlineMs)) << "the speed test window never took the focus";
    ASSERT_TRUE(choose()) << "the menu did not open again over the focused window: " << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return windows().size() == 1; }, actionDeadlineMs));
    EXPECT_EQ(windows(), first);
    const QString shot = screenshotPath(QStringLiteral("speed-test-window.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(first.first(), shot); }, actionDeadlineMs));
}

} // namespace quorvel
