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
// index where neither indexer's tool is installed. Plug-ins: the user's LV2
// bundle goes to the home's Trash after a question naming it. Permissions:
// a revoke asks, then a stand-in permission store no longer holds the grant.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/CleanerEndToEnd.h"
#include "tests/support/FakePermissionStore.h"
#include "tests/support/ThreadedServices.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::findWholeWord;
using test::findWord;
using test::readWords;
using test::screenshotPath;
using test::Word;

using test::perClickMs;
using test::questionWindow;
using test::readDeadlineMs;

// The program in a tray session with a fake home and a bus of the test's
// own for the session and the system, opened at its Cleaner tab.
class ToolsSession {
public:
    // `name` keeps this run's pictures apart from those of the runs beside it.
    explicit ToolsSession(const QString& name) : m_name(name), m_tray(m_fake.home())
    {
        m_tray.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_services.bus.address());
        m_tray.environment().insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_services.bus.address());
    }

    test::FakeHome& fake() { return m_fake; }
    // Stand-in services on the program's buses, answering on a thread of their own.
    test::ThreadedServices& services() { return m_services; }
    QString display() const { return m_tray.display(); }
    const QString& log() { return m_tray.log(); }

    // The desktop, the program (as another user when the test runs as
    // root), the popover and its Cleaner tab; false with `why` set.
    bool start(std::string& why)
    {
        if (m_services.bus.address().isEmpty())
            return (why = "no private bus"), false;
        QString program = QStringLiteral(QUORVEL_APP_PROGRAM);
        QStringList arguments;
        if (::geteuid() == 0) {
            ::chmod(QFile::encodeName(m_fake.root()).constData(), 0755);
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("-h"),
                                                        QStringLiteral("%1:%1").arg(test::cleanerSessionUser), m_fake.home()});
            arguments = test::asCleanerSessionUser(program);
            program = QStringLiteral("setpriv");
        }
        if (!m_tray.startDesktop(why) || !m_tray.startProgram(why, program, arguments))
            return false;
        if (!m_tray.openPopover())
            return (why = "no popover: " + log().toStdString()), false;
        std::optional<Word> cleanerTab;
        if (!showing([&](const QList<Word>& words) {
                for (const Word& w : test::findWords(words, QStringLiteral("Cleaner")))
                    if (w.box.center().y() < 120)
                        cleanerTab = w;
                return cleanerTab.has_value();
            }))
            return (why = "no Cleaner tab in the tab bar"), false;
        if (!clickUntilLogged(at(*cleanerTab), QStringLiteral("section shown: System")))
            return (why = "the Cleaner tab did not open: " + log().toStdString()), false;
        return true;
    }

    // Reads the popover until `found` holds for its words.
    bool showing(const std::function<bool(const QList<Word>&)>& found)
    {
        return test::waitUntil([&] {
            if (!m_tray.reopen() || !m_tray.capture(m_tray.popover().id, shotPath()))
                return false;
            return found(readWords(shotPath()));
        }, readDeadlineMs);
    }
    // The word's centre on the screen.
    QPoint at(const Word& word) { return m_tray.popover().frame.topLeft() + word.box.center(); }
    QRect popoverFrame() { return m_tray.popover().frame; }

    // Clicks at `where` (a screen point) until the log holds `line` once more than before.
    bool clickUntilLogged(QPoint where, const QString& line)
    {
        const qsizetype before = m_tray.logCount(line);
        return clickUntil([&] { return where; }, [&] { return m_tray.logCount(line) > before; });
    }
    // Clicks at `where()` on the popover until `done()`, each click read back
    // before the next (TraySession::clickOnPopoverUntil).
    template <typename Where, typename Done>
    bool clickUntil(Where where, Done done)
    {
        return m_tray.clickOnPopoverUntil(where, done);
    }
    // Clicks once at `where` on the popover and waits until the program has
    // handled it; then `done()` is given a little while.
    template <typename Done>
    bool clickOnce(QPoint where, Done done)
    {
        m_tray.reopen();
        return test::clickAndRead(display(), where, QStringLiteral("popover"), [this]() -> const QString& { return log(); },
                                  test::actionDeadlineMs)
            && test::waitUntil(done, perClickMs);
    }
    bool waitForLog(const QString& line) { return m_tray.waitForLog(line, 1, test::actionDeadlineMs); }

    // The "System & Security" category, then the tile in `row` and `column`
    // of its grid (Startup, Maintenance, Tweaks, Privacy / Permissions,
    // Shredder, Extensions). The grey labels of some tiles read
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

    QString questionShotPath() const { return screenshotPath(QStringLiteral("cleaner-tools-e2e-%1-question.png").arg(m_name)); }

    void keepShot(const QString& name)
    {
        QFile::remove(screenshotPath(name));
        QFile::copy(shotPath(), screenshotPath(name));
    }

private:
    QString shotPath() const { return screenshotPath(QStringLiteral("cleaner-tools-e2e-%1.png").arg(m_name)); }

    QString m_name;
    test::ThreadedServices m_services;
    test::FakeHome m_fake;
    // Declared last: the program ends before its home and bus go.
    test::TraySession m_tray;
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
        // Each click is read back before the next: a late start is never taken for a miss.
        if (session.clickOnce(QPoint(frame.x() + frame.width() - 65, frame.y() + title->box.center().y() + offsets[attempt % 3]),
                              [&] { return session.log().count(started) > before; }))
            return true;
    }
    return false;
}

// Confirms the question up now on its button reading `label`
// (test::answerQuestion); true when the program took it as confirmed.
bool confirmQuestion(ToolsSession& session, const QString& label)
{
    std::optional<test::XWindow> question;
    if (!test::waitUntil([&] { return (question = questionWindow(session.display())).has_value(); }, test::actionDeadlineMs))
        return false;
    // Kept for a person to look at.
    test::runXTool(session.display(), QStringLiteral("import"), {QStringLiteral("-window"), question->id, session.questionShotPath()});
    return test::answerQuestion(session.display(), *question, true, [&]() -> const QString& { return session.log(); }, label);
}

TEST(CleanerMaintenanceEndToEnd, TheFontCachesAreRebuiltForRealAndAMissingServiceSaysSo)
{
    if (const auto missing = missingSessionTool())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    if (QStandardPaths::findExecutable(QStringLiteral("fc-cache")).isEmpty())
        GTEST_SKIP() << "fc-cache is not installed (scripts/install-deps.sh)";
    ToolsSession session(QStringLiteral("maintenance"));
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

// Plug-ins: the user's LV2 bundle is listed; its Trash button asks, naming
// it, and the confirmed bundle is in the home's Trash.
TEST(CleanerPluginsEndToEnd, TheUsersBundleGoesToTheHomesTrashAfterTheQuestion)
{
    if (const auto missing = missingSessionTool())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    ToolsSession session(QStringLiteral("plugins"));
    session.fake().write(QStringLiteral(".lv2/Fixture.lv2/manifest.ttl"), QByteArray(3000, 'm'));
    session.fake().write(QStringLiteral(".lv2/Fixture.lv2/fixture.so"), QByteArray(90000, 's'));
    const QString bundle = session.fake().path(QStringLiteral(".lv2/Fixture.lv2"));
    const QString trashed = session.fake().home() + QStringLiteral("/data/Trash/files/Fixture.lv2");
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    ASSERT_TRUE(session.openSection(1, 2, QStringLiteral("Extensions"), why)) << why;
    ASSERT_TRUE(session.waitForLog(QStringLiteral("plug-in scan finished:"))) << session.log().toStdString();

    std::optional<Word> name;
    ASSERT_TRUE(session.showing([&](const QList<Word>& words) { return (name = findWholeWord(words, QStringLiteral("Fixture"))).has_value(); }))
        << "the bundle is not listed: " << session.log().toStdString();
    session.keepShot(QStringLiteral("cleaner-plugins.png"));
    // The Trash button ends the row, level with the name and its folder line.
    const QRect frame = session.popoverFrame();
    int attempt = 0;
    const QString asked = QStringLiteral("asking: Move \u201cFixture\u201d to the Trash?");
    const qsizetype before = session.log().count(asked);
    ASSERT_TRUE(session.clickUntil([&] {
        const int xs[] = {44, 38, 52};
        const int tried = attempt++;
        return QPoint(frame.x() + frame.width() - xs[tried % 3], frame.y() + name->box.center().y() + 6 + (tried / 3) * 4);
    }, [&] { return session.log().count(asked) > before; }))
        << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QLatin1String("goes to the Trash"))) << session.log().toStdString();
    ASSERT_TRUE(confirmQuestion(session, QStringLiteral("Move"))) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("plug-in removal: Fixture |"))) << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QLatin1String("plug-in removal: Fixture | moved to the Trash"))) << session.log().toStdString();
    EXPECT_FALSE(QFileInfo::exists(bundle));
    EXPECT_TRUE(QFileInfo(trashed).isDir()) << "not in the home's Trash";
}

// The permission audit: a stand-in permission store on the program's
// private session bus holds Cheese's camera grant; the granted chip asks,
// naming the application and the permission, and after Revoke the store no
// longer holds the grant.
TEST(CleanerPermissionsEndToEnd, ARevokeAsksThenTheStoreNoLongerHoldsTheGrant)
{
    if (const auto missing = missingSessionTool())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    ToolsSession session(QStringLiteral("permissions"));
    // The portal's permission store: Cheese may use the camera.
    auto* store = session.services().add(QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"),
                                         new test::FakePermissionStore);
    store->tables[QStringLiteral("devices")][QStringLiteral("camera")][QStringLiteral("org.gnome.Cheese")]
        = QStringList{QStringLiteral("yes")};
    ASSERT_TRUE(session.services().own(QStringLiteral("org.freedesktop.impl.portal.PermissionStore")));
    const auto storeHoldsCamera = [store] {
        QMutexLocker lock(&store->mutex);
        return store->tables.value(QStringLiteral("devices")).value(QStringLiteral("camera")).contains(
            QStringLiteral("org.gnome.Cheese"));
    };
    ASSERT_TRUE(storeHoldsCamera());

    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    ASSERT_TRUE(session.openSection(1, 0, QStringLiteral("Permissions"), why)) << why;
    ASSERT_TRUE(session.waitForLog(QStringLiteral("permission audit finished: 1 apps"))) << session.log().toStdString();

    std::optional<Word> name;
    ASSERT_TRUE(session.showing([&](const QList<Word>& words) { return (name = findWholeWord(words, QStringLiteral("Cheese"))).has_value(); }))
        << "Cheese is not listed: " << session.log().toStdString();
    session.keepShot(QStringLiteral("cleaner-permissions.png"));
    // The camera chip ends the row, level with the name and its "Not installed" line.
    const QRect frame = session.popoverFrame();
    int attempt = 0;
    const QString asked = QStringLiteral("asking: Revoke Camera for Cheese?");
    const qsizetype before = session.log().count(asked);
    ASSERT_TRUE(session.clickUntil([&] {
        const int xs[] = {43, 37, 49};
        const int tried = attempt++;
        return QPoint(frame.x() + frame.width() - xs[tried % 3], frame.y() + name->box.center().y() + 6 + (tried / 3) * 4);
    }, [&] { return session.log().count(asked) > before; }))
        << session.log().toStdString();
    ASSERT_TRUE(confirmQuestion(session, QStringLiteral("Revoke"))) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("permission revoke: org.gnome.Cheese camera"))) << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QLatin1String("permission revoke: org.gnome.Cheese camera done"))) << session.log().toStdString();
    EXPECT_FALSE(storeHoldsCamera()) << "the store still holds the camera grant";
}

} // namespace
} // namespace quorvel
