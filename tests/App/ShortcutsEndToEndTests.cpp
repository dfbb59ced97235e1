// The microphone mute's shortcut in the real program, on a virtual display
// with a tray host (trayer under openbox) and a private sound server
// (PipeWire with its PulseAudio server) holding one null input: Ctrl+Alt+M
// typed through xdotool with Num Lock on mutes the input and puts the "Mic
// Muted" badge up; the tray menu's entry then reads "Unmute Microphone" with
// its shortcut and the popover's header shows the muted button; a second
// press unmutes and takes the badge down. While the popover is up, the badge
// steps aside (it would cover the header's corner). The pictures are kept in the build
// folder's screenshots. Every wait polls for what the program's log says.
#include "tests/support/PrivateSoundServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::PrivateSoundServer;
using test::screenshotPath;

// A picture of `id` (cut to `crop` when given) once it shows more than a
// flat colour. The badge is cut from the screen ("root"): without a
// compositor a translucent window's own picture is black.
bool captureWindow(test::TraySession& session, const QString& id, const QString& path, const QString& crop = {})
{
    QFile::remove(path);
    QStringList arguments{QStringLiteral("-window"), id};
    if (!crop.isEmpty())
        arguments << QStringLiteral("-crop") << crop << QStringLiteral("+repage");
    test::runXTool(session.display(), QStringLiteral("import"), arguments << path);
    return test::runXTool(session.display(), QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%k"), path})
               .trimmed()
               .toInt()
        > 4;
}

TEST(ShortcutsEndToEnd, CtrlAltMMutesEveryInputWithTheBadgeTheMenuAndTheHeaderShowingIt)
{
    if (const auto missing = test::missingTool(
            {QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"), QStringLiteral("xdotool"),
             QStringLiteral("xwininfo"), QStringLiteral("import"), QStringLiteral("identify"), QStringLiteral("pipewire"),
             QStringLiteral("pipewire-pulse"), QStringLiteral("pactl")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::TraySession session;
    std::string why;
    ASSERT_TRUE(session.startDesktop(why)) << why;
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.start(session.environment(), why)) << why;
    session.environment().insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + sound.socket());
    ASSERT_TRUE(session.startProgram(why)) << why;
    ASSERT_TRUE(session.waitForLog(QStringLiteral("hot key 1 Ctrl+Alt+M bound"), 1, test::startDeadlineMs))
        << session.log().toStdString();
    EXPECT_EQ(sound.inputMuted(), QStringLiteral("no"));

    // Num Lock on, then the shortcut as a user types it.
    session.key(QStringLiteral("Num_Lock"));
    const QString shown = QStringLiteral("mic badge shown");
    ASSERT_TRUE(test::waitUntil([&] {
        session.key(QStringLiteral("ctrl+alt+m"));
        return session.waitForLog(shown, 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_EQ(session.logCount(QStringLiteral("shortcut action: micMute")), 1) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return sound.inputMuted() == QLatin1String("yes"); }, test::actionDeadlineMs));
    std::optional<test::XWindow> badge;
    ASSERT_TRUE(test::waitUntil([&] {
        return (badge = test::viewableWindow(session.display(), QStringLiteral("Mic Muted"),
                                             [](QSize size) { return size == QSize(132, 36); }))
            .has_value();
    }, test::actionDeadlineMs)) << "the badge never mapped";
    // At the top right, under the panel.
    EXPECT_EQ(badge->frame.right(), 1279 - 16);
    EXPECT_GE(badge->frame.top(), 8);
    const QString badgeShot = screenshotPath(QStringLiteral("mic-badge.png"));
    const QString badgeArea = QStringLiteral("%1x%2+%3+%4")
                                  .arg(badge->frame.width() + 24)
                                  .arg(badge->frame.height() + 24)
                                  .arg(badge->frame.left() - 12)
                                  .arg(std::max(0, badge->frame.top() - 12));
    ASSERT_TRUE(test::waitUntil([&] { return captureWindow(session, QStringLiteral("root"), badgeShot, badgeArea); },
                                test::actionDeadlineMs));

    // The tray menu's entry reads "Unmute Microphone" with its shortcut.
    const QString entry = QStringLiteral("microphone entry: Unmute Microphone | Ctrl+Alt+M | enabled");
    const qsizetype before = session.logCount(entry);
    const QPoint icon = session.iconCentre();
    session.xdotool({QStringLiteral("mousemove"), QString::number(icon.x()), QString::number(icon.y()),
                     QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(session.waitForLog(entry, before + 1, test::actionDeadlineMs)) << session.log().toStdString();
    const QString menuShot = screenshotPath(QStringLiteral("tray-menu-muted.png"));
    ASSERT_TRUE(test::waitUntil([&] { return captureWindow(session, QStringLiteral("root"), menuShot); },
                                test::actionDeadlineMs));
    session.key(QStringLiteral("Escape"));

    // The popover's header shows the muted button, and the badge steps aside.
    const QString hidden = QStringLiteral("mic badge hidden");
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("header microphone: muted"), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(hidden, 1, test::actionDeadlineMs)) << session.log().toStdString();
    const auto badgeGone = [&] {
        return !test::viewableWindow(session.display(), QStringLiteral("Mic Muted"), [](QSize) { return true; });
    };
    ASSERT_TRUE(test::waitUntil(badgeGone, test::actionDeadlineMs)) << "the badge went once faded";
    const QString headerShot = screenshotPath(QStringLiteral("header-muted.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        return session.reopen() && captureWindow(session, session.popover().id, headerShot, QStringLiteral("520x120+0+0"));
    }, test::actionDeadlineMs));
    // Closed again (a click on the icon), the badge comes back.
    ASSERT_TRUE(test::clickUntil(session.display(), [&] { return session.iconCentre(); },
                                 [&] { return !test::isViewable(session.display(), session.popover().id); },
                                 test::perClickMs, test::actionDeadlineMs));
    ASSERT_TRUE(session.waitForLog(shown, 2, test::actionDeadlineMs)) << session.log().toStdString();

    // A second press unmutes and takes the badge down.
    ASSERT_TRUE(test::waitUntil([&] {
        session.key(QStringLiteral("ctrl+alt+m"));
        return session.waitForLog(hidden, 2, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_EQ(session.logCount(QStringLiteral("shortcut action: micMute")), 2) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return sound.inputMuted() == QLatin1String("no"); }, test::actionDeadlineMs));
    EXPECT_TRUE(test::waitUntil(badgeGone, test::actionDeadlineMs)) << "the badge went once faded";

    // The menu's "Microphone Mute…" (in Quick Tools, reached with the arrow
    // keys) opens the mute's window; Return starts its recorder, and
    // Ctrl+Alt+Y, which reaches the field because recording lets every
    // grab go, becomes the new shortcut.
    const QString tools = QStringLiteral("menu entry: \"quickTools\"");
    const QString entryName = QStringLiteral("menu entry: \"micMutePreferences\"");
    const QString made = QStringLiteral("mic preferences made");
    ASSERT_TRUE(test::waitUntil([&] {
        const qsizetype toolsBefore = session.logCount(tools);
        const qsizetype entryBefore = session.logCount(entryName);
        const QPoint at = session.iconCentre();
        session.xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                         QStringLiteral("click"), QStringLiteral("3")});
        for (int step = 0; step < 40 && session.logCount(tools) == toolsBefore; ++step) {
            session.key(QStringLiteral("Down"));
            test::waitUntil([&] { return session.logCount(tools) > toolsBefore; }, 300);
        }
        session.key(QStringLiteral("Right"));
        for (int step = 0; step < 20 && session.logCount(entryName) == entryBefore; ++step) {
            test::waitUntil([&] { return session.logCount(entryName) > entryBefore; }, 300);
            if (session.logCount(entryName) == entryBefore)
                session.key(QStringLiteral("Down"));
        }
        if (session.logCount(entryName) == entryBefore) {
            for (int i = 0; i < 3; ++i)
                session.key(QStringLiteral("Escape"));
            return false;
        }
        session.key(QStringLiteral("Return"));
        return session.waitForLog(made, 1, test::perClickMs);
    }, test::startDeadlineMs)) << session.log().toStdString();
    QString window;
    ASSERT_TRUE(test::waitUntil([&] {
        const QStringList ids = session.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), QStringLiteral("^Microphone Mute$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        window = ids.value(0);
        return ids.size() == 1;
    }, test::actionDeadlineMs));
    const QString preferencesShot = screenshotPath(QStringLiteral("mic-mute-preferences.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, preferencesShot); }, test::actionDeadlineMs));
    ASSERT_TRUE(test::waitUntil([&] {
        session.focus(window);
        session.key(QStringLiteral("Return"));
        return session.waitForLog(QStringLiteral("recorder recording"), 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("hot keys paused"), 1, test::actionDeadlineMs));
    session.key(QStringLiteral("ctrl+alt+y"));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recorder took: Ctrl+Alt+Y"), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("hot key 1 Ctrl+Alt+Y bound"), 1, test::actionDeadlineMs));
    const QString recordedShot = screenshotPath(QStringLiteral("mic-mute-preferences-recorded.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, recordedShot); }, test::actionDeadlineMs));
    // The new shortcut mutes, wherever the focus is.
    ASSERT_TRUE(test::waitUntil([&] {
        session.key(QStringLiteral("ctrl+alt+y"));
        return session.waitForLog(QStringLiteral("shortcut action: micMute"), 3, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return sound.inputMuted() == QLatin1String("yes"); }, test::actionDeadlineMs));

    for (const QString& shot : {badgeShot, menuShot, headerShot, preferencesShot, recordedShot})
        EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();
}

} // namespace
} // namespace quorvel
