// The real program under a tray host on a virtual display of its own, with a
// fixture home, driven by clicks and keys as a user drives it, for the
// cleaner's tool sections: an autostart entry of the fixture switched off
// (the desktop's own entries untouched), and a file shredded after SHRED is
// typed while a chosen link is refused; and for the windows the cleaner tab
// links to: the duplicate finder and the largest files. What a click hit is read in the
// program's log; words are found on screenshots with tesseract.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Cleaner/PhotoFixtures.h"
#include "tests/support/CleanerEndToEnd.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::capture;
using test::findWholeWord;
using test::findWord;
using test::findWords;
using test::readWords;
using test::screenshotPath;
using test::Word;

using test::actionDeadlineMs;
using test::perClickMs;
using test::readDeadlineMs;

// The tray session with the popover open on the Cleaner tab, and what the
// cleaner's runs need beside it: words read off the popover, clicks that
// wait for a line of the log, and the questions answered.
class CleanerSession {
public:
    explicit CleanerSession(test::FakeHome& fake) : m_fake(fake), m_session(fake.home())
    {
        m_session.environment().insert(QStringLiteral("QT_LOGGING_RULES"),
                                       QStringLiteral("quorvel.app.cleaner.debug=true;quorvel.app.storage.debug=true;"
                                                      "quorvel.app.statusitem.debug=true;quorvel.app.popover.debug=true"));
    }
    ~CleanerSession() { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), m_fake.home()}); }

    QString display() const { return m_session.display(); }
    const test::XWindow& popover() { return m_session.popover(); }
    // The program's environment, to add to before it starts.
    QProcessEnvironment& environment() { return m_session.environment(); }

    // Starts the desktop and `program` (the build's), opens the popover and
    // picks the Cleaner tab. False (with `why`) when any step failed.
    bool start(std::string& why, QString program = QStringLiteral(QUORVEL_APP_PROGRAM))
    {
        QStringList arguments;
        if (!m_session.startDesktop(why))
            return false;
        if (::geteuid() == 0) {
            ::chmod(QFile::encodeName(m_fake.root()).constData(), 0755);
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("-h"),
                                                        QStringLiteral("%1:%1").arg(test::cleanerSessionUser), m_fake.home()});
            arguments = test::asCleanerSessionUser(program);
            program = QStringLiteral("setpriv");
        }
        if (!m_session.startProgram(why, program, arguments))
            return false;
        if (!m_session.openPopover())
            return (why = "no popover"), false;
        std::optional<Word> cleaner;
        if (!showing([&] {
                for (const Word& w : findWords(m_words, QStringLiteral("Cleaner")))
                    if (w.box.center().y() < 120)
                        cleaner = w;
                return cleaner.has_value();
            }))
            return (why = "no Cleaner tab"), false;
        if (!clickUntil([&] { return at(*cleaner); }, [&] { return logNow().contains(QLatin1String("section shown: System")); }))
            return (why = "the Cleaner tab did not open: " + m_session.log().toStdString()), false;
        return true;
    }

    QString logNow() { return m_session.log(); }
    qsizetype count(const QString& line) { return m_session.logCount(line); }
    // Waits until the log holds `line` more often than `before`.
    bool logs(const QString& line, qsizetype before = 0) { return m_session.waitForLog(line, before + 1, actionDeadlineMs); }

    void reopen() { m_session.reopen(); }
    // Releases of the pointer the popover has handled so far.
    qsizetype releases() { return count(QStringLiteral("popover release handled at ")); }
    // Waits until the popover has handled a release past `before` and then
    // for `line` past `lines`, a little while: what the release did is in
    // the log by then.
    bool releaseDid(qsizetype before, const QString& line, qsizetype lines)
    {
        return test::waitUntil([&] { return releases() > before || count(line) > lines; }, actionDeadlineMs)
            && test::waitUntil([&] { return count(line) > lines; }, perClickMs);
    }
    // Clicks at `where()` on the popover (reopened first) until `done()`,
    // each click read back before the next (test::clickHandledUntil).
    template <typename Where, typename Done>
    bool clickUntil(Where where, Done done, int deadlineMs = actionDeadlineMs)
    {
        return m_session.clickOnPopoverUntil(where, done, deadlineMs);
    }
    // Reads the popover until `found` holds for the words it shows.
    bool showing(const std::function<bool()>& found)
    {
        return test::waitUntil([&] {
            reopen();
            if (!capture(display(), popover().id, m_shot))
                return false;
            m_words = readWords(m_shot);
            return found();
        }, readDeadlineMs);
    }
    const QList<Word>& words() const { return m_words; }
    const QString& shot() const { return m_shot; }
    QPoint at(const Word& word) { return popover().frame.topLeft() + word.box.center(); }
    QPoint at(QPoint inPopover) { return popover().frame.topLeft() + inPopover; }

    // Clicks the word (read anew before each click) until the log holds `line` once more.
    bool clickWord(const QString& text, const QString& line, bool whole = true)
    {
        std::optional<Word> word;
        if (!showing([&] { return (word = whole ? findWholeWord(m_words, text) : findWord(m_words, text)).has_value(); }))
            return false;
        const qsizetype before = count(line);
        return clickUntil([&] { return at(*word); }, [&] { return count(line) > before; });
    }

    // Clicks the lowest word that reads `text` exactly (its case too, the
    // punctuation around it aside) until the log holds `line` once more: the
    // section's summary above a control often names the same thing.
    bool clickLowest(const QString& text, const QString& line)
    {
        std::optional<Word> word;
        if (!showing([&] {
                word.reset();
                for (const Word& w : findWords(m_words, text)) {
                    QString bare = w.text;
                    while (!bare.isEmpty() && !bare.back().isLetterOrNumber())
                        bare.chop(1);
                    while (!bare.isEmpty() && !bare.front().isLetterOrNumber())
                        bare.remove(0, 1);
                    if (bare == text && (!word || w.box.center().y() > word->box.center().y()))
                        word = w;
                }
                return word.has_value();
            }))
            return false;
        const qsizetype before = count(line);
        return clickUntil([&] { return at(*word); }, [&] { return count(line) > before; });
    }

    // Turns the popover's wheel at its right edge, clear of the panes' own lists.
    void scrollDown(int notches) { test::scrollAt(display(), at(QPoint(popover().frame.width() - 6, 400)), notches); }

    // A window of the program's other than the tray icon and the popover:
    // a question, a file chooser, a window of its own.
    std::optional<test::XWindow> otherWindow(const std::function<bool(const test::XWindow&)>& fits = {})
    {
        const QString popoverId = popover().id;
        for (const test::XWindow& w : test::xWindows(display()))
            if (w.frame.width() > 120 && w.frame.height() > 60 && w.frame.size() != QSize(520, 680) && w.frame.width() < 1400
                && !w.name.isEmpty() && w.id != popoverId && !w.name.contains(QLatin1String("panel")) && (!fits || fits(w))
                && test::isViewable(display(), w.id))
                return w;
        return std::nullopt;
    }

    // Answers the question up now (test::answerQuestion): Escape, or the
    // confirm button, which must read `confirmLabel`. True when the program
    // logged a confirmation.
    bool answer(bool confirm, const QString& confirmLabel)
    {
        // A window of the program's own (the duplicate finder, the largest files) is no question.
        const auto asks = [](const test::XWindow& w) {
            return w.name != QLatin1String("Duplicate File Finder") && w.name != QLatin1String("Largest Files on Disk");
        };
        std::optional<test::XWindow> question;
        if (!test::waitUntil([&] { return (question = otherWindow(asks)).has_value(); }, actionDeadlineMs))
            return false;
        return test::answerQuestion(display(), *question, confirm, [this]() -> const QString& { return m_session.log(); },
                                    confirmLabel);
    }

    void keys(const QStringList& arguments) { m_session.xdotool(arguments); }
    QString xdotoolOutput(const QStringList& arguments) { return m_session.xdotool(arguments); }

private:
    test::FakeHome& m_fake;
    test::TraySession m_session;
    // One picture per test, so runs side by side never read each other's.
    QString m_shot = screenshotPath(QStringLiteral("cleaner-files-e2e-%1.png")
                                        .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())));
    QList<Word> m_words;
};

std::optional<QString> missingTools()
{
    return test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"), QStringLiteral("xdotool"),
                              QStringLiteral("xwininfo"), QStringLiteral("import"), QStringLiteral("convert"), QStringLiteral("tesseract"),
                              QStringLiteral("setpriv")});
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CleanerFilesEndToEnd, AnAutostartEntrySwitchedOffGainsHiddenTrue)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::FakeHome fake;
    fake.write(QStringLiteral("config/autostart/fixturesync.desktop"),
               "[Desktop Entry]\nType=Application\nName=Fixturesync\nExec=/bin/true\n");
    const QByteArray systemBefore = test::FakeHome::fingerprint(QStringLiteral("/etc/xdg/autostart"));
    CleanerSession session(fake);
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    // The System & Security category opens on its first section, the startup items.
    ASSERT_TRUE(session.clickWord(QStringLiteral("Security"), QStringLiteral("section shown: Startup"), false)) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("startup scan finished:"))) << session.logNow().toStdString();
    // The row's first line is the entry's name, its second the entry's id
    // (in lower case); the switch is centred between the two.
    std::optional<int> rowCentre;
    ASSERT_TRUE(session.showing([&] {
        const QList<Word> found = test::findWords(session.words(), QStringLiteral("Fixturesync"));
        rowCentre.reset();
        if (found.size() >= 2)
            rowCentre = (found.first().box.center().y() + found.last().box.center().y()) / 2;
        else if (found.size() == 1)
            rowCentre = found.first().box.center().y()
                        + (found.first().text.contains(QLatin1String("Fixturesync"), Qt::CaseSensitive) ? 14 : -12);
        return rowCentre.has_value();
    })) << "the fixture entry is not listed: " << session.logNow().toStdString();
    QFile::remove(screenshotPath(QStringLiteral("cleaner-startup-e2e.png")));
    QFile::copy(session.shot(), screenshotPath(QStringLiteral("cleaner-startup-e2e.png")));

    // The row's switch sits left of its Trash button at the right end of the
    // row; the log says which control a click reached.
    const int width = session.popover().frame.width();
    const QList<int> fromRight{66, 76, 60, 82, 70};
    int attempt = 0;
    const QString switched = QStringLiteral("startup switched: fixturesync off: applied");
    const bool off = session.clickUntil([&] {
        if (session.count(QStringLiteral("asking:")) > session.count(QStringLiteral("answered:")))
            session.answer(false, {});
        return session.at(QPoint(width - fromRight[attempt++ % fromRight.size()], *rowCentre));
    }, [&] { return session.count(switched) > 0; }, actionDeadlineMs * 2);
    ASSERT_TRUE(off) << session.logNow().toStdString();
    const QByteArray entryText = readFile(fake.path(QStringLiteral("config/autostart/fixturesync.desktop")));
    EXPECT_TRUE(entryText.contains("\nHidden=true")) << entryText.toStdString();
    EXPECT_TRUE(entryText.contains("Exec=/bin/true")) << entryText.toStdString();
    EXPECT_EQ(test::FakeHome::fingerprint(QStringLiteral("/etc/xdg/autostart")), systemBefore);
}

TEST(CleanerFilesEndToEnd, AFileIsShreddedAfterShredIsTypedAndAChosenLinkIsRefused)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::FakeHome fake;
    fake.write(QStringLiteral("secret-plans.txt"), QByteArray(70000, 's'));
    ASSERT_EQ(::symlink("/etc/hostname", QFile::encodeName(fake.path(QStringLiteral("link-to-hostname"))).constData()), 0);
    const QByteArray hostnameBefore = test::itemFingerprint(QStringLiteral("/etc/hostname"));
    CleanerSession session(fake);
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    ASSERT_TRUE(session.clickWord(QStringLiteral("Security"), QStringLiteral("section shown: Startup"), false)) << session.logNow().toStdString();
    ASSERT_TRUE(session.clickWord(QStringLiteral("Shredder"), QStringLiteral("section shown: Shredder"))) << session.logNow().toStdString();
    // "Files…" opens the chooser in the home folder; both names are typed into it.
    std::optional<Word> files;
    // The topmost "Files" with its capital: the subtitle and the links below
    // the pane name files too.
    ASSERT_TRUE(session.showing([&] {
        files.reset();
        for (const Word& w : findWords(session.words(), QStringLiteral("Files")))
            if (w.text.startsWith(QLatin1String("Files")) && (!files || w.box.center().y() < files->box.center().y()))
                files = w;
        return files.has_value();
    }));
    std::optional<test::XWindow> chooser;
    ASSERT_TRUE(session.clickUntil([&] { return session.at(*files); }, [&] { return (chooser = session.otherWindow()).has_value(); }))
        << session.logNow().toStdString() << test::runXTool(session.display(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}).toStdString();
    session.keys({QStringLiteral("windowactivate"), QStringLiteral("--sync"), chooser->id});
    session.keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("\"secret-plans.txt\" \"link-to-hostname\"")});
    session.keys({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(session.logs(QStringLiteral("shred chooser: 2 chosen"))) << session.logNow().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return session.count(QStringLiteral("shred target measured:")) >= 2; }, actionDeadlineMs));
    EXPECT_TRUE(session.logNow().contains(QStringLiteral("link-to-hostname 0 bytes refused: Not a regular file")) ||
                session.logNow().contains(QStringLiteral("link-to-hostname")) && session.logNow().contains(QStringLiteral("refused: Not a regular file")))
        << session.logNow().toStdString();

    // The field and the button lie below the fold: the popover is scrolled
    // at its right edge, clear of the pane's own lists.
    const int width = session.popover().frame.width();
    test::scrollAt(session.display(), session.at(QPoint(width - 6, 400)), 10);
    // SHRED typed into the field (under its label), then the button asks.
    std::optional<Word> label;
    ASSERT_TRUE(session.showing([&] { return (label = findWholeWord(session.words(), QStringLiteral("enable"))).has_value(); }));
    test::clickAt(session.display(), session.at(QPoint(width / 2, label->box.center().y() + 22)));
    session.keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("SHRED")});
    // The button, white on red, reads badly: it is the row right under the field.
    const QPoint destroy(width / 2, label->box.center().y() + 59);
    const QString asking = QStringLiteral("asking: Permanently Destroy 2 Items?");
    ASSERT_TRUE(session.clickUntil([&] { return session.at(destroy); }, [&] { return session.count(asking) > 0; }))
        << session.logNow().toStdString();
    QFile::remove(screenshotPath(QStringLiteral("cleaner-shredder-e2e.png")));
    QFile::copy(session.shot(), screenshotPath(QStringLiteral("cleaner-shredder-e2e.png")));
    ASSERT_TRUE(session.answer(true, QStringLiteral("Shred"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("shred finished:"))) << session.logNow().toStdString();
    EXPECT_TRUE(session.logNow().contains(QStringLiteral("shred finished: 1 overwritten and deleted, 1 failed"))) << session.logNow().toStdString();
    EXPECT_FALSE(QFileInfo::exists(fake.path(QStringLiteral("secret-plans.txt"))));
    EXPECT_TRUE(QFileInfo(fake.path(QStringLiteral("link-to-hostname"))).isSymLink());
    EXPECT_EQ(test::itemFingerprint(QStringLiteral("/etc/hostname")), hostnameBefore);
}

// The number of rows `sql` counts in the database at `path`; -1 when it cannot be read.
qint64 countIn(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    qint64 count = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    return count;
}

void run(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close_v2(db);
}

TEST(CleanerFilesEndToEnd, ErasingAnHoursFirefoxHistoryKeepsTheOlderVisits)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::FakeHome fake;
    // Firefox as the desktop knows it, and its profile: 30 visits of the last
    // minutes, 20 of two days ago, one bookmark; cookies beside them.
    fake.write(QStringLiteral("data/applications/firefox.desktop"),
               "[Desktop Entry]\nType=Application\nName=Firefox\nExec=/opt/fixture-firefox/firefox %u\n");
    fake.write(QStringLiteral(".mozilla/firefox/profiles.ini"), "[Profile0]\nName=default\nIsRelative=1\nPath=fixture.default\n");
    fake.makeFolder(QStringLiteral(".mozilla/firefox/fixture.default"));
    const QString places = fake.path(QStringLiteral(".mozilla/firefox/fixture.default/places.sqlite"));
    const qint64 nowMicroseconds = QDateTime::currentMSecsSinceEpoch() * 1000;
    const qint64 minute = 60LL * 1000 * 1000;
    QString sql = QStringLiteral(
        "CREATE TABLE moz_places(id INTEGER PRIMARY KEY, url TEXT, foreign_count INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE moz_historyvisits(id INTEGER PRIMARY KEY, place_id INTEGER, visit_date INTEGER);"
        "CREATE TABLE moz_bookmarks(id INTEGER PRIMARY KEY, fk INTEGER);"
        "INSERT INTO moz_places(id, url) VALUES(1, 'https://new.example/'), (2, 'https://old.example/');");
    for (int i = 0; i < 30; ++i)
        sql += QStringLiteral("INSERT INTO moz_historyvisits(place_id, visit_date) VALUES(1, %1);").arg(nowMicroseconds - (i + 1) * minute);
    for (int i = 0; i < 20; ++i)
        sql += QStringLiteral("INSERT INTO moz_historyvisits(place_id, visit_date) VALUES(2, %1);").arg(nowMicroseconds - (2880 + i) * minute);
    run(places, sql);
    run(fake.path(QStringLiteral(".mozilla/firefox/fixture.default/cookies.sqlite")),
        QStringLiteral("CREATE TABLE moz_cookies(id INTEGER PRIMARY KEY, creationTime INTEGER, value TEXT);"
                       "INSERT INTO moz_cookies(creationTime, value) VALUES(%1, 'signed-in');").arg(nowMicroseconds - minute));
    fake.write(QStringLiteral("Documents/notes.txt"), "not the browser's");
    const auto outside = [&] {
        return test::FakeHome::fingerprint(fake.path(QStringLiteral("Documents"))) + test::itemFingerprint(fake.path(QStringLiteral(".mozilla/firefox/profiles.ini")))
            + test::itemFingerprint(fake.path(QStringLiteral(".mozilla/firefox/fixture.default/cookies.sqlite")));
    };
    const QByteArray outsideBefore = outside();
    const qint64 cutoff = nowMicroseconds - 60 * minute;

    CleanerSession session(fake);
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    ASSERT_TRUE(session.clickWord(QStringLiteral("Security"), QStringLiteral("section shown: Startup"), false)) << session.logNow().toStdString();
    ASSERT_TRUE(session.clickWord(QStringLiteral("Privacy"), QStringLiteral("section shown: Privacy"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("browser privacy scan finished: Firefox"))) << session.logNow().toStdString();
    // History alone, for the last hour.
    ASSERT_TRUE(session.clickLowest(QStringLiteral("Cookies"), QStringLiteral("browser data kinds: History & Cache"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.clickLowest(QStringLiteral("Cache"), QStringLiteral("browser data kinds: History"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.clickLowest(QStringLiteral("Hour"), QStringLiteral("browser data range: Last Hour"))) << session.logNow().toStdString();

    // Erase, white on pink at the right end of Firefox's row: the log says when it asked.
    std::optional<Word> firefox;
    ASSERT_TRUE(session.showing([&] {
        firefox.reset();
        for (const Word& w : findWords(session.words(), QStringLiteral("Firefox")))
            if (w.box.center().y() > 300)
                firefox = w;
        return firefox.has_value();
    }));
    QFile::remove(screenshotPath(QStringLiteral("cleaner-privacy-e2e.png")));
    QFile::copy(session.shot(), screenshotPath(QStringLiteral("cleaner-privacy-e2e.png")));
    const int width = session.popover().frame.width();
    const QList<int> fromRight{50, 42, 60, 35, 68};
    int attempt = 0;
    const QString asking = QStringLiteral("asking: Erase Firefox Data?");
    ASSERT_TRUE(session.clickUntil([&] {
        return session.at(QPoint(width - fromRight[attempt++ % fromRight.size()], firefox->box.center().y() + 6));
    }, [&] { return session.count(asking) > 0; }, actionDeadlineMs * 2)) << session.logNow().toStdString();
    EXPECT_TRUE(session.logNow().contains(QStringLiteral("erases history for Firefox (Last Hour)"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.answer(true, QStringLiteral("Erase"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("browser data erased:"))) << session.logNow().toStdString();
    EXPECT_TRUE(session.logNow().contains(QStringLiteral("browser data erased: Firefox: freed"))) << session.logNow().toStdString();

    EXPECT_EQ(countIn(places, QStringLiteral("SELECT COUNT(*) FROM moz_historyvisits WHERE visit_date >= %1").arg(cutoff).toUtf8().constData()), 0);
    EXPECT_EQ(countIn(places, QStringLiteral("SELECT COUNT(*) FROM moz_historyvisits WHERE visit_date < %1").arg(cutoff).toUtf8().constData()), 20);
    EXPECT_EQ(countIn(places, "SELECT COUNT(*) FROM moz_places WHERE url = 'https://old.example/'"), 1);
    EXPECT_EQ(outside(), outsideBefore) << "cookies and everything outside the history stay";
}

TEST(CleanerFilesEndToEnd, TheDuplicateFinderIsOneWindowAndTrashesExtraCopiesAfterTheQuestion)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::FakeHome fake;
    const QByteArray content(48000, 'r');
    const QStringList copies{fake.path(QStringLiteral("Documents/report.pdf")), fake.path(QStringLiteral("Downloads/report.pdf")),
                             fake.path(QStringLiteral("Desktop/report copy.pdf"))};
    for (const QString& copy : copies)
        fake.write(copy.mid(fake.home().size() + 1), content);
    fake.write(QStringLiteral("Documents/unique.txt"), "only one of me");

    CleanerSession session(fake);
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    // The link (below the junk pane), pressed twice: one window.
    session.scrollDown(15);
    ASSERT_TRUE(session.clickWord(QStringLiteral("Duplicate"), QStringLiteral("duplicate finder shown"))) << session.logNow().toStdString();
    std::optional<test::XWindow> window;
    const auto finder = [&](const test::XWindow& w) { return w.name == QLatin1String("Duplicate File Finder"); };
    ASSERT_TRUE(test::waitUntil([&] { return (window = session.otherWindow(finder)).has_value(); }, actionDeadlineMs));
    // Centred on the screen it covers the link: moved aside, as a user drags it.
    session.keys({QStringLiteral("windowmove"), window->id, QStringLiteral("0"), QStringLiteral("120")});
    ASSERT_TRUE(session.clickWord(QStringLiteral("Duplicate"), QStringLiteral("duplicate finder shown"))) << session.logNow().toStdString();
    EXPECT_EQ(session.count(QStringLiteral("duplicate finder window made")), 1);
    const QStringList found = session.xdotoolOutput({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Duplicate File Finder$")})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(found.size(), 1) << found.join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("duplicate scan finished: 1 groups"))) << session.logNow().toStdString();

    // The window as it lists the group, kept for a person to look at.
    const QString picture = screenshotPath(QStringLiteral("duplicates-window.png"));
    QList<Word> words;
    std::optional<Word> move;
    ASSERT_TRUE(test::waitUntil([&] {
        window = session.otherWindow(finder);
        if (!window || !capture(session.display(), window->id, picture))
            return false;
        words = readWords(picture);
        move.reset();
        for (const Word& w : findWords(words, QStringLiteral("Move")))
            if (!move || w.box.center().y() > move->box.center().y())
                move = w;
        return move.has_value() && findWord(words, QStringLiteral("copies")).has_value();
    }, readDeadlineMs)) << "the group and Move to Trash are not shown";

    const QString asking = QStringLiteral("asking: Move Duplicate Files to Trash?");
    ASSERT_TRUE(test::clickUntil(session.display(), [&] { return window->frame.topLeft() + move->box.center(); },
                                 [&] { return session.count(asking) > 0; }, perClickMs, actionDeadlineMs))
        << session.logNow().toStdString();
    EXPECT_TRUE(session.logNow().contains(QStringLiteral("This moves 2 duplicate copies"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.answer(true, QStringLiteral("Move"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("duplicates moved to the Trash:"))) << session.logNow().toStdString();
    int left = 0;
    for (const QString& copy : copies)
        left += QFile::exists(copy) ? 1 : 0;
    EXPECT_EQ(left, 1) << session.logNow().toStdString();
    EXPECT_TRUE(QFile::exists(copies[0])) << "the copy in Documents is the one kept";
    EXPECT_EQ(QDir(fake.path(QStringLiteral("data/Trash/files"))).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral("Documents/unique.txt"))));
}

// Where the lowest word `text` (exactly, punctuation aside) was read below `belowY`.
std::optional<Word> lowestWord(const QList<Word>& words, const QString& text, int belowY = 0)
{
    std::optional<Word> found;
    for (const Word& w : findWords(words, text)) {
        QString bare = w.text;
        while (!bare.isEmpty() && !bare.back().isLetterOrNumber())
            bare.chop(1);
        while (!bare.isEmpty() && !bare.front().isLetterOrNumber())
            bare.remove(0, 1);
        if (bare == text && w.box.center().y() > belowY && (!found || w.box.center().y() > found->box.center().y()))
            found = w;
    }
    return found;
}

// The middle of the first red band of `image` at column `x` below `fromY`:
// a wide red button (white on red reads badly).
std::optional<QPoint> redBandBelow(const QImage& image, int x, int fromY)
{
    const auto red = [&](int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() > 150 && c.red() - c.green() > 80 && c.red() - c.blue() > 80;
    };
    for (int y = std::max(0, fromY); y < image.height(); ++y) {
        if (!red(y))
            continue;
        int bottom = y;
        while (bottom + 1 < image.height() && red(bottom + 1))
            ++bottom;
        return QPoint(x, (y + bottom) / 2);
    }
    return std::nullopt;
}

QStringList trashedNames(const test::FakeHome& fake)
{
    return QDir(fake.path(QStringLiteral("data/Trash/files"))).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

TEST(CleanerFilesEndToEnd, PhotosAreScannedAndTheChosenGoToTheTrashAfterTheQuestion)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed (scripts/install-deps.sh)";
    // The fixture Pictures and Videos folders: a photo and its copy, a
    // screenshot, a Live Photo, two more photos, and a 60 MB video.
    test::FakeHome fake;
    fake.makeFolder(QStringLiteral("Pictures"));
    fake.makeFolder(QStringLiteral("Videos"));
    test::fixtureScene(4, {800, 600}).save(fake.path(QStringLiteral("Pictures/beach.jpg")), "JPG", 92);
    QFile::copy(fake.path(QStringLiteral("Pictures/beach.jpg")), fake.path(QStringLiteral("Pictures/beach copy.jpg")));
    test::fixtureScene(2).save(fake.path(QStringLiteral("Pictures/Screenshot from 2024-03-01.png")));
    test::fixtureScene(9).save(fake.path(QStringLiteral("Pictures/IMG_7.JPG")), "JPG", 90);
    test::fixtureScene(11).save(fake.path(QStringLiteral("Pictures/harbour.jpg")), "JPG", 90);
    test::fixtureScene(13).save(fake.path(QStringLiteral("Pictures/market.jpg")), "JPG", 90);
    ASSERT_TRUE(test::runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=64x48:rate=10"),
                                 QStringLiteral("-t"), QStringLiteral("1"), fake.path(QStringLiteral("Pictures/IMG_7.MOV"))}));
    const QString clip = fake.path(QStringLiteral("Videos/holiday.mp4"));
    ASSERT_TRUE(test::runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=160x120:rate=15"),
                                 QStringLiteral("-t"), QStringLiteral("2"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                                 QStringLiteral("-movflags"), QStringLiteral("+faststart"), clip}));
    ASSERT_TRUE(QFile::resize(clip, 60LL * 1024 * 1024));
    CleanerSession session(fake);
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    ASSERT_TRUE(session.clickWord(QStringLiteral("Photos"), QStringLiteral("section shown: Photos"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("photo scan finished:"))) << session.logNow().toStdString();
    EXPECT_TRUE(session.logNow().contains(QStringLiteral("photo scan finished: 1 similar,"))) << session.logNow().toStdString();
    EXPECT_TRUE(session.logNow().contains(QStringLiteral("1 screenshots, 1 large videos, 1 live photos"))) << session.logNow().toStdString();
    const int width = session.popover().frame.width();
    // Ticks the row of `chip`'s list whose size reads `unit` (the first
    // below the chips): its tick sits at the row's right end.
    // Clicks where `find` reads its target (read afresh for each try: the
    // pane redraws as pictures come in) until the log holds `line` once more.
    const auto clickRead = [&](const std::function<std::optional<QPoint>()>& find, const QString& line) {
        const qsizetype before = session.count(line);
        QDeadlineTimer deadline(actionDeadlineMs * 2);
        while (!deadline.hasExpired()) {
            std::optional<QPoint> at;
            if (!session.showing([&] { return (at = find()).has_value(); }))
                return false;
            // Each click is read back before the next: a tick clicked twice is gone again.
            const qsizetype released = session.releases();
            test::clickAt(session.display(), session.at(*at));
            if (session.releaseDid(released, line, before))
                return true;
        }
        return false;
    };
    // Ticks the row of `chip`'s list whose size reads `unit`: its tick sits at the row's right end.
    const auto tickRow = [&](const QString& chip, const QString& category, const QString& unit) {
        // The chosen chip reads white on mint, badly: it is found before it is chosen.
        std::optional<Word> chipWord;
        if (!clickRead([&]() -> std::optional<QPoint> {
                chipWord = lowestWord(session.words(), chip);
                return chipWord ? std::optional<QPoint>(chipWord->box.center()) : std::nullopt;
            }, QStringLiteral("photo category: ") + category))
            return false;
        const QList<QPoint> offsets{{51, 13}, {51, 8}, {46, 16}, {56, 10}};
        int attempt = 0;
        return clickRead([&]() -> std::optional<QPoint> {
            std::optional<Word> size;
            for (const Word& w : findWords(session.words(), unit))
                if (w.box.center().y() > chipWord->box.center().y() + 20 && (!size || w.box.center().y() < size->box.center().y()))
                    size = w;
            if (!size)
                return std::nullopt;
            const QPoint offset = offsets[attempt++ % offsets.size()];
            return QPoint(width - offset.x(), size->box.center().y() + offset.y());
        }, QStringLiteral("photo ticked: ") + category + QStringLiteral(" on"));
    };
    ASSERT_TRUE(tickRow(QStringLiteral("Screenshots"), QStringLiteral("Screenshots"), QStringLiteral("KiB"))) << session.logNow().toStdString();
    ASSERT_TRUE(tickRow(QStringLiteral("Large"), QStringLiteral("Large Videos"), QStringLiteral("MiB"))) << session.logNow().toStdString();

    // "Move to the Trash" asks, with each category's count and size; Cancel moves nothing.
    const QString asking = QStringLiteral("asking: Move 3 Items to the Trash?");
    const auto askMove = [&] {
        // The button, white on red, is the red band below the chips.
        return clickRead([&]() -> std::optional<QPoint> {
            const std::optional<Word> chips = lowestWord(session.words(), QStringLiteral("Live"));
            return chips ? redBandBelow(QImage(session.shot()), width / 2, chips->box.bottom() + 10) : std::nullopt;
        }, asking);
    };
    ASSERT_TRUE(askMove()) << session.logNow().toStdString();
    for (const QString& line : {QStringLiteral("• Similar: 1 ("), QStringLiteral("• Screenshots: 1 ("), QStringLiteral("• Large Videos: 1 (60 MiB)")})
        EXPECT_TRUE(session.logNow().contains(line)) << line.toStdString() << session.logNow().toStdString();
    QFile::remove(screenshotPath(QStringLiteral("cleaner-photos.png")));
    QFile::copy(session.shot(), screenshotPath(QStringLiteral("cleaner-photos.png")));
    EXPECT_FALSE(session.answer(false, {})) << session.logNow().toStdString();
    EXPECT_TRUE(trashedNames(fake).isEmpty()) << trashedNames(fake).join(QLatin1Char(',')).toStdString();
    ASSERT_TRUE(askMove()) << session.logNow().toStdString();
    ASSERT_TRUE(session.answer(true, QStringLiteral("Move"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("photos moved to the Trash: 3"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("photo status: Moved 3 items to the Trash."))) << session.logNow().toStdString();
    const QStringList moved = trashedNames(fake);
    EXPECT_EQ(moved.size(), 3) << moved.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(moved.contains(QStringLiteral("holiday.mp4")));
    EXPECT_TRUE(moved.contains(QStringLiteral("Screenshot from 2024-03-01.png")));
    EXPECT_NE(QFile::exists(fake.path(QStringLiteral("Pictures/beach.jpg"))), QFile::exists(fake.path(QStringLiteral("Pictures/beach copy.jpg"))))
        << "one of the pair stays";
    for (const char* stays : {"Pictures/IMG_7.JPG", "Pictures/IMG_7.MOV", "Pictures/harbour.jpg", "Pictures/market.jpg"})
        EXPECT_TRUE(QFile::exists(fake.path(QLatin1String(stays)))) << stays;

    QFile::remove(screenshotPath(QStringLiteral("cleaner-photos-deck.png")));
    // The deck: a drag right past 90 points keeps, a drag left marks, and the
    // commit moves the marked photo after its question.
    ASSERT_TRUE(clickRead([&]() -> std::optional<QPoint> {
        const std::optional<Word> swipe = lowestWord(session.words(), QStringLiteral("Swipe"));
        return swipe ? std::optional<QPoint>(swipe->box.center()) : std::nullopt;
    }, QStringLiteral("photo deck loaded: 4 photos"))) << session.logNow().toStdString();
    session.scrollDown(6);
    const auto drag = [&](int by, const QString& line) {
        const qsizetype before = session.count(line);
        QDeadlineTimer deadline(actionDeadlineMs * 2);
        while (!deadline.hasExpired()) {
            // The card's middle lies 175 points above the counter line.
            std::optional<Word> counter;
            if (!session.showing([&] { return (counter = lowestWord(session.words(), QStringLiteral("left"))).has_value(); }))
                return false;
            const QPoint from = session.at(QPoint(width / 2, counter->box.center().y() - 175));
            const qsizetype released = session.releases();
            const auto to = [&](int dx) { return QStringList{QStringLiteral("mousemove"), QString::number(from.x() + dx), QString::number(from.y())}; };
            session.keys(to(0));
            session.keys({QStringLiteral("mousedown"), QStringLiteral("1")});
            for (int step = 1; step <= 5; ++step)
                session.keys(to(by * step / 5));
            session.keys({QStringLiteral("mouseup"), QStringLiteral("1")});
            if (session.releaseDid(released, line, before))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(drag(130, QStringLiteral("photo deck: kept 1 of 4"))) << session.logNow().toStdString();
    ASSERT_TRUE(drag(-130, QStringLiteral("photo deck: marked for the Trash 2 of 4"))) << session.logNow().toStdString();
    // The commit button, white on red, is the red band under the counter.
    const QString askingCommit = QStringLiteral("asking: Move 1 Photo to the Trash?");
    ASSERT_TRUE(clickRead([&]() -> std::optional<QPoint> {
        const std::optional<Word> counter = lowestWord(session.words(), QStringLiteral("left"));
        if (!counter)
            return std::nullopt;
        if (!QFile::exists(screenshotPath(QStringLiteral("cleaner-photos-deck.png"))))
            QFile::copy(session.shot(), screenshotPath(QStringLiteral("cleaner-photos-deck.png")));
        return redBandBelow(QImage(session.shot()), width / 2, counter->box.bottom() + 4);
    }, askingCommit)) << session.logNow().toStdString();
    ASSERT_TRUE(session.answer(true, QStringLiteral("Move"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("photo deck committed: 1 cards removed"))) << session.logNow().toStdString();
    EXPECT_EQ(trashedNames(fake).size(), 4) << trashedNames(fake).join(QLatin1Char(',')).toStdString();
}

TEST(CleanerFilesEndToEnd, WithoutTheAddressBookServiceTheContactsPaneSaysItIsUnavailable)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    // A bus of the session's own on which no address book can be started.
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    test::FakeHome fake;
    CleanerSession session(fake);
    session.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    ASSERT_TRUE(session.clickWord(QStringLiteral("Contacts"), QStringLiteral("section shown: Contacts"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("address book: unavailable"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.showing([&] { return findWholeWord(session.words(), QStringLiteral("unavailable")).has_value(); }))
        << "the pane does not say the address book is unavailable";
    QFile::remove(screenshotPath(QStringLiteral("cleaner-contacts.png")));
    QFile::copy(session.shot(), screenshotPath(QStringLiteral("cleaner-contacts.png")));
}

// The program's package alone, without the modules' packages, as
// `apt install ./quorvel_*.deb` leaves it (the build's program component
// installed): the photo and contact cleaners open and say which package to
// install.
TEST(CleanerFilesEndToEnd, TheProgramsPackageAloneOpensThePhotoAndContactCleanersAndNamesTheirPackages)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    QTemporaryDir staging(QStringLiteral(QUORVEL_BUILD_DIR "/program-alone.XXXXXX"));
    ASSERT_TRUE(staging.isValid());
    // The session's user (not root) runs it from there.
    ::chmod(QFile::encodeName(staging.path()).constData(), 0755);
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(QUORVEL_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(QUORVEL_BUILD_DIR), QStringLiteral("--component"),
                   QStringLiteral("program"), QStringLiteral("--prefix"), staging.filePath(QStringLiteral("usr"))});
    ASSERT_TRUE(install.waitForFinished(readDeadlineMs));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().constData();
    QDirIterator files(staging.path(), {QStringLiteral("quorvel-*.so")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_FALSE(files.hasNext()) << "a module came with the program: " << files.next().toStdString();

    // A bus of the session's own, on which nothing can be started: the
    // modules' absence is all the cleaners meet.
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    test::FakeHome fake;
    CleanerSession session(fake);
    session.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    std::string why;
    ASSERT_TRUE(session.start(why, staging.filePath(QStringLiteral("usr/bin/quorvel")))) << why;
    ASSERT_TRUE(session.clickWord(QStringLiteral("Photos"), QStringLiteral("section shown: Photos"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("the package quorvel-media is not installed"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.showing([&] { return findWord(session.words(), QStringLiteral("quorvel-media")).has_value(); }))
        << "the photo cleaner does not name the package to install";
    QFile::remove(screenshotPath(QStringLiteral("cleaner-photos-not-installed.png")));
    QFile::copy(session.shot(), screenshotPath(QStringLiteral("cleaner-photos-not-installed.png")));

    ASSERT_TRUE(session.clickWord(QStringLiteral("Contacts"), QStringLiteral("section shown: Contacts"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("the package quorvel-contacts is not installed"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.showing([&] { return findWord(session.words(), QStringLiteral("quorvel-contacts")).has_value(); }))
        << "the contact cleaner does not name the package to install";
    QFile::remove(screenshotPath(QStringLiteral("cleaner-contacts-not-installed.png")));
    QFile::copy(session.shot(), screenshotPath(QStringLiteral("cleaner-contacts-not-installed.png")));
}

TEST(CleanerFilesEndToEnd, TheLargestFilesWindowListsTheBigFileAndTrashesItAfterTheQuestion)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::FakeHome fake;
    // 60 MiB that take no room (a hole), beside a file under the 50 MiB floor.
    const QString big = fake.path(QStringLiteral("Downloads/holiday-video.mkv"));
    fake.makeFolder(QStringLiteral("Downloads"));
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(62'914'560));
    }
    fake.write(QStringLiteral("Documents/small.txt"), "under the floor");

    CleanerSession session(fake);
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    // The link below the junk pane.
    session.scrollDown(15);
    ASSERT_TRUE(session.clickWord(QStringLiteral("Largest"), QStringLiteral("storage window shown: largeFilesWindow")))
        << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("largest files scan finished: 1 files"))) << session.logNow().toStdString();
    // The file's own line follows the scan's in the log, and may reach it a moment later.
    EXPECT_TRUE(session.logs(QStringLiteral("largest file: 62914560 Downloads/holiday-video.mkv")))
        << session.logNow().toStdString();

    const auto largest = [](const test::XWindow& w) { return w.name == QLatin1String("Largest Files on Disk"); };
    std::optional<test::XWindow> window;
    ASSERT_TRUE(test::waitUntil([&] { return (window = session.otherWindow(largest)).has_value(); }, actionDeadlineMs));
    // Clear of the popover, which stays above other windows.
    session.keys({QStringLiteral("windowmove"), QStringLiteral("--sync"), window->id, QStringLiteral("0"), QStringLiteral("60")});

    // The window as it lists the file, kept for a person to look at; the
    // row's Trash button is the red one at its end.
    const QString picture = screenshotPath(QStringLiteral("largest-files.png"));
    std::optional<QPoint> trash;
    ASSERT_TRUE(test::waitUntil([&] {
        window = session.otherWindow(largest);
        if (!window || !capture(session.display(), window->id, picture))
            return false;
        const std::optional<Word> name = findWord(readWords(picture), QStringLiteral("holiday"));
        if (!name)
            return false;
        const int y = name->box.center().y() + 6;
        if (const std::optional<int> x = test::rightmostRed(QImage(picture), name->box.right(), y - 8, y + 8))
            trash = QPoint(*x, y);
        return trash.has_value();
    }, readDeadlineMs)) << "the file and its Trash button are not shown";

    const QString asking = QStringLiteral("asking: Move to Trash? | Move 'holiday-video.mkv' to Trash | This file (60 MiB)");
    ASSERT_TRUE(test::clickUntil(session.display(), [&] { return window->frame.topLeft() + *trash; },
                                 [&] { return session.count(asking) > 0; }, perClickMs, actionDeadlineMs))
        << session.logNow().toStdString();
    ASSERT_TRUE(session.answer(true, QStringLiteral("Move"))) << session.logNow().toStdString();
    ASSERT_TRUE(session.logs(QStringLiteral("moved to the Trash: Downloads/holiday-video.mkv"))) << session.logNow().toStdString();
    EXPECT_FALSE(QFileInfo::exists(big));
    EXPECT_EQ(QFileInfo(fake.path(QStringLiteral("data/Trash/files/holiday-video.mkv"))).size(), 62'914'560);
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral("data/Trash/info/holiday-video.mkv.trashinfo"))));
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral("Documents/small.txt"))));
}

} // namespace
} // namespace quorvel
