// The popover and the windows it opens, in the real program on a virtual
// display with a tray host (trayer under openbox), driven by xdotool: the
// popover's gear opens Settings in front of everything with the focus (the
// window manager's stacking order and active window say so) and the popover
// closes rather than cover it; with Settings still open, Escape, a click
// elsewhere and the tray icon each close the popover again.
#include "tests/support/AccessibilityBus.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::actionDeadlineMs;
using test::perClickMs;

// How much of the bottom pixel row of `image` differs from the row a few
// pixels above it (0...1): a bar of another colour along the edge reads 1.
double bottomEdgeBar(const QImage& image)
{
    if (image.height() < 8 || image.width() < 8)
        return 1;
    int differing = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor edge = image.pixelColor(x, image.height() - 1);
        const QColor above = image.pixelColor(x, image.height() - 5);
        differing += std::abs(edge.red() - above.red()) + std::abs(edge.green() - above.green())
                             + std::abs(edge.blue() - above.blue()) > 12 ? 1 : 0;
    }
    return double(differing) / image.width();
}

// The viewable windows titled `title`.
QStringList windowsTitled(test::TraySession& session, const QString& title)
{
    return session.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                            QLatin1Char('^') + title + QLatin1Char('$')})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(PopoverWindowsEndToEnd, SettingsComesUpInFrontAndEscapeAClickElsewhereAndTheIconStillCloseThePopover)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::TraySession session({}, QStringLiteral("1440x900x24"));
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    const auto log = [&]() -> const QString& { return session.log(); };
    ASSERT_TRUE(session.openPopover()) << session.log().toStdString();

    // The gear, the header's last button, opens Settings. Each click is read
    // back before the next, which lands only when this one missed.
    const QString made = QStringLiteral("settings window made");
    bool opened = false;
    for (int y = 14; y <= 64 && !opened; y += 5) {
        session.reopen();
        const test::XWindow now = session.popover();
        test::clickAndRead(session.display(), now.frame.topLeft() + QPoint(now.frame.width() - 26, y), QStringLiteral("popover"),
                           log, actionDeadlineMs);
        opened = session.waitForLog(made, 1, perClickMs);
    }
    ASSERT_TRUE(opened) << "no click on the header's right end opened Settings: " << session.log().toStdString();
    QStringList windows;
    ASSERT_TRUE(test::waitUntil([&] { return (windows = windowsTitled(session, QStringLiteral("Settings"))).size() == 1; },
                                actionDeadlineMs));
    const QString settings = windows.first();
    EXPECT_TRUE(test::waitUntil([&] { return session.inFrontWithFocus(settings, why); }, actionDeadlineMs)) << why;
    EXPECT_TRUE(test::waitUntil([&] { return !session.popoverShown(); }, actionDeadlineMs))
        << "the popover stays over Settings: " << session.log().toStdString();
    // The window is its canvas to the last pixel row: no bar along its bottom edge.
    const QString picture = test::screenshotPath(QStringLiteral("settings-window.png"));
    ASSERT_TRUE(test::waitUntil([&] { return test::capture(session.display(), settings, picture); }, actionDeadlineMs));
    EXPECT_LT(bottomEdgeBar(QImage(picture)), 0.5) << picture.toStdString();

    // Settings open: Escape in the popover closes it.
    std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] {
        session.xdotool({QStringLiteral("windowfocus"), popover->id});
        session.key(QStringLiteral("Escape"));
        return test::waitUntil([&] { return !session.popoverShown(); }, perClickMs);
    }, actionDeadlineMs)) << "Escape left the popover open: " << session.log().toStdString();

    // The tray icon closes it.
    ASSERT_TRUE(session.openPopover()) << session.log().toStdString();
    EXPECT_TRUE(test::clickTrayIconUntil(session.display(), [&] { return session.iconCentre(); },
                                         [&] { return session.popoverShown(); }, false, log, actionDeadlineMs))
        << "the icon left the popover open: " << session.log().toStdString();

    // A click on Settings, clear of the popover, closes it, and Settings has the focus.
    popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    const QRect area = session.clientArea(settings);
    const QPoint elsewhere(area.left() + 24, area.bottom() - 24);
    ASSERT_FALSE(popover->frame.contains(elsewhere));
    EXPECT_TRUE(test::clickUntil(session.display(), [&] { return elsewhere; }, [&] { return !session.popoverShown(); }, perClickMs,
                                 actionDeadlineMs))
        << "a click elsewhere left the popover open: " << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return session.inFrontWithFocus(settings, why); }, actionDeadlineMs)) << why;
}

// The program's window that shows a push button named `button`, as a screen
// reader finds it.
std::optional<test::AccessibleRef> windowWith(test::AccessibilityBus& a11y, const QString& button)
{
    for (const test::AccessibleRef& app : a11y.applications())
        for (const test::AccessibleRef& window : a11y.windows(app.service))
            if (a11y.find(window, QStringLiteral("push button"), button))
                return window;
    return std::nullopt;
}

// The tallest scroll bar `window` shows: the one of its page.
std::optional<test::AccessibleRef> pageScrollBar(test::AccessibilityBus& a11y, const test::AccessibleRef& window)
{
    std::optional<test::AccessibleRef> tallest;
    int height = 0;
    for (const test::AccessibleRef& object : a11y.descendants(window, test::AccessibilityBus::visible))
        if (a11y.roleName(object) == QLatin1String("scroll bar") && a11y.extents(object).height() > height) {
            height = a11y.extents(object).height();
            tallest = object;
        }
    return tallest;
}

TEST(PopoverWindowsEndToEnd, TheDisksScreenKeepsItsScrollPositionAcrossTheDiskMapWindow)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    if (test::AccessibilityBus::launcher().isEmpty())
        GTEST_SKIP() << "at-spi-bus-launcher is not installed (scripts/install-deps.sh)";
    test::TraySession session({}, QStringLiteral("1440x900x24"));
    // Where things are and how far the page is scrolled are read as a screen reader reads them.
    session.environment().insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    test::AccessibilityBus a11y;
    std::string why;
    ASSERT_TRUE(session.startDesktop(why)) << why;
    ASSERT_TRUE(a11y.start(session.environment(), why)) << why;
    ASSERT_TRUE(session.startProgram(why)) << why;
    const auto log = [&]() -> const QString& { return session.log(); };
    ASSERT_TRUE(session.openPopover()) << session.log().toStdString();

    // The overview's Storage chip opens the disks screen.
    const QString disks = QStringLiteral("detail opened: \"disk\"");
    std::optional<test::AccessibleRef> popover;
    ASSERT_TRUE(test::waitUntil([&] {
        session.reopen();
        popover = windowWith(a11y, QStringLiteral("Storage"));
        if (!popover)
            return false;
        if (const auto chip = a11y.find(*popover, QStringLiteral("push button"), QStringLiteral("Storage")))
            test::clickAndRead(session.display(), a11y.extents(*chip).center(), QStringLiteral("popover"), log, perClickMs);
        return session.waitForLog(disks, 1, perClickMs);
    }, actionDeadlineMs)) << session.log().toStdString();

    // The page is turned down until the disk map's link is in view.
    const QString linkName = QStringLiteral("Visual Disk Map");
    std::optional<test::AccessibleRef> link, bar;
    const QRect frame = session.popover().frame;
    ASSERT_TRUE(test::waitUntil([&] {
        link = a11y.find(*popover, QStringLiteral("push button"), linkName);
        bar = pageScrollBar(a11y, *popover);
        if (link && bar && a11y.value(*bar) > 0 && frame.adjusted(0, 60, 0, 0).contains(a11y.extents(*link)))
            return true;
        test::scrollAt(session.display(), frame.topLeft() + QPoint(frame.width() / 2, frame.height() / 2), 2);
        return false;
    }, actionDeadlineMs)) << "the disk map's link never came into view";
    const double scrolled = a11y.value(*bar);

    // Its window comes up (the popover closes), and is closed by its Close button.
    const QString shown = QStringLiteral("storage window shown: diskMapWindow");
    ASSERT_TRUE(test::clickHandledUntil(session.display(), [&] { return a11y.extents(*link).center(); }, QStringLiteral("popover"),
                                        [&] { return session.logCount(shown) > 0; }, log, actionDeadlineMs))
        << session.log().toStdString();
    std::optional<test::AccessibleRef> diskMap;
    ASSERT_TRUE(test::waitUntil([&] {
        for (const test::AccessibleRef& app : a11y.applications())
            for (const test::AccessibleRef& window : a11y.windows(app.service))
                if (a11y.name(window) == QLatin1String("Disk Map"))
                    diskMap = window;
        return diskMap.has_value();
    }, actionDeadlineMs));
    ASSERT_TRUE(test::waitUntil([&] {
        const auto close = a11y.find(*diskMap, QStringLiteral("push button"), QStringLiteral("Close"));
        if (close)
            test::clickAt(session.display(), a11y.extents(*close).center());
        return test::waitUntil([&] { return windowsTitled(session, QStringLiteral("Disk Map")).isEmpty(); }, perClickMs);
    }, actionDeadlineMs)) << "the disk map's Close left it open";

    // Opened again, the popover shows the disks screen where the user left it.
    ASSERT_TRUE(session.openPopover()) << session.log().toStdString();
    double now = -1;
    EXPECT_TRUE(test::waitUntil([&] {
        bar = pageScrollBar(a11y, *popover);
        return a11y.find(*popover, QStringLiteral("push button"), linkName) && bar && (now = a11y.value(*bar)) == scrolled;
    }, actionDeadlineMs)) << "scrolled to " << scrolled << ", shown again at " << now;
}

} // namespace
} // namespace quorvel
