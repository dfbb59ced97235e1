// The settings window in the real program, on a virtual display with a tray
// host (trayer under openbox), driven by xdotool as a user drives it: the
// tray menu's "Preferences…" opens one window (chosen again, it raises the
// same one), the About tab is shown, "güncelleme" typed into the search
// lists the updates section and Return takes the user there; the popover's
// gear brings the same window forward. The pictures are kept in the build
// folder's screenshots. Every wait polls for what the program's log says.
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace quorvel {
namespace {

using test::programWindow;
using test::screenshotPath;

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;
constexpr int perClickMs = 8000;

class SettingsSession : public test::TraySession {
public:
    // The viewable windows titled "Settings" (or `title`).
    QStringList settingsWindows(const QString& title = QStringLiteral("Settings"))
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QLatin1Char('^') + title + QLatin1Char('$')})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Clicks down a column of the window from `fromY` to `toY` (window
    // coordinates) until the log shows `line` once more: where a row sits
    // depends on the fonts, and a click between rows does nothing. The y
    // that worked, none when no click did.
    std::optional<int> clickDownUntil(const QString& window, int x, int fromY, int toY, const QString& line)
    {
        const qsizetype before = logCount(line);
        for (int y = fromY; y <= toY; y += 6) {
            focus(window);
            test::clickAt(display(), frameOf(window).topLeft() + QPoint(x, y));
            if (waitForLog(line, before + 1, 1500))
                return y;
        }
        return std::nullopt;
    }

    // Types `text` into the search field and takes the first hit with Return.
    bool searchAndGo(const QString& window, const QString& text, const QString& revealed)
    {
        const qsizetype before = logCount(revealed);
        focus(window);
        key(QStringLiteral("ctrl+f"));
        key(QStringLiteral("ctrl+a"));
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
        key(QStringLiteral("Return"));
        return waitForLog(revealed, before + 1, 8000);
    }

    bool waitForProgramEnd(int deadlineMs) { return test::waitUntil([&] { return !programRunning(); }, deadlineMs); }

    // The entry the menu's keys reached last, as the log names it.
    QString lastMenuEntry()
    {
        const QString any = QStringLiteral("menu entry: ");
        const QString& text = log();
        const qsizetype at = text.lastIndexOf(any);
        if (at < 0)
            return {};
        const qsizetype end = text.indexOf(QLatin1Char('\n'), at);
        return text.mid(at + any.size(), end < 0 ? -1 : end - at - any.size()).trimmed();
    }

    // Right-click on the icon, then the keys walk the menu to "Preferences…"
    // (each key waits until the log names the entry it reached: on a loaded
    // machine the log comes late) and Return chooses it; else Escape closes
    // the menu again.
    bool choosePreferences()
    {
        const QString any = QStringLiteral("menu entry: ");
        const QString wanted = QStringLiteral("\"preferences\"");
        const QPoint icon = iconCentre();
        xdotool({QStringLiteral("mousemove"), QString::number(icon.x()), QString::number(icon.y()), QStringLiteral("click"),
                 QStringLiteral("3")});
        // From the top, Up wraps to the last entries; keys sent before the menu is up are lost.
        bool reached = false;
        for (int step = 0; step < 12 && !reached; ++step) {
            const qsizetype entries = logCount(any);
            key(QStringLiteral("Up"));
            if (waitForLog(any, entries + 1, 3000))
                reached = lastMenuEntry() == wanted;
        }
        if (!reached) {
            for (int i = 0; i < 3; ++i)
                key(QStringLiteral("Escape"));
            return false;
        }
        key(QStringLiteral("Return"));
        return true;
    }
};

TEST(SettingsEndToEnd, PreferencesOpensOneWindowWhoseSearchLeadsToTheUpdatesSection)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    SettingsSession session;
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    const QString made = QStringLiteral("settings window made");
    const QString raised = QStringLiteral("settings window raised");
    ASSERT_TRUE(test::waitUntil([&] {
        return session.choosePreferences() && session.waitForLog(made, 1, 10000);
    }, startDeadlineMs)) << "\"Preferences…\" opened no window: " << session.log().toStdString();
    QStringList windows;
    ASSERT_TRUE(test::waitUntil([&] { return (windows = session.settingsWindows()).size() == 1; }, actionDeadlineMs));
    const QString window = windows.first();

    // Chosen again, the same window comes forward.
    ASSERT_TRUE(test::waitUntil([&] {
        return session.choosePreferences() && session.waitForLog(raised, 1, 10000);
    }, startDeadlineMs)) << session.log().toStdString();
    EXPECT_EQ(session.settingsWindows(), QStringList{window});
    EXPECT_EQ(session.logCount(made), 1);

    // The About tab: the keys move from the search field into the sidebar and to its last tab.
    const QString about = QStringLiteral("settings tab: \"about\"");
    ASSERT_TRUE(test::waitUntil([&] {
        session.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        session.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        session.key(QStringLiteral("Tab"));
        session.key(QStringLiteral("End"));
        return session.waitForLog(about, 1, 3000);
    }, actionDeadlineMs)) << session.log().toStdString();
    const QString aboutShot = screenshotPath(QStringLiteral("settings-about.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, aboutShot); }, actionDeadlineMs));

    // Typed into the search field (Ctrl+F goes there): the updates section's three settings.
    const QString hits = QStringLiteral("settings search hits: 3 for");
    ASSERT_TRUE(test::waitUntil([&] {
        session.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        session.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        session.key(QStringLiteral("ctrl+f"));
        session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("güncelleme")});
        return session.waitForLog(hits, 1, 5000);
    }, 2 * actionDeadlineMs)) << session.log().toStdString();
    // Typed where the user meant: no keystroke went to the sidebar (which would pick a tab).
    EXPECT_EQ(session.logCount(QStringLiteral("settings tab: \"general\"")), 0) << session.log().toStdString();
    const QString searchShot = screenshotPath(QStringLiteral("settings-search.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, searchShot); }, actionDeadlineMs));

    // Return takes the first hit: the About tab, scrolled to the updates section.
    session.key(QStringLiteral("Return"));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("search hit chosen: \"updates.Software Updates\""), 1, actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("section revealed: \"updates\""), 1, actionDeadlineMs));
    const QString hitShot = screenshotPath(QStringLiteral("settings-search-hit.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, hitShot); }, actionDeadlineMs));

    // The popover's gear (the header's last button) raises the same window.
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover);
    const qsizetype raisedBefore = session.logCount(raised);
    bool gear = false;
    for (int y = 14; y <= 64 && !gear; y += 5) {
        test::clickAt(session.display(), popover->frame.topLeft() + QPoint(popover->frame.width() - 26, y));
        gear = session.waitForLog(raised, raisedBefore + 1, 3000);
    }
    EXPECT_TRUE(gear) << "no click on the header's right end raised the window: " << session.log().toStdString();
    EXPECT_EQ(session.settingsWindows(), QStringList{window});
    EXPECT_EQ(session.logCount(made), 1);
    for (const QString& shot : {aboutShot, searchShot, hitShot})
        EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();
}

TEST(SettingsEndToEnd, TheGeneralTabReachesTheProgramAndGermanRelaunchesOneCopy)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    SettingsSession session;
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    ASSERT_TRUE(test::waitUntil([&] {
        return session.choosePreferences() && session.waitForLog(QStringLiteral("settings window made"), 1, 10000);
    }, startDeadlineMs)) << session.log().toStdString();
    QStringList windows;
    ASSERT_TRUE(test::waitUntil([&] { return (windows = session.settingsWindows()).size() == 1; }, actionDeadlineMs));
    const QString window = windows.first();
    // At the screen's left edge, away from the popover under the tray, which stays above it once open.
    session.xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QStringLiteral("0"), QStringLiteral("30")});
    // The General tab comes first.
    const QString generalShot = screenshotPath(QStringLiteral("settings-general.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, generalShot); }, actionDeadlineMs));

    // Launch at login: the first row of the form writes the autostart entry, and a second click removes it.
    const QString entry = session.home() + QStringLiteral("/config/autostart/quorvel.desktop");
    const int column = 400;
    const std::optional<int> launchY =
        session.clickDownUntil(window, column, 40, 160, QStringLiteral("launch at login: true"));
    ASSERT_TRUE(launchY) << session.log().toStdString();
    EXPECT_TRUE(QFileInfo::exists(entry));
    ASSERT_TRUE(session.clickDownUntil(window, column, *launchY, *launchY, QStringLiteral("launch at login: false")));
    EXPECT_FALSE(QFileInfo::exists(entry));

    // "Quick Toggles Tab" off: the popover's tab bar loses its Toggles tab at once.
    ASSERT_TRUE(session.searchAndGo(window, QStringLiteral("quick toggles tab"), QStringLiteral("section revealed: \"modules\"")))
        << session.log().toStdString();
    ASSERT_TRUE(session.clickDownUntil(window, column, 50, 160, QStringLiteral("module \"showQuickTogglesTab\" shown: false")))
        << session.log().toStdString();
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover);
    EXPECT_TRUE(session.waitForLog(QStringLiteral("popover panels: overview cleaner"), 1, actionDeadlineMs))
        << session.log().toStdString();
    const QString noToggles = screenshotPath(QStringLiteral("popover-no-toggles.png"));
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(popover->id, noToggles); }, actionDeadlineMs));

    // "Apply Graph Type to All Cards…" ▸ Battery Cell: the confirmation, and the overview's cards change.
    ASSERT_TRUE(session.searchAndGo(window, QStringLiteral("apply graph"), QStringLiteral("section revealed: \"cardVisualization\"")))
        << session.log().toStdString();
    // The last section sits at the bottom of the view: up from there, the
    // theme row comes first (its menu is closed again), then the graph row.
    bool graphMenu = false;
    {
        const QString graph = QStringLiteral("card menu shown: graph style");
        const QString theme = QStringLiteral("card menu shown: colour theme");
        const int height = session.frameOf(window).height();
        for (int y = height - 30; y > height - 300 && !graphMenu; y -= 6) {
            const qsizetype graphs = session.logCount(graph);
            const qsizetype themes = session.logCount(theme);
            session.focus(window);
            test::clickAt(session.display(), session.frameOf(window).topLeft() + QPoint(column, y));
            test::waitUntil([&] { return session.logCount(graph) > graphs || session.logCount(theme) > themes; }, 1500);
            graphMenu = session.logCount(graph) > graphs;
            if (!graphMenu && session.logCount(theme) > themes)
                session.key(QStringLiteral("Escape"));
        }
    }
    ASSERT_TRUE(graphMenu) << session.log().toStdString();
    session.key(QStringLiteral("Down"));
    session.key(QStringLiteral("Down"));
    session.key(QStringLiteral("Return"));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("graph style applied to all cards: \"batteryIcon\""), 1, actionDeadlineMs))
        << session.log().toStdString();
    const QString cardsShot = screenshotPath(QStringLiteral("settings-cards.png"));
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(window, cardsShot); }, actionDeadlineMs));
    // The popover stays open while the settings window is shown (it holds the dismissal guard).
    EXPECT_TRUE(test::waitUntil([&] {
        return session.capture(popover->id, screenshotPath(QStringLiteral("popover-battery-cells.png")));
    }, actionDeadlineMs));

    // Deutsch from the language picker (the row under the switch): the window retranslates at once.
    ASSERT_TRUE(session.searchAndGo(window, QStringLiteral("app language"), QStringLiteral("section revealed: \"launchAtLogin\"")))
        << session.log().toStdString();
    const std::optional<int> languageY =
        session.clickDownUntil(window, column, *launchY + 25, *launchY + 120, QStringLiteral("settings popup shown: appLanguage"));
    ASSERT_TRUE(languageY) << session.log().toStdString();
    // System Default, then English, Türkçe, Українська, 日本語, Deutsch (the divider is skipped).
    for (int i = 0; i < 5; ++i)
        session.key(QStringLiteral("Down"));
    session.key(QStringLiteral("Return"));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("language chosen: \"de\""), 1, actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return session.settingsWindows(QStringLiteral("Einstellungen")).size() == 1; },
                                actionDeadlineMs));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("settings window retranslated"), 1, actionDeadlineMs));
    // The title changes before the new forms are painted: the first picture
    // may still show the old texts, the one after it does not.
    const QString germanShot = screenshotPath(QStringLiteral("settings-general-de.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, germanShot); }, actionDeadlineMs));
    ASSERT_TRUE(test::waitUntil([&] { return session.capture(window, germanShot); }, actionDeadlineMs));

    // "Neu starten" at the end of the row under the picker: this copy ends and one new copy puts its icon up.
    // The whole picker row opens its list: a click that did is undone with Escape.
    bool relaunched = false;
    {
        const QString asked = QStringLiteral("relaunch asked in \"de\"");
        const QString popup = QStringLiteral("settings popup shown: appLanguage");
        const int buttonX = session.frameOf(window).width() - 60;
        for (int y = *languageY + 10; y < *languageY + 120 && !relaunched; y += 6) {
            const qsizetype asks = session.logCount(asked);
            const qsizetype popups = session.logCount(popup);
            session.focus(window);
            test::clickAt(session.display(), session.frameOf(window).topLeft() + QPoint(buttonX, y));
            test::waitUntil([&] { return session.logCount(asked) > asks || session.logCount(popup) > popups; }, 1500);
            relaunched = session.logCount(asked) > asks;
            if (!relaunched && session.logCount(popup) > popups)
                session.key(QStringLiteral("Escape"));
        }
    }
    ASSERT_TRUE(relaunched) << session.log().toStdString();
    EXPECT_EQ(session.logCount(QStringLiteral("language chosen:")), 1) << session.log().toStdString();
    ASSERT_TRUE(session.waitForProgramEnd(actionDeadlineMs));
    std::optional<test::XWindow> icon;
    ASSERT_TRUE(test::waitUntil([&] { return (icon = programWindow(session.display(), false)).has_value(); },
                                startDeadlineMs));
    const qint64 newCopy = session.xdotool({QStringLiteral("getwindowpid"), icon->id}).trimmed().toLongLong();
    EXPECT_GT(newCopy, 0);
    QList<test::XWindow> icons;
    for (const test::XWindow& w : test::xWindows(session.display()))
        if (w.name == QStringLiteral("Quorvel") && w.frame.width() <= 64 && w.frame.height() <= 64 && w.frame.width() > 4
            && test::isViewable(session.display(), w.id))
            icons.append(w);
    EXPECT_EQ(icons.size(), 1);
    // The new copy ends with the session; it is ours, so it is ended here by its id.
    if (newCopy > 0)
        ::kill(static_cast<pid_t>(newCopy), SIGTERM);
    for (const QString& shot : {generalShot, noToggles, cardsShot, germanShot})
        EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();
}

} // namespace
} // namespace quorvel
