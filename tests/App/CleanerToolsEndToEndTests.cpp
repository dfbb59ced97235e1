// The cleaner's tool sections in the real program under a tray host on a
// virtual display of its own, with a fixture home and a private bus for the
// session and the system: the tray icon, the Cleaner tab, the "System &
// Security" category, then a section's tile, driven as a user drives them.
// What a click hit is read from the program's log; the pictures are read
// with tesseract only to find where to click.
//
// Maintenance: the font caches are rebuilt by fc-cache for real (the home's
// font cache appears) and the row says so; the DNS flush, with no resolver
// on the bus, reads "Not available on this system", as does the search
// index where neither indexer's tool is installed.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::capture;
using test::findWholeWord;
using test::findWord;
using test::readWords;
using test::screenshotPath;
using test::Word;

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;
constexpr int perClickMs = 8000;
constexpr int readDeadlineMs = 240000;
// The program runs as this user when the test runs as root.
constexpr uid_t sessionUser = 65534;

// The program in a session of its own: the display, window manager, tray,
// the private bus and a fake home, and what it logged.
class ToolsSession {
public:
    ToolsSession()
    {
        const QString home = m_fake.home();
        m_env = test::sessionEnvironment(home, m_display.name(), m_bus.address());
        m_env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus.address());
        m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.cleaner.debug=true"));
        test::withoutClipboardTrayIcon(home);
    }
    ~ToolsSession() { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), m_fake.home()}); }

    test::FakeHome& fake() { return m_fake; }
    const QString& busAddress() const { return m_bus.address(); }
    QString display() const { return m_display.name(); }

    // Starts the window manager, the tray and the program, opens the popover
    // and its Cleaner tab; false with `why` set when something did not come.
    bool start(std::string& why)
    {
        if (m_display.name().isEmpty() || m_bus.address().isEmpty()) {
            why = "no virtual display or no private bus";
            return false;
        }
        QString program = QStringLiteral(QUORVEL_APP_PROGRAM);
        QStringList arguments;
        if (::geteuid() == 0) {
            ::chmod(QFile::encodeName(m_fake.root()).constData(), 0755);
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("-h"),
                                                        QStringLiteral("%1:%1").arg(sessionUser), m_fake.home()});
            arguments = {QStringLiteral("--reuid=%1").arg(sessionUser), QStringLiteral("--regid=%1").arg(sessionUser),
                         QStringLiteral("--clear-groups"), program};
            program = QStringLiteral("setpriv");
        }
        const QString ready = m_fake.root() + QStringLiteral("/window-manager-ready");
        if (!test::startWindowManager(m_windowManager, m_env, ready)
            || !test::waitUntil([&] { return test::windowManagerIsReady(ready); }, startDeadlineMs)) {
            why = "no window manager";
            return false;
        }
        if (!m_tray.start(QStringLiteral("trayer"), test::trayerArguments(), m_env)
            || !test::waitUntil([&] { return test::runXTool(display(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                                             .contains(QLatin1String("\"panel\"")); },
                                startDeadlineMs)) {
            why = "no tray";
            return false;
        }
        if (!m_program.start(program, arguments, m_env)
            || !test::waitUntil([&] { return (m_icon = test::programWindow(display(), false)).has_value(); }, startDeadlineMs)) {
            why = "no tray icon: " + m_program.output().toStdString();
            return false;
        }
        if (!test::clickUntil(display(), [&] { return iconCentre(); },
                              [&] { return (m_popover = test::programWindow(display(), true)).has_value(); }, perClickMs,
                              startDeadlineMs)) {
            why = "no popover: " + log().toStdString();
            return false;
        }
        std::optional<Word> cleanerTab;
        if (!showing([&](const QList<Word>& words) {
                for (const Word& w : test::findWords(words, QStringLiteral("Cleaner")))
                    if (w.box.center().y() < 120)
                        cleanerTab = w;
                return cleanerTab.has_value();
            })) {
            why = "no Cleaner tab in the tab bar";
            return false;
        }
        if (!clickUntilLogged(at(*cleanerTab), QStringLiteral("section shown: System"))) {
            why = "the Cleaner tab did not open: " + log().toStdString();
            return false;
        }
        return true;
    }

    // Everything the program logged so far (read only while events are handled).
    const QString& log()
    {
        QCoreApplication::processEvents();
        m_log += m_program.output();
        return m_log;
    }

    // Reads the popover until `found` holds for its words.
    bool showing(const std::function<bool(const QList<Word>&)>& found)
    {
        return test::waitUntil([&] {
            reopen();
            if (!capture(display(), m_popover->id, shotPath()))
                return false;
            return found(readWords(shotPath()));
        }, readDeadlineMs);
    }
    // The word's centre on the screen.
    QPoint at(const Word& word) const { return m_popover->frame.topLeft() + word.box.center(); }
    QRect popoverFrame() const { return m_popover->frame; }

    // Clicks at `where` (a screen point) until the log holds `line` once more than before.
    bool clickUntilLogged(QPoint where, const QString& line)
    {
        const qsizetype before = log().count(line);
        return test::clickUntil(display(), [&] { reopen(); return where; }, [&] { return log().count(line) > before; },
                                perClickMs, actionDeadlineMs);
    }
    bool waitForLog(const QString& line)
    {
        return test::waitUntil([&] { return log().contains(line); }, actionDeadlineMs);
    }

    // The "System & Security" category, then the tile in `row` and `column`
    // of its grid (Startup, Maintenance, Tweaks, Privacy / Permissions,
    // Shredder, iCloud, Extensions). The grey labels of some tiles read
    // badly, so the grid is found by the Tweaks and Privacy labels, and the
    // log says which section the click opened.
    bool openSection(int row, int column, const QString& rawValue, std::string& why)
    {
        if (!log().contains(QLatin1String("section shown: Startup"))) {
            std::optional<Word> security;
            if (!showing([&](const QList<Word>& words) { return (security = findWholeWord(words, QStringLiteral("Security"))).has_value(); })
                || !clickUntilLogged(at(*security), QStringLiteral("section shown: Startup"))) {
                why = "the System & Security category did not open: " + log().toStdString();
                return false;
            }
        }
        std::optional<Word> tweaks, privacy;
        if (!showing([&](const QList<Word>& words) {
                tweaks = findWholeWord(words, QStringLiteral("Tweaks"));
                privacy = findWholeWord(words, QStringLiteral("Privacy"));
                return tweaks && privacy && privacy->box.center().x() > tweaks->box.center().x();
            })) {
            why = "the section grid was not found";
            return false;
        }
        const QPoint first = at(*tweaks);
        const int columnWidth = at(*privacy).x() - first.x();
        // Rows are as far apart as the tiles are tall plus the grid's spacing.
        const int rowHeight = 32;
        const QPoint tile(first.x() + (column - 2) * columnWidth, first.y() + row * rowHeight);
        if (!clickUntilLogged(tile, QStringLiteral("section shown: ") + rawValue)) {
            why = "the " + rawValue.toStdString() + " tile did not open: " + log().toStdString();
            return false;
        }
        return true;
    }

    void keepShot(const QString& name)
    {
        QFile::remove(screenshotPath(name));
        QFile::copy(shotPath(), screenshotPath(name));
    }

private:
    QString shotPath() const { return screenshotPath(QStringLiteral("cleaner-tools-e2e.png")); }
    QPoint iconCentre()
    {
        if (auto found = test::programWindow(display(), false))
            m_icon = found;
        return m_icon->frame.center();
    }
    void reopen()
    {
        if (!test::isViewable(display(), m_popover->id))
            test::clickUntil(display(), [&] { return iconCentre(); }, [&] { return test::isViewable(display(), m_popover->id); },
                             perClickMs, actionDeadlineMs);
    }

    test::VirtualDisplay m_display;
    test::PrivateBus m_bus;
    test::FakeHome m_fake;
    QProcessEnvironment m_env;
    test::SessionProcess m_windowManager;
    test::SessionProcess m_tray;
    test::SessionProcess m_program;
    std::optional<test::XWindow> m_icon;
    std::optional<test::XWindow> m_popover;
    QString m_log;
};

std::optional<QString> missingSessionTool()
{
    return test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"), QStringLiteral("xdotool"),
                              QStringLiteral("xwininfo"), QStringLiteral("import"), QStringLiteral("convert"),
                              QStringLiteral("tesseract"), QStringLiteral("setpriv"), QStringLiteral("dbus-daemon")});
}

// Clicks the Run button of the row titled with `titleWord`: it sits at the
// row's right end, a little below the title. The rows move as outcomes
// appear, so the title is read again before each click; the log says which
// click started the task.
bool runTask(ToolsSession& session, const QString& titleWord, const QString& rawValue)
{
    const QString started = QStringLiteral("maintenance task started: ") + rawValue;
    const qsizetype before = session.log().count(started);
    const int offsets[] = {12, 6, 16};
    for (int attempt = 0; attempt < 6; ++attempt) {
        // The title's word as written (the section card's summary names the tasks too, in lower case or above the rows).
        std::optional<Word> title;
        if (!session.showing([&](const QList<Word>& words) {
                title.reset();
                for (const Word& w : words)
                    if (w.text == titleWord && (!title || w.box.top() > title->box.top()))
                        title = w;
                return title.has_value();
            }))
            return false;
        const QRect frame = session.popoverFrame();
        test::clickAt(session.display(),
                      QPoint(frame.x() + frame.width() - 65, frame.y() + title->box.center().y() + offsets[attempt % 3]));
        if (test::waitUntil([&] { return session.log().count(started) > before; }, perClickMs))
            return true;
    }
    return false;
}

TEST(CleanerMaintenanceEndToEnd, TheFontCachesAreRebuiltForRealAndAMissingServiceSaysSo)
{
    if (const auto missing = missingSessionTool())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    if (QStandardPaths::findExecutable(QStringLiteral("fc-cache")).isEmpty())
        GTEST_SKIP() << "fc-cache is not installed (scripts/install-deps.sh)";
    ToolsSession session;
    // Fontconfig keeps the user's caches in the cache folder, or in
    // ~/.fontconfig where that folder is in use.
    const auto newestFontCache = [&] {
        QDateTime newest;
        for (const QString& folder : {QStringLiteral("/cache/fontconfig"), QStringLiteral("/.fontconfig")})
            for (const QFileInfo& file : QDir(session.fake().home() + folder).entryInfoList({QStringLiteral("*.cache-*")}, QDir::Files))
                newest = std::max(newest, file.lastModified());
        return newest;
    };
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    ASSERT_TRUE(session.openSection(0, 1, QStringLiteral("Maintenance"), why)) << why;
    // File times have a coarse grain on some file systems: a second before the run counts.
    const QDateTime beforeRun = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_FALSE(newestFontCache().isValid() && newestFontCache() >= beforeRun);

    ASSERT_TRUE(runTask(session, QStringLiteral("Font"), QStringLiteral("purgeFontCaches"))) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("maintenance task finished: purgeFontCaches")));
    EXPECT_TRUE(session.log().contains(QLatin1String("maintenance task finished: purgeFontCaches done | Font caches erased and rebuilt.")))
        << session.log().toStdString();
    EXPECT_TRUE(newestFontCache().isValid() && newestFontCache() >= beforeRun) << "fc-cache wrote no cache in the home";

    ASSERT_TRUE(runTask(session, QStringLiteral("Flush"), QStringLiteral("flushDNSCache"))) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("maintenance task finished: flushDNSCache")));
    EXPECT_TRUE(session.log().contains(
        QLatin1String("maintenance task finished: flushDNSCache unavailable | Not available on this system")))
        << session.log().toStdString();

    const bool noIndexer = QStandardPaths::findExecutable(QStringLiteral("tracker3")).isEmpty()
        && QStandardPaths::findExecutable(QStringLiteral("balooctl")).isEmpty()
        && QStandardPaths::findExecutable(QStringLiteral("balooctl6")).isEmpty();
    if (noIndexer) {
        ASSERT_TRUE(runTask(session, QStringLiteral("Reset"), QStringLiteral("resetSpotlightIndex"))) << session.log().toStdString();
        ASSERT_TRUE(session.waitForLog(QStringLiteral("maintenance task finished: resetSpotlightIndex")));
        EXPECT_TRUE(session.log().contains(
            QLatin1String("maintenance task finished: resetSpotlightIndex unavailable | Not available on this system")));
    }
    // The rows as the user reads them now: the font caches done, the others not available.
    EXPECT_TRUE(session.showing([&](const QList<Word>& words) {
        return findWord(words, QStringLiteral("rebuilt")).has_value() && findWholeWord(words, QStringLiteral("available")).has_value();
    }));
    session.keepShot(QStringLiteral("cleaner-maintenance.png"));
}

} // namespace
} // namespace quorvel
