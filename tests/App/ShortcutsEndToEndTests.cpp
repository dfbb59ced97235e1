// The shortcuts in the real program, on a virtual display with a tray host
// (trayer under openbox). The microphone mute, with a private sound server
// (PipeWire with its PulseAudio server) holding one null input: Ctrl+Alt+M
// typed through xdotool with Num Lock on mutes the input and puts the "Mic
// Muted" badge up; the tray menu's entry then reads "Unmute Microphone" with
// its shortcut and the popover's header shows the muted button; a second
// press unmutes and takes the badge down. While the popover is up, the badge
// steps aside (it would cover the header's corner). Keyboard cleaning mode
// from the tray keeps every key from a second X client until Escape is held.
// Presentation mode from the header's button, its context menu's sheet and
// its shortcut, and the tray's "Lock Screen" with logind on a private system
// bus. The pictures are kept in the build folder's screenshots. Every wait
// polls for what the program's log says.
#include "tests/Shortcuts/XTestKeyboard.h"
#include "tests/support/FakeLogind.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/PrivateSoundServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::PrivateSoundServer;
using test::screenshotPath;

constexpr const char* inputName = "quorvel_test_mic";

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

// Opens the tray menu and walks it with the arrow keys, as a user can,
// to `entry` (inside the submenu `submenu` when given), then presses Return
// until the log shows `done` once more. The menu logs each entry the
// keys reach ("menu entry: \"name\"").
bool chooseTrayEntry(test::TraySession& session, const QString& submenu, const QString& entry, const QString& done)
{
    const qsizetype doneBefore = session.logCount(done);
    const auto reached = [&](const QString& name) { return QStringLiteral("menu entry: \"%1\"").arg(name); };
    return test::waitUntil([&] {
        const qsizetype submenuBefore = submenu.isEmpty() ? 0 : session.logCount(reached(submenu));
        const qsizetype entryBefore = session.logCount(reached(entry));
        const QPoint at = session.iconCentre();
        session.xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                         QStringLiteral("click"), QStringLiteral("3")});
        if (!submenu.isEmpty()) {
            for (int step = 0; step < 40 && session.logCount(reached(submenu)) == submenuBefore; ++step) {
                session.key(QStringLiteral("Down"));
                test::waitUntil([&] { return session.logCount(reached(submenu)) > submenuBefore; }, 300);
            }
            session.key(QStringLiteral("Right"));
        }
        for (int step = 0; step < 40 && session.logCount(reached(entry)) == entryBefore; ++step) {
            test::waitUntil([&] { return session.logCount(reached(entry)) > entryBefore; }, 300);
            if (session.logCount(reached(entry)) == entryBefore)
                session.key(QStringLiteral("Down"));
        }
        if (session.logCount(reached(entry)) == entryBefore) {
            for (int i = 0; i < 3; ++i)
                session.key(QStringLiteral("Escape"));
            return false;
        }
        session.key(QStringLiteral("Return"));
        return session.waitForLog(done, doneBefore + 1, test::perClickMs);
    }, test::startDeadlineMs);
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
    test::PrivateSoundServer sound{QString::fromLatin1(inputName)};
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
    const QString made = QStringLiteral("mic preferences made");
    ASSERT_TRUE(chooseTrayEntry(session, QStringLiteral("quickTools"), QStringLiteral("micMutePreferences"), made))
        << session.log().toStdString();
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

// Whether the virtual desktop's tools are here.
std::optional<QString> missingDesktopTools()
{
    return test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                              QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                              QStringLiteral("identify")});
}

TEST(ShortcutsEndToEnd, KeyboardCleaningModeFromTheTrayTakesEveryKeyUntilEscapeIsHeld)
{
    if (const auto missing = missingDesktopTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::TraySession session;
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    const QByteArray display = session.display().toLocal8Bit();
    test::FocusedWindow other(display);
    session.key(QStringLiteral("a"));
    // Counted by key: a held Escape's repeats reach the window once the keyboard is free.
    constexpr std::uint8_t keyA = 38;
    ASSERT_TRUE(test::waitUntil([&] { return other.presses(keyA) == 1; }, test::actionDeadlineMs)) << "the window has the focus";

    // "Quick Tools ▸ Keyboard Cleaning Mode": the overlay covers the screen and every key is ours.
    const QString engaged = QStringLiteral("keyboard lock engaged on 1 screens");
    ASSERT_TRUE(chooseTrayEntry(session, QStringLiteral("quickTools"), QStringLiteral("keyboardLock"), engaged))
        << session.log().toStdString();
    std::optional<test::XWindow> overlay;
    ASSERT_TRUE(test::waitUntil([&] {
        return (overlay = test::viewableWindow(session.display(), QStringLiteral("Keyboard Locked for Cleaning"),
                                               [](QSize size) { return size.width() >= 1280; }))
            .has_value();
    }, test::actionDeadlineMs)) << "the overlay never mapped";
    const QString shot = screenshotPath(QStringLiteral("keyboard-lock.png"));
    ASSERT_TRUE(test::waitUntil([&] { return captureWindow(session, QStringLiteral("root"), shot); }, test::actionDeadlineMs));
    for (int i = 0; i < 3; ++i)
        session.key(QStringLiteral("a"));

    // Escape held: the first 1.5 s give the keyboard back.
    const QString released = QStringLiteral("keyboard lock released by holding Escape");
    session.xdotool({QStringLiteral("keydown"), QStringLiteral("Escape")});
    ASSERT_TRUE(session.waitForLog(released, 1, test::actionDeadlineMs)) << session.log().toStdString();
    session.xdotool({QStringLiteral("keyup"), QStringLiteral("Escape")});
    EXPECT_EQ(other.presses(keyA), 1) << "no key reached the other program while locked";
    ASSERT_TRUE(test::waitUntil([&] { return !test::isViewable(session.display(), overlay->id); }, test::actionDeadlineMs));
    session.key(QStringLiteral("a"));
    ASSERT_TRUE(test::waitUntil([&] { return other.presses(keyA) == 2; }, test::actionDeadlineMs)) << "keys flow again";
    EXPECT_TRUE(QFileInfo::exists(shot));
}

// logind on a private system bus: its manager and the session object, whose
// Lock sets the locked hint as a screen locker would. They answer on a thread
// of their own, so the program's calls (each with a deadline) are answered
// while this thread waits on an X tool.
struct PrivateLogind {
    test::PrivateBus bus;
    QString connectionName = QStringLiteral("shortcuts-end-to-end-logind");
    QDBusConnection services{QString()};
    QThread answering;
    test::FakeLogin1 manager;
    test::FakeLoginSession session;

    bool start()
    {
        if (bus.address().isEmpty())
            return false;
        manager.moveToThread(&answering);
        session.moveToThread(&answering);
        answering.start();
        services = QDBusConnection::connectToBus(bus.address(), connectionName);
        return services.registerService(QStringLiteral("org.freedesktop.login1"))
            && services.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAdaptors)
            && services.registerObject(test::FakeLogin1::sessionPath, &session,
                                       QDBusConnection::ExportAdaptors);
    }
    int lockCalls()
    {
        int calls = 0;
        QMetaObject::invokeMethod(&session, [&] { calls = session.lockCalls; }, Qt::BlockingQueuedConnection);
        return calls;
    }
    ~PrivateLogind()
    {
        QDBusConnection::disconnectFromBus(connectionName);
        answering.quit();
        answering.wait();
    }
};

TEST(ShortcutsEndToEnd, PresentationModeFromTheHeaderItsSheetAndItsShortcutAndTheLockScreenCard)
{
    if (const auto missing = missingDesktopTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    PrivateLogind logind;
    if (!logind.start())
        GTEST_SKIP() << "dbus-daemon is not available";
    test::TraySession session;
    session.environment().insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), logind.bus.address());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    // The header's presentation button (where the popover says it put it) engages the mode and shows it.
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    const QString engaged = QStringLiteral("header presentation: engaged");
    const QString idle = QStringLiteral("header presentation: idle");
    ASSERT_TRUE(session.waitForLog(idle, 1, test::actionDeadlineMs)) << session.log().toStdString();
    std::optional<QPoint> inPopover;
    ASSERT_TRUE(test::waitUntil([&] {
        const QRegularExpressionMatch place =
            QRegularExpression(QStringLiteral("header buttons:.*presentationButton@(\\d+),(\\d+)")).match(session.log());
        if (place.hasMatch())
            inPopover = QPoint(place.captured(1).toInt(), place.captured(2).toInt());
        return inPopover.has_value();
    }, test::actionDeadlineMs)) << session.log().toStdString();
    const auto button = [&] { return session.popover().frame.topLeft() + *inPopover; };
    ASSERT_TRUE(test::waitUntil([&] {
        // A click that worked late is never repeated: it would restore the mode.
        if (session.logCount(engaged) >= 1)
            return true;
        if (!session.reopen())
            return false;
        test::clickAt(session.display(), button());
        return session.waitForLog(engaged, 1, test::perClickMs);
    }, test::actionDeadlineMs)) << "the presentation button never engaged the mode: " << session.log().toStdString();
    const QString onShot = screenshotPath(QStringLiteral("presentation-on.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        return session.reopen() && captureWindow(session, session.popover().id, onShot, QStringLiteral("520x120+0+0"));
    }, test::actionDeadlineMs));

    // Its context menu opens the sheet, which shows the mode engaged.
    const QString sheetShown = QStringLiteral("presentation sheet shown");
    ASSERT_TRUE(test::waitUntil([&] {
        if (session.logCount(sheetShown) >= 1)
            return true;
        if (!session.reopen())
            return false;
        const qsizetype menus = session.logCount(QStringLiteral("presentation menu shown"));
        const QPoint at = button();
        session.xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                         QStringLiteral("click"), QStringLiteral("3")});
        if (!session.waitForLog(QStringLiteral("presentation menu shown"), menus + 1, test::perClickMs))
            return false;
        // The keys go to the menu once it is on screen, a corner at the click.
        const auto menuUp = [&] {
            for (const test::XWindow& w : test::xWindows(session.display()))
                if (w.frame.width() < 400 && w.frame.height() < 120 && w.frame.adjusted(-4, -4, 4, 4).contains(at)
                    && test::isViewable(session.display(), w.id))
                    return true;
            return false;
        };
        if (!test::waitUntil(menuUp, test::perClickMs))
            return false;
        session.key(QStringLiteral("Down"));
        session.key(QStringLiteral("Return"));
        return session.waitForLog(sheetShown, 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("presentation sheet painted: engaged"), 1, test::actionDeadlineMs))
        << session.log().toStdString();

    // Ctrl+Alt+Super+P restores it: the header and the open sheet follow.
    ASSERT_TRUE(test::waitUntil([&] {
        session.key(QStringLiteral("ctrl+alt+super+p"));
        return session.waitForLog(QStringLiteral("shortcut action: presentationPrivacy"), 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(idle, 2, test::actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("presentation sheet painted: ready"), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    // And engages it again.
    session.key(QStringLiteral("ctrl+alt+super+p"));
    ASSERT_TRUE(session.waitForLog(engaged, 2, test::actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("presentation sheet painted: engaged"), 2, test::actionDeadlineMs))
        << session.log().toStdString();
    const QString sheetShot = screenshotPath(QStringLiteral("presentation-sheet.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.reopen() && session.capture(session.popover().id, sheetShot); },
                                test::actionDeadlineMs));
    session.key(QStringLiteral("ctrl+alt+super+p"));
    ASSERT_TRUE(session.waitForLog(idle, 3, test::actionDeadlineMs)) << "left as it was found";

    // "Lock Screen" in the tray asks logind, and the card names its answer.
    const QString locked = QStringLiteral("heads-up: Screen Locked | Your session is locked");
    const QRegularExpression cardAt(QStringLiteral("heads-up card at (\\d+),(\\d+) (\\d+)x(\\d+)"));
    const auto cardsShown = [&] { return session.log().count(cardAt); };
    const qsizetype cardsBefore = cardsShown();
    ASSERT_TRUE(chooseTrayEntry(session, QString(), QStringLiteral("lockScreen"), locked)) << session.log().toStdString();
    // Asked again only when a card said it could not lock (a lock logind answered late).
    EXPECT_GE(logind.lockCalls(), 1);
    // The card stays for seconds: taken as soon as it says where it is, no walk of every window first.
    QRegularExpressionMatch card;
    ASSERT_TRUE(test::waitUntil([&] {
        if (cardsShown() <= cardsBefore)
            return false;
        for (auto it = cardAt.globalMatch(session.log()); it.hasNext();)
            card = it.next();
        return card.hasMatch();
    }, test::actionDeadlineMs)) << "the card never showed: " << session.log().toStdString();
    const QString cardShot = screenshotPath(QStringLiteral("lock-card.png"));
    const QString cardArea = QStringLiteral("%1x%2+%3+%4")
                                 .arg(card.captured(3).toInt() + 40)
                                 .arg(card.captured(4).toInt() + 40)
                                 .arg(std::max(0, card.captured(1).toInt() - 20))
                                 .arg(std::max(0, card.captured(2).toInt() - 20));
    ASSERT_TRUE(captureWindow(session, QStringLiteral("root"), cardShot, cardArea)) << "the card was gone before its picture";
    for (const QString& picture : {onShot, sheetShot, cardShot})
        EXPECT_TRUE(QFileInfo::exists(picture)) << picture.toStdString();
}

} // namespace
} // namespace quorvel
