// The popover and the windows it opens, in the real program on a virtual
// display with a tray host (trayer under openbox), driven by xdotool: the
// popover's gear opens Settings in front of everything with the focus (the
// window manager's stacking order and active window say so) and the popover
// closes rather than cover it; with Settings still open, Escape, a click
// elsewhere and the tray icon each close the popover again.
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::actionDeadlineMs;
using test::perClickMs;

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

} // namespace
} // namespace quorvel
