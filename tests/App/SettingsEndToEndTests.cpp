// The settings window in the real program, on a virtual display with a tray
// host (trayer under openbox), driven by xdotool as a user drives it: the
// tray menu's "Preferences…" opens one window (chosen again, it raises the
// same one), the About tab is shown, "güncelleme" typed into the search
// lists the updates section and Return takes the user there; the popover's
// gear brings the same window forward. The pictures are kept in the build
// folder's screenshots. Every wait polls for what the program's log says.
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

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

class SettingsSession {
public:
    const QString& display() const { return m_display.name(); }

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
    QString xdotool(const QStringList& arguments) { return test::runXTool(display(), QStringLiteral("xdotool"), arguments); }
    void key(const QString& name) { xdotool({QStringLiteral("key"), name}); }

    // The viewable windows titled "Settings".
    QStringList settingsWindows()
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QStringLiteral("^Settings$")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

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
    std::optional<test::XWindow> popover;
    ASSERT_TRUE(test::clickUntil(session.display(), [&] { return session.iconCentre(); },
                                 [&] { return (popover = programWindow(session.display(), true)).has_value(); }, perClickMs,
                                 startDeadlineMs));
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

} // namespace
} // namespace quorvel
