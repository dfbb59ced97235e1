// The real program on a virtual display with a tray host (trayer under
// openbox), driven by xdotool: the network screen's speed test run against a
// loopback speed-test service, and the tray menu's speed test window, chosen
// twice, giving one window. Every wait polls for a condition until a
// generous deadline; the program's log says what each click did.
#include "tests/Care/SpeedTestServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::programWindow;
using test::screenshotPath;

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;
constexpr int perClickMs = 8000;

// The program in a tray on a display of its own, its settings pointing the
// speed test at a loopback service and its echoes at this machine.
class TraySession {
public:
    explicit TraySession(const QUrl& service)
    {
        Settings settings(m_home.path() + QStringLiteral("/config/quorvel/quorvel.conf"));
        settings.setValue(QString::fromLatin1(NetworkSpeedTester::serviceURLKey), service.toString());
        settings.setValue(QString::fromLatin1(NetworkSpeedTester::pingHostKey), QStringLiteral("127.0.0.1"));
    }

    const QString& display() const { return m_display.name(); }

    // Window manager, tray, program and its icon; false with the reason in `why`.
    bool start(std::string& why)
    {
        if (display().isEmpty())
            return (why = "no virtual display could be started"), false;
        test::withoutClipboardTrayIcon(m_home.path());
        m_env = test::sessionEnvironment(m_home.path(), display(), {});
        m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.*.debug=true"));
        const QString ready = m_home.filePath(QStringLiteral("window-manager-ready"));
        if (!test::startWindowManager(m_windowManager, m_env, ready)
            || !test::waitUntil([&] { return test::windowManagerIsReady(ready); }, startDeadlineMs))
            return (why = "the window manager never came up"), false;
        if (!m_tray.start(QStringLiteral("trayer"), test::trayerArguments(), m_env)
            || !test::waitUntil([&] {
                   return test::runXTool(display(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                       .contains(QLatin1String("\"panel\""));
               }, startDeadlineMs))
            return (why = "the tray never came up"), false;
        if (!m_program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {}, m_env)
            || !test::waitUntil([&] { return (m_icon = programWindow(display(), false)).has_value(); }, startDeadlineMs))
            return (why = "the icon was never embedded: " + log().toStdString()), false;
        return true;
    }

    QPoint iconCentre()
    {
        if (auto found = programWindow(display(), false))
            m_icon = found;
        return m_icon->frame.center();
    }

    // Everything the program logged so far.
    const QString& log()
    {
        m_log += m_program.output();
        return m_log;
    }
    qsizetype logCount(const QString& line) { return log().count(line); }
    bool waitForLog(const QString& line, qsizetype atLeast, int deadlineMs)
    {
        return test::waitUntil([&] { return logCount(line) >= atLeast; }, deadlineMs);
    }

    void key(const QString& name) { test::runXTool(display(), QStringLiteral("xdotool"), {QStringLiteral("key"), name}); }
    void scroll(QPoint at, int button, int times)
    {
        test::runXTool(display(), QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                        QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times), QString::number(button)});
    }

    // Saves the window to `path` once it shows more than a flat colour.
    bool capture(const QString& id, const QString& path)
    {
        QFile::remove(path);
        test::runXTool(display(), QStringLiteral("import"), {QStringLiteral("-window"), id, path});
        return test::runXTool(display(), QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%k"), path})
                   .trimmed()
                   .toInt()
               > 64;
    }
    QString signature(const QString& path)
    {
        return test::runXTool(display(), QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%#"), path});
    }

    // Opens the popover and, from the overview, the network screen: the
    // cards' left column is tried from the bottom up, going back after any
    // other screen (only the lower half: the insights at the top act on
    // programs). Returns the popover.
    std::optional<test::XWindow> openNetworkScreen(std::string& why)
    {
        std::optional<test::XWindow> popover;
        if (!test::clickUntil(display(), [this] { return iconCentre(); },
                              [&] { return (popover = programWindow(display(), true)).has_value(); }, perClickMs,
                              startDeadlineMs))
            return (why = "the popover did not open"), std::nullopt;
        const QString shot = screenshotPath(QStringLiteral("speed-test-overview.png"));
        if (!test::waitUntil([&] { return capture(popover->id, shot); }, actionDeadlineMs))
            return (why = "the popover never drew"), std::nullopt;
        const QString anyDetail = QStringLiteral("detail opened:");
        const QString network = QStringLiteral("detail opened: \"network\"");
        const QPoint middle = popover->frame.center();
        // On a loaded machine the popover can lose the focus and close: it is
        // opened again from the icon before each step.
        const auto reopened = [&] {
            return test::clickUntil(display(), [this] { return iconCentre(); },
                                    [&] { return test::isViewable(display(), popover->id); }, perClickMs,
                                    actionDeadlineMs);
        };
        scroll(middle, 5, 15);
        for (int y = popover->frame.bottom() - 20; y > middle.y(); y -= 24) {
            if (!reopened())
                return (why = "the popover did not open again: " + log().toStdString()), std::nullopt;
            const qsizetype before = logCount(anyDetail);
            test::clickAt(display(), QPoint(popover->frame.left() + 120, y));
            test::waitUntil([&] { return logCount(anyDetail) > before; }, 2000);
            if (logCount(network) > 0)
                return popover;
            if (logCount(anyDetail) > before) {
                // Escape leads back: the popover is given the focus and the key
                // pressed again until the program says it went back.
                const QString back = QStringLiteral("back to the overview");
                const qsizetype backs = logCount(back);
                if (!test::waitUntil([&] {
                        if (!reopened())
                            return false;
                        test::runXTool(display(), QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), popover->id});
                        key(QStringLiteral("Escape"));
                        return waitForLog(back, backs + 1, perClickMs);
                    }, actionDeadlineMs))
                    return (why = "Escape did not lead back to the overview: " + log().toStdString()), std::nullopt;
                scroll(middle, 5, 15);
            }
        }
        return (why = "no click in the cards' column opened the network screen: " + log().toStdString()), std::nullopt;
    }

private:
    QTemporaryDir m_home;
    test::VirtualDisplay m_display;
    QProcessEnvironment m_env;
    test::SessionProcess m_windowManager;
    test::SessionProcess m_tray;
    test::SessionProcess m_program;
    std::optional<test::XWindow> m_icon;
    QString m_log;
};

std::optional<QString> missingTools()
{
    return test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                              QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop"),
                              QStringLiteral("import"), QStringLiteral("identify")});
}

} // namespace

TEST(NetworkSpeedEndToEnd, TheNetworkScreenRunsASpeedTestAgainstTheLoopbackService)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::SpeedTestServer server({.bytesPerSecond = 8'000'000});
    TraySession session(server.url());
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
        ASSERT_TRUE(test::clickUntil(session.display(), [&] { return session.iconCentre(); },
                                     [&] { return test::isViewable(session.display(), popover->id); }, perClickMs,
                                     actionDeadlineMs));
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
    ASSERT_TRUE(test::clickUntil(session.display(), [&] { return session.iconCentre(); },
                                 [&] { return test::isViewable(session.display(), popover->id); }, perClickMs,
                                 actionDeadlineMs));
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
    TraySession session(server.url());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    const auto windows = [&] {
        return test::runXTool(session.display(), QStringLiteral("xdotool"),
                              {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                               QStringLiteral("^Network Speed Test$")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    // The menu is walked with the keys; the log names the entry each key reached.
    const auto choose = [&]() -> bool {
        const QString tools = QStringLiteral("menu entry: \"quickTools\"");
        const QString entry = QStringLiteral("menu entry: \"speedTest\"");
        const qsizetype toolsBefore = session.logCount(tools);
        const qsizetype entryBefore = session.logCount(entry);
        const QPoint icon = session.iconCentre();
        test::runXTool(session.display(), QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QString::number(icon.x()), QString::number(icon.y()),
                        QStringLiteral("click"), QStringLiteral("3")});
        // Keys sent before the menu is up are lost; the walk goes on until an entry answers.
        for (int step = 0; step < 40 && session.logCount(tools) == toolsBefore; ++step) {
            session.key(QStringLiteral("Down"));
            session.waitForLog(tools, toolsBefore + 1, 300);
        }
        if (session.logCount(tools) == toolsBefore)
            return false;
        session.key(QStringLiteral("Right"));
        for (int step = 0; step < 20 && session.logCount(entry) == entryBefore; ++step) {
            session.waitForLog(entry, entryBefore + 1, 300);
            if (session.logCount(entry) == entryBefore)
                session.key(QStringLiteral("Down"));
        }
        if (session.logCount(entry) == entryBefore)
            return false;
        session.key(QStringLiteral("Return"));
        return true;
    };
    ASSERT_TRUE(test::waitUntil([&] { return choose() && test::waitUntil([&] { return windows().size() == 1; }, 5000); },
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
