// The real program on a virtual display with a tray host (trayer under
// openbox), driven by xdotool: the network screen's speed test run against a
// loopback speed-test service, and the tray menu's speed test window, chosen
// twice, giving one window. Every wait polls for a condition until a
// generous deadline; the program's log says what each click did.
#include "tests/App/NetworkTraySession.h"
#include "tests/Care/SpeedTestServer.h"
#include "tests/support/ScreenText.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace quorvel {

using test::actionDeadlineMs;
using test::missingTools;
using test::perClickMs;
using test::readDeadlineMs;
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

    // The speed test card's start button, the first line under the card's
    // title ("NETWORK SPEEDOMETER & LATENCY", which reads where the button's
    // white on orange does not): the card is the second from the top, in
    // sight as the screen opens.
    const QString started = QStringLiteral("speed test started");
    ASSERT_TRUE(session.clickWords(*popover, QStringLiteral("NETWORK"), QStringLiteral("SPEEDOMETER"),
                                   QStringLiteral("speed-test-network-top.png"),
                                   [&] { return session.logCount(started) > 0; }, 0, QPoint(0, 28)))
        << "no click on the card's start button started a speed test: " << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("speed test result kept"), 1, 120000))
        << "the test kept no result: " << session.log().toStdString();
    EXPECT_EQ(session.logCount(started), 1);
    EXPECT_GT(server.requestCount("GET"), 0);
    EXPECT_GT(server.requestCount("POST"), 0);

    // The card shows the result (its "LATEST RESULT" block) when the popover
    // is opened again, should it have closed meanwhile. Reading a picture
    // takes tesseract seconds, many more on a loaded machine.
    const QString shot = screenshotPath(QStringLiteral("speed-test-panel.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        return session.reopen() && session.capture(popover->id, shot)
               && test::findWholeWord(test::readWords(shot), QStringLiteral("LATEST")).has_value();
    }, readDeadlineMs)) << "the card never showed the result";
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
    const QString forward = QStringLiteral("speed test window brought forward");
    const qsizetype forwardBefore = session.logCount(forward);
    // A Return lost on a loaded machine is chosen again, until the program says it answered.
    ASSERT_TRUE(test::waitUntil([&] { return choose() && session.waitForLog(forward, forwardBefore + 1, perClickMs); },
                                actionDeadlineMs))
        << "the menu's entry chosen over the focused window did nothing: " << session.log().toStdString();
    EXPECT_EQ(session.logCount(QStringLiteral("speed test window made")), 1);
    ASSERT_TRUE(test::waitUntil([&] { return windows().size() == 1; }, actionDeadlineMs));
    EXPECT_EQ(windows(), first);
    const QString shot = screenshotPath(QStringLiteral("speed-test-window.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(first.first(), shot); }, actionDeadlineMs));
}

} // namespace quorvel
