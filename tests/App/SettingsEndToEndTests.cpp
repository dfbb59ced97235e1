// The settings window in the real program, on a virtual display with a tray
// host (trayer under openbox), driven by xdotool as a user drives it: the
// tray menu's "Preferences…" opens one window (chosen again, it raises the
// same one), the About tab is shown, "güncelleme" typed into the search
// lists the updates section and a click on the hit takes the user there; the
// popover's gear brings the same window forward. The General tab's rows reach
// their engines, and "Neu starten" brings back one copy, in German. With no
// notification server on the bus the Alerts tab shows the blocked notice; the
// Remote & Sync tab names the port the running LAN server listens on, card
// sync is disabled while the account key is damaged and, paired, covers all
// five cards in the sync folder. The pictures are kept in the build folder's
// screenshots.
//
// Every wait polls for what the program's log says. A press of the pointer
// is held until the window names what it pressed, and let go there only when
// that is the control meant (a click), else away from it: a late log never
// makes a second click land on something else. Pictures are taken once the
// window says it has drawn what the step changed.
//
// The Privacy tab shows Accessibility and Screen Recording granted under
// openbox on X11; in Media & Keys, Ctrl+Alt+Super+M recorded into "Mute
// Microphone" (with a private sound server) then mutes from anywhere, the
// row whose keys a second X client holds says so, and "Reset All" asks
// first, then binds all nineteen again.
#include "tests/support/PrivateSoundServer.h"
#include "tests/support/NoKeyring.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XKeyboard.h"
#include "tests/support/XSession.h"

#include "QuorvelKit/Foundation/CardPreferences.h"
#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/CloudKeyStorage.h"
#include "QuorvelKit/Platform/FallbackCloudKeyStorage.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <memory>

namespace quorvel {
namespace {

using test::actionDeadlineMs;
using test::perClickMs;
using test::programWindow;
using test::screenshotPath;
using test::startDeadlineMs;

class SettingsSession : public test::TraySession {
public:
    // The viewable windows titled "Settings" (or `title`).
    QStringList settingsWindows(const QString& title = QStringLiteral("Settings"))
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QLatin1Char('^') + title + QLatin1Char('$')})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Waits until the log holds `line` once more than `before`.
    bool waitForMore(const QString& line, qsizetype before, int deadlineMs = actionDeadlineMs)
    {
        return waitForLog(line, before + 1, deadlineMs);
    }

    // Presses the pointer at `at` (window coordinates) and holds it until the
    // window names what it pressed. On `wanted` it is let go there, which
    // clicks it; on anything else it is let go away from it, so nothing is
    // clicked, and a list or menu that press opened is closed again. True
    // when it clicked `wanted`.
    bool clickIfOn(const QString& window, QPoint at, const QString& wanted)
    {
        const QString pressed = QStringLiteral("settings press: ");
        const qsizetype presses = logCount(pressed);
        const qsizetype opened = popupsShown();
        const qsizetype closed = popupsHidden();
        focus(window);
        const QPoint origin = frameOf(window).topLeft();
        const QPoint away = origin + QPoint(8, 8);
        test::pressAt(display(), origin + at);
        // The window names every press it gets, whatever it lands on; a list
        // left open takes the press instead, and says it closed.
        if (!test::waitUntil([&] { return logCount(pressed) > presses || popupsHidden() > closed; }, actionDeadlineMs)
            || logCount(pressed) <= presses) {
            // A list left open took the press (and closed): let go, close what may be open.
            test::releaseAway(display(), away);
            key(QStringLiteral("Escape"));
            return false;
        }
        if (lastLogged(pressed) == wanted) {
            test::releaseHere(display());
            return true;
        }
        test::releaseAway(display(), away);
        // A list or menu opens on the press itself; Escape closes it.
        if (popupsShown() > opened)
            test::waitUntil([&] {
                if (popupsHidden() - closed >= popupsShown() - opened)
                    return true;
                focus(window);
                key(QStringLiteral("Escape"));
                return test::waitUntil([&] { return popupsHidden() - closed >= popupsShown() - opened; }, perClickMs);
            }, actionDeadlineMs);
        return false;
    }

    // Down (or, for a negative `step`, up) the column `x` of the window, from
    // `fromY` to `toY`, until a press lands on `wanted`, which is clicked.
    // The y that did, none when no press did.
    std::optional<int> clickDownUntilOn(const QString& window, int x, int fromY, int toY, int step, const QString& wanted)
    {
        for (int y = fromY; step > 0 ? y <= toY : y >= toY; y += step)
            if (clickIfOn(window, QPoint(x, y), wanted))
                return y;
        return std::nullopt;
    }

    // Types `text` into the search field (Ctrl+F goes there) and waits until
    // the window has drawn its hits.
    bool search(const QString& window, const QString& text)
    {
        const QString drawn = QStringLiteral(" hits for %1 characters").arg(text.size());
        const qsizetype before = logCount(drawn);
        // Letters the keyboard lacks (the ü) get keys of their own first.
        if (!test::bindKeysFor(display(), text))
            return false;
        focus(window);
        key(QStringLiteral("ctrl+f"));
        key(QStringLiteral("ctrl+a"));
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
        return waitForMore(drawn, before);
    }

    // Searches for `text` and takes the first hit with Return; true once
    // `section` has been scrolled into view and drawn.
    bool searchAndGo(const QString& window, const QString& text, const QString& section)
    {
        const QString drawn = QStringLiteral("settings painted: section ") + section;
        const qsizetype before = logCount(drawn);
        if (!search(window, text))
            return false;
        key(QStringLiteral("Return"));
        return waitForMore(drawn, before);
    }

    bool waitForProgramEnd(int deadlineMs) { return test::waitUntil([&] { return !programRunning(); }, deadlineMs); }

    // Opens "Preferences…" and waits for the window's `line` ("made", "raised").
    bool openSettings(const QString& line)
    {
        const qsizetype before = logCount(line);
        // From the top, Up wraps to the last entries.
        return test::waitUntil([&] {
            return chooseFromMenu(QStringLiteral("Up"), {QStringLiteral("preferences")}) && waitForMore(line, before, perClickMs * 3);
        }, 2 * startDeadlineMs);
    }

    // Presses `key` until the log's last `entry` line is `wanted`; each press
    // waits for the entry it reached. The list or menu must be open.
    bool keyUntilEntry(const QString& keyName, const QString& entry, const QString& wanted, int most = 16)
    {
        for (int i = 0; i < most; ++i) {
            const qsizetype before = logCount(entry);
            key(keyName);
            if (!waitForMore(entry, before))
                return false;
            if (lastLogged(entry) == wanted)
                return true;
        }
        return false;
    }

private:
    qsizetype popupsShown()
    {
        return logCount(QStringLiteral("settings popup shown: ")) + logCount(QStringLiteral("card menu shown: "));
    }
    qsizetype popupsHidden()
    {
        return logCount(QStringLiteral("settings popup hidden: ")) + logCount(QStringLiteral("card menu hidden: "));
    }
};

// The picture at `path` shows more than a few flat colours inside `region`:
// the window had drawn that part when it was taken.
bool drawnIn(const QString& path, const QRect& region)
{
    const QImage image(path);
    if (image.isNull())
        return false;
    const QRect inside = region.intersected(image.rect());
    QSet<QRgb> colours;
    for (int y = inside.top(); y <= inside.bottom(); y += 3)
        for (int x = inside.left(); x <= inside.right(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size() > 16;
}

using test::NoKeyring;

// The card kinds whose settings another program on the account finds in
// `cloud` with sharing on, read with the key the program keeps in `home`.
QStringList sharedCards(const QString& home, const QString& cloud)
{
    const QString config = home + QStringLiteral("/config/quorvel");
    NoKeyring keyring;
    FileCloudKeyStorage file(config + QStringLiteral("/cloud-account.key"));
    FallbackCloudKeyStorage storage(keyring, file, config + QStringLiteral("/cloud-account.json"));
    CloudAccount account(storage, config + QStringLiteral("/cloud-account.lock"), false);
    if (!account.hasKey())
        return {};
    FolderCloudKeyValueStore store(account, cloud, QStringLiteral("settingstest"));
    store.synchronize();
    QStringList shared;
    for (MetricKind kind : allCases<MetricKind>()) {
        const std::optional<QByteArray> data = store.data(QStringLiteral("cardPreferences.") + rawValue(kind));
        if (data && CardPreferences::fromJson(QJsonDocument::fromJson(*data).object()).cloudSyncEnabled)
            shared.append(rawValue(kind));
    }
    return shared;
}

bool missingTools()
{
    return test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                              QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                              QStringLiteral("identify")})
        .has_value();
}

TEST(SettingsEndToEnd, PreferencesOpensOneWindowWhoseSearchLeadsToTheUpdatesSection)
{
    if (missingTools())
        GTEST_SKIP() << "a tool of the virtual desktop is not installed (scripts/install-deps.sh)";
    SettingsSession session;
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    const QString made = QStringLiteral("settings window made");
    const QString raised = QStringLiteral("settings window raised");
    ASSERT_TRUE(session.openSettings(made)) << "\"Preferences…\" opened no window: " << session.log().toStdString();
    QStringList windows;
    ASSERT_TRUE(test::waitUntil([&] { return (windows = session.settingsWindows()).size() == 1; }, actionDeadlineMs));
    const QString window = windows.first();

    // Chosen again, the same window comes forward.
    ASSERT_TRUE(session.openSettings(raised)) << session.log().toStdString();
    EXPECT_EQ(session.settingsWindows(), QStringList{window});
    EXPECT_EQ(session.logCount(made), 1);

    // The About tab, the sidebar's last: pressed down the sidebar until the press is on it.
    const QString aboutDrawn = QStringLiteral("settings painted: tab about");
    const qsizetype aboutBefore = session.logCount(aboutDrawn);
    ASSERT_TRUE(session.clickDownUntilOn(window, 100, 40, 320, 8, QStringLiteral("tab.about")))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForMore(aboutDrawn, aboutBefore)) << session.log().toStdString();
    const QString aboutShot = screenshotPath(QStringLiteral("settings-about.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, aboutShot); }, actionDeadlineMs));

    // Typed into the search field: the updates section's one row shown here
    // (its switches are left out without an update feed).
    ASSERT_TRUE(session.search(window, QStringLiteral("güncelleme"))) << session.log().toStdString();
    EXPECT_EQ(session.lastLogged(QStringLiteral("settings painted: ")), QStringLiteral("1 hits for 10 characters"));
    // Typed where the user meant: no keystroke went to the sidebar (which would pick a tab).
    EXPECT_EQ(session.logCount(QStringLiteral("settings tab: \"general\"")), 0) << session.log().toStdString();
    const QString searchShot = screenshotPath(QStringLiteral("settings-search.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, searchShot); }, actionDeadlineMs));

    // A click on the hit: the About tab, scrolled to the updates section.
    const QString hitDrawn = QStringLiteral("settings painted: section updates");
    const qsizetype hitBefore = session.logCount(hitDrawn);
    ASSERT_TRUE(session.clickDownUntilOn(window, 400, 40, 120, 6, QStringLiteral("updates.Software Updates")))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("search hit chosen: \"updates.Software Updates\""), 1, actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForMore(hitDrawn, hitBefore)) << session.log().toStdString();
    const QString hitShot = screenshotPath(QStringLiteral("settings-search-hit.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, hitShot); }, actionDeadlineMs));

    // The popover's gear (the header's last button) raises the same window.
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover);
    const qsizetype raisedBefore = session.logCount(raised);
    bool gear = false;
    // Each click is read back before the next: the next one lands only when
    // this one missed, however late a loaded machine answers.
    for (int y = 14; y <= 64 && !gear; y += 5) {
        session.reopen();
        const test::XWindow now = session.popover();
        gear = test::clickAndRead(session.display(), now.frame.topLeft() + QPoint(now.frame.width() - 26, y), QStringLiteral("popover"),
                                  [&]() -> const QString& { return session.log(); }, actionDeadlineMs)
            && session.waitForMore(raised, raisedBefore, perClickMs);
    }
    EXPECT_TRUE(gear) << "no click on the header's right end raised the window: " << session.log().toStdString();
    EXPECT_EQ(session.settingsWindows(), QStringList{window});
    EXPECT_EQ(session.logCount(made), 1);
    for (const QString& shot : {aboutShot, searchShot, hitShot})
        EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();
}

TEST(SettingsEndToEnd, TheGeneralTabReachesTheProgramAndGermanRelaunchesOneCopy)
{
    if (missingTools())
        GTEST_SKIP() << "a tool of the virtual desktop is not installed (scripts/install-deps.sh)";
    SettingsSession session;
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    const QString generalDrawn = QStringLiteral("settings painted: tab general");
    ASSERT_TRUE(session.openSettings(QStringLiteral("settings window made"))) << session.log().toStdString();
    QStringList windows;
    ASSERT_TRUE(test::waitUntil([&] { return (windows = session.settingsWindows()).size() == 1; }, actionDeadlineMs));
    const QString window = windows.first();
    // At the screen's left edge, away from the popover under the tray, which stays above it once open.
    session.xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QStringLiteral("0"), QStringLiteral("30")});
    // The General tab comes first.
    ASSERT_TRUE(session.waitForLog(generalDrawn, 1, actionDeadlineMs)) << session.log().toStdString();
    const QString generalShot = screenshotPath(QStringLiteral("settings-general.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, generalShot); }, actionDeadlineMs));

    // Launch at login: on after the first start (the program put its entry
    // into the autostart folder); the first row's switch removes the entry,
    // and a second click writes it again.
    const QString entry = session.home() + QStringLiteral("/config/autostart/quorvel.desktop");
    ASSERT_TRUE(test::waitUntil([&] { return QFileInfo::exists(entry); }, actionDeadlineMs));
    const int column = 400;
    const QString launchOff = QStringLiteral("launch at login: false");
    const QString launchOn = QStringLiteral("launch at login: true");
    const qsizetype offBefore = session.logCount(launchOff);
    const std::optional<int> launchY =
        session.clickDownUntilOn(window, column, 40, 160, 6, QStringLiteral("launchAtLogin"));
    ASSERT_TRUE(launchY) << session.log().toStdString();
    ASSERT_TRUE(session.waitForMore(launchOff, offBefore)) << session.log().toStdString();
    EXPECT_FALSE(QFileInfo::exists(entry));
    const qsizetype onBefore = session.logCount(launchOn);
    ASSERT_TRUE(test::waitUntil([&] { return session.clickIfOn(window, QPoint(column, *launchY), QStringLiteral("launchAtLogin")); },
                                actionDeadlineMs));
    ASSERT_TRUE(session.waitForMore(launchOn, onBefore)) << session.log().toStdString();
    EXPECT_TRUE(QFileInfo::exists(entry));

    // "Quick Toggles Tab" off: the popover's tab bar loses its Toggles tab at once.
    ASSERT_TRUE(session.searchAndGo(window, QStringLiteral("quick toggles tab"), QStringLiteral("modules")))
        << session.log().toStdString();
    const QString togglesOff = QStringLiteral("module \"showQuickTogglesTab\" shown: false");
    ASSERT_TRUE(session.clickDownUntilOn(window, column, 40, 200, 6, QStringLiteral("showQuickTogglesTab")))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(togglesOff, 1, actionDeadlineMs)) << session.log().toStdString();
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover);
    EXPECT_TRUE(session.waitForLog(QStringLiteral("popover panels: overview cleaner"), 1, actionDeadlineMs))
        << session.log().toStdString();
    // Taken once the overview under the tab bar has drawn its cards.
    const QString noToggles = screenshotPath(QStringLiteral("popover-no-toggles.png"));
    EXPECT_TRUE(test::waitUntil([&] {
        return session.capture(popover->id, noToggles) && drawnIn(noToggles, QRect(20, 110, 480, 540));
    }, actionDeadlineMs));

    // "Apply Graph Type to All Cards…" ▸ Battery Cell: the confirmation, and the overview's cards change.
    ASSERT_TRUE(session.searchAndGo(window, QStringLiteral("apply graph"), QStringLiteral("cardVisualization")))
        << session.log().toStdString();
    // The last section sits at the bottom of the view: up from there, the
    // theme row comes first (a press on it opens its menu, closed again), then the graph row.
    const QString graphMenu = QStringLiteral("card menu shown: graph style");
    const qsizetype graphMenus = session.logCount(graphMenu);
    const int height = session.frameOf(window).height();
    ASSERT_TRUE(session.clickDownUntilOn(window, column, height - 30, height - 300, -6, QStringLiteral("applyGraphStyle")))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForMore(graphMenu, graphMenus)) << session.log().toStdString();
    ASSERT_TRUE(session.keyUntilEntry(QStringLiteral("Down"), QStringLiteral("card menu entry: "), QStringLiteral("batteryIcon")))
        << session.log().toStdString();
    const QString confirmed = QStringLiteral("settings painted: confirmation");
    const qsizetype confirmedBefore = session.logCount(confirmed);
    session.key(QStringLiteral("Return"));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("graph style applied to all cards: \"batteryIcon\""), 1, actionDeadlineMs))
        << session.log().toStdString();
    // Taken once the confirmation line has come in (it stays three seconds).
    ASSERT_TRUE(session.waitForMore(confirmed, confirmedBefore)) << session.log().toStdString();
    const QString cardsShot = screenshotPath(QStringLiteral("settings-cards.png"));
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(window, cardsShot); }, actionDeadlineMs));
    // Settings took the focus and the popover closed: opened again, it shows the new cards.
    EXPECT_TRUE(test::waitUntil([&] {
        return session.reopen() && session.capture(session.popover().id, screenshotPath(QStringLiteral("popover-battery-cells.png")));
    }, actionDeadlineMs));

    // Deutsch from the language picker (the row under the switch): the window retranslates at once.
    ASSERT_TRUE(session.searchAndGo(window, QStringLiteral("app language"), QStringLiteral("launchAtLogin")))
        << session.log().toStdString();
    const QString languageList = QStringLiteral("settings popup shown: appLanguage");
    const qsizetype lists = session.logCount(languageList);
    const std::optional<int> languageY =
        session.clickDownUntilOn(window, column, *launchY + 25, *launchY + 120, 6, QStringLiteral("appLanguage"));
    ASSERT_TRUE(languageY) << session.log().toStdString();
    ASSERT_TRUE(session.waitForMore(languageList, lists)) << session.log().toStdString();
    ASSERT_TRUE(session.keyUntilEntry(QStringLiteral("Down"), QStringLiteral("settings popup entry: "), QStringLiteral("de")))
        << session.log().toStdString();
    const qsizetype generalBefore = session.logCount(generalDrawn);
    const QString reloadAll = session.home() + QStringLiteral("/data/group.com.quorvel.shared/widget_reload_all");
    const QByteArray reloadStamp = test::readFile(reloadAll);
    session.key(QStringLiteral("Return"));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("language chosen: \"de\""), 1, actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return session.settingsWindows(QStringLiteral("Einstellungen")).size() == 1; },
                                actionDeadlineMs));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("settings window retranslated"), 1, actionDeadlineMs));
    // By then a running widget program was asked to reload every widget, and so reads the new language.
    EXPECT_NE(test::readFile(reloadAll), reloadStamp);
    // Taken once the new forms are drawn.
    ASSERT_TRUE(session.waitForMore(generalDrawn, generalBefore)) << session.log().toStdString();
    const QString germanShot = screenshotPath(QStringLiteral("settings-general-de.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, germanShot); }, actionDeadlineMs));

    // "Neu starten" at the end of the row under the picker: this copy ends and one new copy puts its icon up.
    const int buttonX = session.frameOf(window).width() - 60;
    ASSERT_TRUE(session.clickDownUntilOn(window, buttonX, *languageY + 10, *languageY + 120, 6, QStringLiteral("relaunchNow")))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("relaunch asked in \"de\""), 1, actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_EQ(session.logCount(QStringLiteral("language chosen:")), 1) << session.log().toStdString();
    ASSERT_TRUE(session.waitForProgramEnd(actionDeadlineMs)) << "this copy did not end: " << session.log().toStdString();
    std::optional<test::XWindow> icon;
    ASSERT_TRUE(test::waitUntil([&] { return (icon = programWindow(session.display(), false)).has_value(); },
                                startDeadlineMs));
    const qint64 newCopy = session.xdotool({QStringLiteral("getwindowpid"), icon->id}).trimmed().toLongLong();
    EXPECT_GT(newCopy, 0);
    // The new copy ends with the session; it is ours, so it is ended here by its id.
    const auto endNewCopy = qScopeGuard([newCopy] {
        if (newCopy > 0)
            ::kill(static_cast<pid_t>(newCopy), SIGTERM);
    });
    QList<test::XWindow> icons;
    for (const test::XWindow& w : test::xWindows(session.display()))
        if (w.name == QStringLiteral("Quorvel") && w.frame.width() <= 64 && w.frame.height() <= 64 && w.frame.width() > 4
            && test::isViewable(session.display(), w.id))
            icons.append(w);
    EXPECT_EQ(icons.size(), 1);

    // The new copy speaks German: Ctrl+comma in its popover opens "Einstellungen".
    QStringList german;
    ASSERT_TRUE(test::waitUntil([&] {
        const std::optional<test::XWindow> opened = session.openPopover();
        if (!opened)
            return false;
        session.focus(opened->id);
        session.key(QStringLiteral("ctrl+comma"));
        return test::waitUntil([&] { return !(german = session.settingsWindows(QStringLiteral("Einstellungen"))).isEmpty(); },
                               perClickMs);
    }, startDeadlineMs)) << "the relaunched copy opened no German settings window";
    EXPECT_EQ(german.size(), 1);
    for (const QString& shot : {generalShot, noToggles, cardsShot, germanShot})
        EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();
}

// A second client of the display holding Ctrl+Alt+Left on the root window,
// with and without Caps Lock and Num Lock, as another program's shortcut would.
// A grab another client holds already (openbox switches desktops with these
// keys) is just as held: true then too.
class ForeignKeyGrab {
public:
    static constexpr uint8_t badAccess = 10;

    bool grab(const QString& display, xcb_keycode_t keycode, uint16_t modifiers)
    {
        m_connection.reset(xcb_connect(display.toLocal8Bit().constData(), nullptr));
        if (!m_connection || xcb_connection_has_error(m_connection.get()))
            return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data;
        for (uint16_t locks : {uint16_t(0), uint16_t(XCB_MOD_MASK_LOCK), uint16_t(XCB_MOD_MASK_2),
                               uint16_t(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2)}) {
            const xcb_void_cookie_t cookie =
                xcb_grab_key_checked(m_connection.get(), 1, screen->root, modifiers | locks, keycode,
                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t* error = xcb_request_check(m_connection.get(), cookie)) {
                const bool heldElsewhere = error->error_code == badAccess;
                free(error);
                if (!heldElsewhere)
                    return false;
            }
        }
        return true;
    }

private:
    struct Disconnect {
        void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
    };
    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
};

TEST(SettingsEndToEnd, PrivacyShowsWhatX11AllowsAndMediaAndKeysRecordsAndResetsTheShortcuts)
{
    if (missingTools() || test::missingTool({QStringLiteral("pipewire"), QStringLiteral("pipewire-pulse"),
                                             QStringLiteral("pactl")}))
        GTEST_SKIP() << "a tool of the virtual desktop is not installed (scripts/install-deps.sh)";
    SettingsSession session;
    std::string why;
    ASSERT_TRUE(session.startDesktop(why)) << why;
    test::PrivateSoundServer sound{QStringLiteral("quorvel_test_mic")};
    ASSERT_TRUE(sound.start(session.environment(), why)) << why;
    session.environment().insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + sound.socket());
    // Left is key code 113 in the server's standard table; Control and Mod1 (Alt).
    ForeignKeyGrab other;
    ASSERT_TRUE(other.grab(session.display(), 113, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
    ASSERT_TRUE(session.startProgram(why)) << why;
    const QString leftRefused = QStringLiteral("hot key 10 Ctrl+Alt+Left refused");
    ASSERT_TRUE(session.waitForLog(leftRefused, 1, startDeadlineMs)) << session.log().toStdString();

    ASSERT_TRUE(session.openSettings(QStringLiteral("settings window made"))) << session.log().toStdString();
    QStringList windows;
    ASSERT_TRUE(test::waitUntil([&] { return (windows = session.settingsWindows()).size() == 1; }, actionDeadlineMs));
    const QString window = windows.first();

    // Privacy: both granted on X11 with a window manager.
    const QString privacyDrawn = QStringLiteral("settings painted: permissions");
    const qsizetype privacyBefore = session.logCount(privacyDrawn);
    ASSERT_TRUE(session.clickDownUntilOn(window, 100, 40, 320, 8, QStringLiteral("tab.privacy")))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("permissions shown: accessibility granted screenRecording granted"), 1,
                                   actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForMore(privacyDrawn, privacyBefore)) << session.log().toStdString();
    const QString privacyShot = screenshotPath(QStringLiteral("settings-privacy.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, privacyShot); }, actionDeadlineMs));

    // Media & Keys: "Record" on the first row, then the new keys.
    const QString keysDrawn = QStringLiteral("settings painted: tab mediaAndShortcuts");
    const qsizetype keysBefore = session.logCount(keysDrawn);
    ASSERT_TRUE(session.clickDownUntilOn(window, 100, 40, 320, 8, QStringLiteral("tab.mediaAndShortcuts")))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForMore(keysDrawn, keysBefore)) << session.log().toStdString();
    const QString keysShot = screenshotPath(QStringLiteral("settings-keys-in-use.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, keysShot); }, actionDeadlineMs));
    const int width = session.frameOf(window).width();
    std::optional<int> recordY;
    for (int x = width - 60; x > width - 140 && !recordY; x -= 20)
        recordY = session.clickDownUntilOn(window, x, 50, 140, 5, QStringLiteral("record.micMute"));
    ASSERT_TRUE(recordY) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recorder recording"), 1, actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("hot keys paused"), 1, actionDeadlineMs));
    session.key(QStringLiteral("ctrl+alt+super+m"));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recorder took: Super+Ctrl+Alt+M"), 1, actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("hot key 1 Super+Ctrl+Alt+M bound"), 1, actionDeadlineMs));
    EXPECT_EQ(session.logCount(QStringLiteral("shortcut action: micMute")), 0) << "recording ran nothing";
    // Pressed again, from anywhere, it mutes and the badge comes up.
    ASSERT_TRUE(test::waitUntil([&] {
        session.key(QStringLiteral("ctrl+alt+super+m"));
        return session.waitForLog(QStringLiteral("shortcut action: micMute"), 1, perClickMs);
    }, actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return sound.inputMuted() == QLatin1String("yes"); }, actionDeadlineMs));
    EXPECT_TRUE(session.waitForLog(QStringLiteral("mic badge shown"), 1, actionDeadlineMs)) << session.log().toStdString();

    // "Reset All", below the nineteen rows: the form scrolled down, then down the column until a press is on it.
    const QPoint origin = session.frameOf(window).topLeft();
    session.xdotool({QStringLiteral("mousemove"), QString::number(origin.x() + 400), QString::number(origin.y() + 300)});
    for (int i = 0; i < 8; ++i)
        session.xdotool({QStringLiteral("click"), QStringLiteral("5")});
    const int height = session.frameOf(window).height();
    std::optional<int> resetY = session.clickDownUntilOn(window, 300, 40, height - 10, 6, QStringLiteral("resetAllShortcuts"));
    ASSERT_TRUE(resetY) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("settings confirmation shown: Reset all shortcuts to their defaults?"), 1,
                                   actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QStringLiteral("reset all shortcuts asked: 1 changed")));
    QStringList asks;
    ASSERT_TRUE(test::waitUntil([&] {
        return (asks = session.settingsWindows(QStringLiteral("Reset all shortcuts to their defaults\\?"))).size() == 1;
    }, actionDeadlineMs));
    const QString askShot = screenshotPath(QStringLiteral("settings-keys-reset-ask.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(asks.first(), askShot); }, actionDeadlineMs));
    const QString bound = QStringLiteral(" bound\n");
    const QString refused = QStringLiteral(" refused\n");
    const QString micDefault = QStringLiteral("hot key 1 Ctrl+Alt+M bound");
    const qsizetype answersBefore = session.logCount(bound) + session.logCount(refused);
    const qsizetype micBefore = session.logCount(micDefault);
    const qsizetype refusedBefore = session.logCount(leftRefused);
    ASSERT_TRUE(test::waitUntil([&] {
        session.focus(asks.first());
        session.key(QStringLiteral("alt+r"));
        return session.waitForLog(QStringLiteral("reset all shortcuts done"), 1, perClickMs);
    }, actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(session.waitForMore(micDefault, micBefore)) << session.log().toStdString();
    // All nineteen asked for again (the microphone's perhaps twice: by its feature, then in the batch);
    // openbox keeps its own desktop keys (Ctrl+Alt and the arrows). Each answer is a line of its own.
    EXPECT_TRUE(test::waitUntil([&] { return session.logCount(bound) + session.logCount(refused) - answersBefore >= 19; },
                                actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return session.logCount(leftRefused) - refusedBefore >= 1; }, actionDeadlineMs));
    EXPECT_EQ(session.logCount(leftRefused) - refusedBefore, 1) << "the other client still holds it";

    for (const QString& shot : {privacyShot, keysShot, askShot})
        EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();
}

TEST(SettingsEndToEnd, TheAlertsAndRemoteSyncTabsReachTheProgram)
{
    if (missingTools())
        GTEST_SKIP() << "a tool of the virtual desktop is not installed (scripts/install-deps.sh)";
    SettingsSession session;
    const QString cloud = session.home() + QStringLiteral("/cloud");
    session.environment().insert(QStringLiteral("QUORVEL_CLOUD_DIR"), cloud);
    // A damaged account key: this computer holds no key until it is paired again.
    const QString config = session.home() + QStringLiteral("/config/quorvel");
    const QString keyFile = config + QStringLiteral("/cloud-account.key");
    ASSERT_TRUE(QDir().mkpath(config));
    QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::writeFile(keyFile, "not a key\n");
    QFile::setPermissions(keyFile, QFile::ReadOwner | QFile::WriteOwner);
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    const QString made = QStringLiteral("settings window made");
    // Opened, then moved to the screen's top left and made tall enough for the Alerts tab's notice.
    const auto openWindow = [&]() -> QString {
        const qsizetype before = session.logCount(made);
        if (!session.openSettings(made) || session.logCount(made) <= before)
            return {};
        QStringList windows;
        if (!test::waitUntil([&] { return (windows = session.settingsWindows()).size() == 1; }, actionDeadlineMs))
            return {};
        session.xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), windows.first(), QStringLiteral("740"),
                         QStringLiteral("790")});
        session.xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), windows.first(), QStringLiteral("0"),
                         QStringLiteral("0")});
        return windows.first();
    };
    const auto showTab = [&](const QString& window, const QString& tab) {
        const QString drawn = QStringLiteral("settings painted: tab ") + tab;
        const qsizetype before = session.logCount(drawn);
        return session.clickDownUntilOn(window, 100, 40, 320, 8, QStringLiteral("tab.") + tab).has_value()
               && session.waitForMore(drawn, before);
    };
    QString window = openWindow();
    ASSERT_FALSE(window.isEmpty()) << session.log().toStdString();

    // No notification server on the bus: the Alerts tab says the alerts that are on stay silent.
    ASSERT_TRUE(showTab(window, QStringLiteral("alerts"))) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("notifications blocked notice shown: true"), 1, actionDeadlineMs))
        << session.log().toStdString();
    const QString alertsShot = screenshotPath(QStringLiteral("settings-alerts.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, alertsShot); }, actionDeadlineMs));

    // Remote & Sync: the port the running server listens on, and card sync without a key.
    const QString portLine = QStringLiteral("remote host service: Port ");
    const qsizetype portsBefore = session.logCount(portLine);
    ASSERT_TRUE(showTab(window, QStringLiteral("remoteAndSync"))) << session.log().toStdString();
    ASSERT_TRUE(session.waitForMore(portLine, portsBefore)) << session.log().toStdString();
    const int port = session.lastLogged(portLine).toInt();
    ASSERT_GT(port, 0) << session.log().toStdString();
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    EXPECT_TRUE(probe.waitForConnected(actionDeadlineMs)) << "nothing listens on the port shown, " << port;
    probe.abort();
    EXPECT_EQ(session.lastLogged(QStringLiteral("card sync available: ")), QStringLiteral("false"));
    const QString remoteShot = screenshotPath(QStringLiteral("settings-remote-sync.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, remoteShot); }, actionDeadlineMs));
    // Disabled: a click on the switch changes nothing.
    const qsizetype syncFlips = session.logCount(QStringLiteral("card sync: "));
    EXPECT_TRUE(session.clickDownUntilOn(window, 400, 150, 700, 6, QStringLiteral("cardSync")))
        << session.log().toStdString();
    EXPECT_EQ(session.logCount(QStringLiteral("card sync: ")), syncFlips);

    // Paired again (the damaged key gone, a new one made at the next start):
    // off and on again, every card's settings go into the sync folder.
    const qint64 pid = session.programId();
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(session.waitForProgramEnd(actionDeadlineMs));
    ASSERT_TRUE(QFile::remove(keyFile));
    ASSERT_TRUE(session.startProgram(why)) << why;
    window = openWindow();
    ASSERT_FALSE(window.isEmpty()) << session.log().toStdString();
    ASSERT_TRUE(showTab(window, QStringLiteral("remoteAndSync"))) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return session.lastLogged(QStringLiteral("card sync available: ")) == QStringLiteral("true"); },
                                actionDeadlineMs))
        << session.log().toStdString();
    const QString syncOff = QStringLiteral("card sync: false");
    const QString syncOn = QStringLiteral("card sync: true");
    const qsizetype offBefore = session.logCount(syncOff);
    const std::optional<int> syncY = session.clickDownUntilOn(window, 400, 150, 700, 6, QStringLiteral("cardSync"));
    ASSERT_TRUE(syncY) << session.log().toStdString();
    ASSERT_TRUE(session.waitForMore(syncOff, offBefore)) << session.log().toStdString();
    const qsizetype onBefore = session.logCount(syncOn);
    ASSERT_TRUE(test::waitUntil([&] { return session.clickIfOn(window, QPoint(400, *syncY), QStringLiteral("cardSync")); },
                                actionDeadlineMs));
    ASSERT_TRUE(session.waitForMore(syncOn, onBefore)) << session.log().toStdString();
    const QStringList all{QStringLiteral("cpu"), QStringLiteral("memory"), QStringLiteral("disk"), QStringLiteral("network"),
                          QStringLiteral("battery")};
    QStringList shared;
    EXPECT_TRUE(test::waitUntil([&] { return (shared = sharedCards(session.home(), cloud)) == all; }, actionDeadlineMs))
        << shared.join(QLatin1Char(' ')).toStdString();
    const QString pairedShot = screenshotPath(QStringLiteral("settings-remote-sync-paired.png"));
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(window, pairedShot); }, actionDeadlineMs));

    // This computer's account: a one-time code shown on a click, in the
    // window only; its join offer goes into the sync folder.
    const auto joinOffers = [&cloud] {
        return QDir(cloud + QStringLiteral("/pairing")).entryList({QStringLiteral("*.qoffer")}, QDir::Files);
    };
    ASSERT_TRUE(joinOffers().isEmpty());
    ASSERT_TRUE(session.clickDownUntilOn(window, 660, 150, 700, 6, QStringLiteral("showPairingCode")))
        << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return joinOffers().size() == 1; }, actionDeadlineMs));
    const QString codeShot = screenshotPath(QStringLiteral("settings-pairing-code.png"));
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(window, codeShot); }, actionDeadlineMs));
    EXPECT_FALSE(QRegularExpression(QStringLiteral("[A-Z2-7]{5}-[A-Z2-7]{5}-[A-Z2-7]{5}")).match(session.log()).hasMatch())
        << "the pairing code was logged";
    for (const QString& shot : {alertsShot, remoteShot, pairedShot, codeShot})
        EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();
}

} // namespace
} // namespace quorvel
