/*
 * Exercises the purge engine against real SQLite files and cache folders built in a throwaway home
 * folder, with a scripted workspace saying which browsers are installed or running and a fixed
 * clock supplying the time. A typical test installs a browser, writes its data, takes a target
 * from a scan and hands that target to a purge with categories and a time range. It then compares
 * the returned result and reopens the databases, or compares fingerprints, to see what went and
 * what stayed. Fixture rows sit right at the cutoff, so an off-by-one in the comparison changes a
 * count. The Firefox profile choice is tested on its own as well, as a pipeline of parse, choose
 * and resolve.
 */
#include "QuorvelKit/Cleaner/BrowserPrivacyCleanerEngine.h"
#include "QuorvelKit/Cleaner/FirefoxProfiles.h"
#include "tests/Cleaner/BrowserTestSupport.h"
#include "tests/Cleaner/CleanerTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace quorvel;

namespace {

// A whole number of seconds, so every cutoff derived from it is exact: one hour earlier is
// 1,699,996,400.
constexpr double nowUnix = 1'700'000'000.0;

// A connection of the test's own to a fixture database.
class Database {
public:
    // Creates the missing parent folders first, because SQLite creates a database file but not the
    // folders above it. The section from 0 to -2 drops the last path component: "/a/b/History"
    // gives "/a/b".
    explicit Database(const QString& path)
    {
        QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &m_db), SQLITE_OK);
    }
    ~Database() { sqlite3_close_v2(m_db); }
    // Runs several statements separated by semicolons in one call, stopping at the first that
    // fails. Outside an explicit BEGIN each statement commits by itself, so a later purge sees the
    // rows without further steps.
    void exec(const QString& sql)
    {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        // SQLite allocates the message and the caller must free it; on success the pointer is null
        // and the call does nothing.
        sqlite3_free(error);
    }
    // Collects the first column of each row as integers, in the order the query gives them; add
    // ORDER BY where more than one row is compared.
    QList<qint64> column(const QString& sql)
    {
        QList<qint64> values;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK);
        // An error ends this loop just as the end of the rows does, so a failed step shows up as a
        // list that is too short rather than as a failure here.
        while (sqlite3_step(statement) == SQLITE_ROW)
            values.append(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
        return values;
    }

private:
    sqlite3* m_db = nullptr;
};

// Measures the item itself without following a link, and counts a missing file as 0 so that sizes
// can be added up without checking each one.
quint64 sizeOf(const QString& path)
{
    struct stat status{};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_size) : 0;
}

// Sets both access and modification time, dropping any fraction of a second. It does not follow
// links, so a link gets the time itself and its target keeps its own. A failed assertion leaves
// only this helper, and the calling test goes on.
void setModified(const QString& path, double unixSeconds)
{
    struct timespec times[2] = {{time_t(unixSeconds), 0}, {time_t(unixSeconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Padding that makes each row worth compacting away.
const QString padding = QString(400, QLatin1Char('p'));

// Gives each test its own home folder, workspace and engine, so nothing carries over from one test
// to the next. The order of the members matters: the engine's initializer reads the home folder
// and the workspace, which must be constructed before it.
class BrowserPrivacyFixture : public ::testing::Test {
protected:
    test::FakeHome fake;
    std::shared_ptr<test::ScriptedBrowserWorkspace> workspace = std::make_shared<test::ScriptedBrowserWorkspace>();
    std::unique_ptr<BrowserPrivacyCleanerEngine> engine = [this] {
        BrowserPrivacyCleanerEngine::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        // The profile is taken once, when the engine is built, and a copy is returned on each
        // call.
        dependencies.profile = [profile = fake.profile()] { return profile; };
        // The engine shares this object with the test, so a browser installed or started later
        // through the fixture's pointer is visible to the next scan or purge.
        dependencies.workspace = workspace;
        dependencies.now = [] { return Date::fromUnixSeconds(nowUnix); };
        return std::make_unique<BrowserPrivacyCleanerEngine>(std::move(dependencies));
    }();

    QList<BrowserPrivacyTarget> scan() { return engine->scanTargets().result(); }
    PrivacyPurgeResult purge(const BrowserPrivacyTarget& target, const QSet<PrivacyDataCategory>& categories,
                             PrivacyTimeRange range)
    {
        return engine->purge(target, categories, range).result();
    }
    // Runs a new scan on each call and picks the first target for the browser, so it reflects the
    // files as they are now. If there is none it records a failure and returns an empty target,
    // and the test continues with that.
    BrowserPrivacyTarget scanned(PrivacyBrowserTarget browser)
    {
        for (const BrowserPrivacyTarget& target : scan()) {
            if (target.browser == browser)
                return target;
        }
        ADD_FAILURE() << "not detected";
        return {};
    }

    // Chrome's history and cookies with rows just before, at and after the
    // cutoff of `range` (in the database's own time unit), addresses visited
    // only before it, only after it and never, and an unrelated table.
    void makeChromium(const QString& profile, PrivacyBrowserTarget browser, qint64 cutoff)
    {
        Database history(profile + QStringLiteral("/History"));
        history.exec(QStringLiteral("CREATE TABLE urls(id INTEGER PRIMARY KEY, url TEXT);"
                                    "CREATE TABLE visits(id INTEGER PRIMARY KEY, url INTEGER, visit_time INTEGER, note TEXT);"
                                    "CREATE TABLE meta(key TEXT, value TEXT);"
                                    "INSERT INTO meta VALUES('version', '1');"
                                    "INSERT INTO urls VALUES(1, 'old'), (2, 'new'), (3, 'never');"));
        // All 200 visits belong to address 2 and lie at the cutoff or up to 199 units after it;
        // the first, at exactly the cutoff, must be deleted too. With the padding they hold about
        // 80,000 characters, enough for the file to shrink visibly once they are gone.
        for (int i = 0; i < 200; ++i)
            history.exec(QStringLiteral("INSERT INTO visits(url, visit_time, note) VALUES(2, %1, '%2')").arg(cutoff + i).arg(padding));
        // One unit before the cutoff, so this visit must survive a limited range and keep address
        // 1 alive with it.
        history.exec(QStringLiteral("INSERT INTO visits(url, visit_time) VALUES(1, %1)").arg(cutoff - 1));
        // Cookies live in a second database in a subfolder, which the connection's constructor
        // creates.
        Database cookies(profile + QStringLiteral("/Network/Cookies"));
        cookies.exec(QStringLiteral("CREATE TABLE cookies(creation_utc INTEGER, host_key TEXT, value TEXT);"));
        for (int i = 0; i < 200; ++i)
            cookies.exec(QStringLiteral("INSERT INTO cookies VALUES(%1, 'new', '%2')").arg(cutoff + i).arg(padding));
        cookies.exec(QStringLiteral("INSERT INTO cookies VALUES(%1, 'old', '')").arg(cutoff - 1));
        Q_UNUSED(browser);
    }

    // Builds the same pattern as the Chromium fixture in Firefox's tables, with 200 rows from the
    // cutoff on and one just before it, and adds a bookmarked address that must outlive its
    // visits.
    void makeFirefoxProfile(const QString& profile, qint64 cutoff)
    {
        Database places(profile + QStringLiteral("/places.sqlite"));
        // Address 3 is marked as bookmarked both by its foreign_count and by a bookmark row. The
        // second bookmark has a NULL fk, as a folder would: an SQL test of the form NOT IN over a
        // list containing NULL is never true, so a cleanup written that way would leave addresses
        // 2 and 4 behind and fail the test.
        places.exec(QStringLiteral(
            "CREATE TABLE moz_places(id INTEGER PRIMARY KEY, url TEXT, foreign_count INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE moz_historyvisits(id INTEGER PRIMARY KEY, place_id INTEGER, visit_date INTEGER, note TEXT);"
            "CREATE TABLE moz_bookmarks(id INTEGER PRIMARY KEY, fk INTEGER);"
            "INSERT INTO moz_places(id, url, foreign_count) VALUES(1, 'old', 0), (2, 'new', 0), (3, 'bookmarked', 1),"
            " (4, 'never', 0);"
            "INSERT INTO moz_bookmarks(fk) VALUES(3), (NULL);"));
        // Even steps visit the bookmarked address 3 and odd steps address 2, so both lose all
        // their visits in a limited purge and only the bookmark tells them apart.
        for (int i = 0; i < 200; ++i)
            places.exec(QStringLiteral("INSERT INTO moz_historyvisits(place_id, visit_date, note) VALUES(%1, %2, '%3')")
                            .arg(i % 2 ? 2 : 3).arg(cutoff + i).arg(padding));
        places.exec(QStringLiteral("INSERT INTO moz_historyvisits(place_id, visit_date) VALUES(1, %1)").arg(cutoff - 1));
        Database cookies(profile + QStringLiteral("/cookies.sqlite"));
        cookies.exec(QStringLiteral("CREATE TABLE moz_cookies(id INTEGER PRIMARY KEY, creationTime INTEGER, value TEXT);"));
        for (int i = 0; i < 200; ++i)
            cookies.exec(QStringLiteral("INSERT INTO moz_cookies(creationTime, value) VALUES(%1, '%2')").arg(cutoff + i).arg(padding));
        cookies.exec(QStringLiteral("INSERT INTO moz_cookies(creationTime, value) VALUES(%1, '')").arg(cutoff - 1));
    }
};

// Checks the same instant in three clocks. One hour before the fixed time is 1,699,996,400 in Unix
// seconds; Chrome counts microseconds from 1601, giving 13,344,470,000,000,000, Firefox
// microseconds from 1970, giving 1,699,996,400,000,000, and Safari seconds from 2001, giving
// 721,689,200.
TEST(BrowserPrivacyTypesTest, CutoffsInEachDatabaseUnit)
{
    const Date cutoff = *browserPrivacy::cutoffDate(PrivacyTimeRange::lastHour, Date::fromUnixSeconds(nowUnix));
    EXPECT_EQ(BrowserPrivacyCleanerEngine::databaseTime(PrivacyBrowserTarget::chrome, cutoff),
              (qint64(nowUnix) - 3600 + 11644473600LL) * 1000000LL);
    EXPECT_EQ(BrowserPrivacyCleanerEngine::databaseTime(PrivacyBrowserTarget::firefox, cutoff),
              (qint64(nowUnix) - 3600) * 1000000LL);
    EXPECT_EQ(BrowserPrivacyCleanerEngine::databaseTime(PrivacyBrowserTarget::safari, cutoff),
              qint64(nowUnix) - 3600 - 978307200LL);
    EXPECT_EQ(browserPrivacy::cutoffDate(PrivacyTimeRange::lastWeek, Date::fromUnixSeconds(nowUnix))->unixSeconds(),
              nowUnix - 604800.0);
    // All time has no cutoff at all rather than a very early one, so the optional must be checked
    // before it is dereferenced for an arbitrary range.
    EXPECT_FALSE(browserPrivacy::cutoffDate(PrivacyTimeRange::allTime, Date::fromUnixSeconds(nowUnix)));
}

// Runs each profiles.ini through parse, choose and resolve and compares the final path. The
// refused paths mostly lead to folders that do exist, so they are turned down for where they lead
// and not because nothing is there.
TEST(FirefoxProfilesTest, ChoosesAndResolvesProfilesSafely)
{
    test::FakeHome fake;
    const QString folder = fake.path(QStringLiteral(".mozilla/firefox"));
    for (const char* profile : {"Profiles/a.default-release", "b.default", "c.default", "linked-target"})
        fake.makeFolder(QStringLiteral(".mozilla/firefox/") + QLatin1String(profile));
    // Lies in the home folder, two levels above the Firefox folder, and is the real destination of
    // the climbing paths and of the link.
    fake.makeFolder(QStringLiteral("elsewhere"));
    fake.link(QStringLiteral(".mozilla/firefox/linked"), fake.path(QStringLiteral("elsewhere")));
    PosixFsOps fs;

    // The @ in a text stands for the Firefox folder, whose absolute path is known only at run
    // time. An expected value of nullopt means that no profile may come out, whether choose or
    // resolve is the step that says no.
    const struct {
        const char* name;
        const char* ini;
        std::optional<QString> profile;
    } cases[] = {
        {"Install wins over Default=1",
         "[Profile0]\nName=b\nPath=b.default\nDefault=1\n\n[Install4F96D1932A9F858E]\nDefault=Profiles/a.default-release\n",
         folder + QStringLiteral("/Profiles/a.default-release")},
        {"Install without Default falls through to Default=1",
         "[Install1]\nLocked=1\n[Profile0]\nPath=c.default\n[Profile1]\n Path = b.default \nDefault=1\n",
         folder + QStringLiteral("/b.default")},
        {"first Profile section", "[General]\nStartWithLastProfile=1\n[Profile0]\nPath=c.default\n[Profile1]\nPath=b.default\n",
         folder + QStringLiteral("/c.default")},
        {"IsRelative=0 inside the folder",
         "[Profile0]\nIsRelative=0\nPath=" "@/b.default\nDefault=1\n", folder + QStringLiteral("/b.default")},
        {"IsRelative=0 outside the folder", "[Profile0]\nIsRelative=0\nPath=" "@/../../elsewhere\n", std::nullopt},
        {"absolute path marked relative", "[Profile0]\nIsRelative=1\nPath=" "@/b.default\n", std::nullopt},
        {"climbing out", "[Profile0]\nIsRelative=1\nPath=../..\n", std::nullopt},
        {"hidden climb", "[Profile0]\nPath=b.default/../../../elsewhere\n", std::nullopt},
        {"the folder itself", "[Profile0]\nPath=.\n", std::nullopt},
        {"a link", "[Profile0]\nPath=linked\n", std::nullopt},
        {"missing folder", "[Profile0]\nPath=gone.default\n", std::nullopt},
        {"no profile", "[General]\nVersion=2\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    // From b.default/../../../elsewhere, the first climb returns to the Firefox folder and the
    // next two reach the home folder, so the path ends at the existing elsewhere folder although
    // it begins with a valid profile name.
    for (const auto& c : cases) {
        const QByteArray ini = QByteArray(c.ini).replace("@", folder.toUtf8());
        const auto choice = FirefoxProfiles::choose(FirefoxProfiles::parse(ini));
        const auto profile = choice ? FirefoxProfiles::resolve(fs, folder, *choice) : std::nullopt;
        EXPECT_EQ(profile, c.profile) << c.name;
    }

    // A NUL ends the name the kernel reads: the first would be the Firefox folder itself.
    for (const QByteArray& ini : {QByteArrayLiteral("[Profile0]\nPath=\0b.default\n"),
                                  QByteArrayLiteral("[Install1]\nDefault=b.default\0x\n")}) {
        // The literals keep their full length, embedded NUL included, which a plain C string would
        // not. The second name would be read as the existing b.default, so an existence check
        // alone would accept it.
        const auto choice = FirefoxProfiles::choose(FirefoxProfiles::parse(ini));
        // A choice must be made here, so that the refusal below is known to come from resolve.
        ASSERT_TRUE(choice);
        EXPECT_EQ(FirefoxProfiles::resolve(fs, folder, *choice), std::nullopt) << choice->path.size();
    }
}

TEST_F(BrowserPrivacyFixture, ScanFindsInstalledBrowsersAndTheirData)
{
    EXPECT_TRUE(scan().isEmpty()); // nothing installed

    workspace->install(QStringLiteral("google-chrome"));
    workspace->install(QStringLiteral("org.mozilla.firefox")); // the Flatpak
    const QString chrome = fake.path(QStringLiteral(".config/google-chrome/Default"));
    fake.write(QStringLiteral(".config/google-chrome/Default/History"), QByteArray(1000, 'h'));
    fake.write(QStringLiteral(".config/google-chrome/Default/Network/Cookies"), QByteArray(300, 'c'));
    fake.write(QStringLiteral(".config/google-chrome/Default/Cookies"), QByteArray(50, 'o')); // the older place
    fake.write(QStringLiteral(".cache/google-chrome/Default/Cache/Cache_Data/data_1"), QByteArray(70, 'd'));
    fake.write(QStringLiteral(".cache/google-chrome/Default/Cache/.hidden"), QByteArray(9, 'x'));
    // A native Firefox folder too: the Flatpak's own place wins.
    fake.write(QStringLiteral(".mozilla/firefox/profiles.ini"), "[Profile0]\nPath=native.default\n");
    // The native profile exists and could be resolved, so it loses only by precedence and not
    // because its folder is missing.
    fake.makeFolder(QStringLiteral(".mozilla/firefox/native.default"));
    const QString flatpak = fake.path(QStringLiteral(".var/app/org.mozilla.firefox"));
    fake.write(QStringLiteral(".var/app/org.mozilla.firefox/.mozilla/firefox/profiles.ini"),
               "[Profile0]\nPath=x.default-release\nDefault=1\n");
    fake.write(QStringLiteral(".var/app/org.mozilla.firefox/.mozilla/firefox/x.default-release/places.sqlite"), QByteArray(10, 'p'));
    // A Flatpak keeps its cache in a folder named cache inside its own data folder, not in the
    // .cache of the home folder. It is left empty and so adds nothing to the estimate.
    fake.makeFolder(QStringLiteral(".var/app/org.mozilla.firefox/cache/mozilla/firefox/x.default-release/cache2"));
    workspace->setRunning(QStringLiteral("org.mozilla.firefox"), true);

    const QList<BrowserPrivacyTarget> targets = scan();
    ASSERT_EQ(targets.size(), 2);
    // The estimate is 1000 for the history, 300 for the cookies and 70 for the nested cache file,
    // 1370 in all. The 50 bytes of the older cookie file and the 9 of the hidden cache entry are
    // left out.
    EXPECT_EQ(targets.at(0), (BrowserPrivacyTarget{QStringLiteral("Google Chrome"), PrivacyBrowserTarget::chrome, false,
                                                   chrome + QStringLiteral("/History"),
                                                   chrome + QStringLiteral("/Network/Cookies"),
                                                   fake.path(QStringLiteral(".cache/google-chrome/Default/Cache")), 1370}));
    // There is no cookies.sqlite, so that path is nullopt, and the estimate is just the 10 bytes
    // of places.sqlite.
    EXPECT_EQ(targets.at(1),
              (BrowserPrivacyTarget{QStringLiteral("Firefox"), PrivacyBrowserTarget::firefox, true,
                                    flatpak + QStringLiteral("/.mozilla/firefox/x.default-release/places.sqlite"), std::nullopt,
                                    flatpak + QStringLiteral("/cache/mozilla/firefox/x.default-release/cache2"), 10}));
}

// The browser is still reported as installed, but a profile folder is not guessed at without
// profiles.ini, even though one with a history file is there.
TEST_F(BrowserPrivacyFixture, FirefoxWithoutProfilesListHasNoPaths)
{
    workspace->install(QStringLiteral("firefox-esr"));
    fake.write(QStringLiteral(".mozilla/firefox/x.default/places.sqlite"), QByteArray(10, 'p'));
    const BrowserPrivacyTarget target = scanned(PrivacyBrowserTarget::firefox);
    EXPECT_EQ(target, (BrowserPrivacyTarget{QStringLiteral("Firefox"), PrivacyBrowserTarget::firefox, false, {}, {}, {}, 0}));
    const QSet<PrivacyDataCategory> all{PrivacyDataCategory::history, PrivacyDataCategory::cookies, PrivacyDataCategory::cache};
    // A path that is absent means there is nothing to do for that category, so the purge succeeds
    // with 0 bytes; asking for no categories at all ends the same way.
    EXPECT_EQ(purge(target, all, PrivacyTimeRange::allTime),
              (PrivacyPurgeResult{PrivacyBrowserTarget::firefox, 0, true, std::nullopt}));
    EXPECT_EQ(purge(target, {}, PrivacyTimeRange::lastHour),
              (PrivacyPurgeResult{PrivacyBrowserTarget::firefox, 0, true, std::nullopt}));
}

// Purges the last hour from two browsers with different schemas, then all time from one of them,
// and checks that neighbouring files keep their content throughout.
TEST_F(BrowserPrivacyFixture, PurgeDeletesFromTheCutoffOnAndDropsAddressesLeftWithoutVisits)
{
    const Date cutoff = *browserPrivacy::cutoffDate(PrivacyTimeRange::lastHour, Date::fromUnixSeconds(nowUnix));
    workspace->install(QStringLiteral("brave-browser"));
    workspace->install(QStringLiteral("firefox"));
    const QString brave = fake.path(QStringLiteral(".config/BraveSoftware/Brave-Browser/Default"));
    makeChromium(brave, PrivacyBrowserTarget::brave, BrowserPrivacyCleanerEngine::databaseTime(PrivacyBrowserTarget::brave, cutoff));
    const QString firefox = fake.path(QStringLiteral(".mozilla/firefox/Profiles/y.default"));
    fake.write(QStringLiteral(".mozilla/firefox/profiles.ini"), "[Profile0]\nPath=Profiles/y.default\n");
    makeFirefoxProfile(firefox, BrowserPrivacyCleanerEngine::databaseTime(PrivacyBrowserTarget::firefox, cutoff));
    // Beside the profiles: another Brave profile and Firefox's settings stay as they are.
    fake.write(QStringLiteral(".config/BraveSoftware/Brave-Browser/Profile 1/History"), "other profile");
    fake.write(QStringLiteral(".mozilla/firefox/Profiles/y.default/prefs.js"), "user_pref(1);");
    const QByteArray otherProfile = test::FakeHome::fingerprint(fake.path(QStringLiteral(".config/BraveSoftware/Brave-Browser/Profile 1")));
    const QByteArray victim = fake.victimFingerprint();
    const QSet<PrivacyDataCategory> databases{PrivacyDataCategory::history, PrivacyDataCategory::cookies};

    {
        // The sizes are read right before and right after the purge, ahead of the test's own
        // connections, so the difference is the engine's work alone.
        const quint64 before = sizeOf(brave + QStringLiteral("/History")) + sizeOf(brave + QStringLiteral("/Network/Cookies"));
        const PrivacyPurgeResult result = purge(scanned(PrivacyBrowserTarget::brave), databases, PrivacyTimeRange::lastHour);
        const quint64 after = sizeOf(brave + QStringLiteral("/History")) + sizeOf(brave + QStringLiteral("/Network/Cookies"));
        EXPECT_TRUE(result.succeeded) << result.errorMessage.value_or(QString()).toStdString();
        EXPECT_GT(result.bytesFreed, 0u);
        EXPECT_EQ(result.bytesFreed, before - after); // the shrink, cookies too
        Database history(brave + QStringLiteral("/History"));
        EXPECT_EQ(history.column(QStringLiteral("SELECT url FROM visits")), QList<qint64>{1});
        // Address 2 lost all 200 of its visits and address 3 never had one, so both go; address 1
        // stays because of its visit just before the cutoff.
        EXPECT_EQ(history.column(QStringLiteral("SELECT id FROM urls")), QList<qint64>{1});
        EXPECT_EQ(history.column(QStringLiteral("SELECT count(*) FROM meta")), QList<qint64>{1});
        Database cookies(brave + QStringLiteral("/Network/Cookies"));
        EXPECT_EQ(cookies.column(QStringLiteral("SELECT count(*) FROM cookies")), QList<qint64>{1});
    }
    {
        const PrivacyPurgeResult result = purge(scanned(PrivacyBrowserTarget::firefox), databases, PrivacyTimeRange::lastHour);
        EXPECT_TRUE(result.succeeded) << result.errorMessage.value_or(QString()).toStdString();
        Database places(firefox + QStringLiteral("/places.sqlite"));
        EXPECT_EQ(places.column(QStringLiteral("SELECT place_id FROM moz_historyvisits")), QList<qint64>{1});
        // The bookmarked address stays without visits; the unvisited ones go.
        EXPECT_EQ(places.column(QStringLiteral("SELECT id FROM moz_places ORDER BY id")), (QList<qint64>{1, 3}));
        Database cookies(firefox + QStringLiteral("/cookies.sqlite"));
        EXPECT_EQ(cookies.column(QStringLiteral("SELECT count(*) FROM moz_cookies")), QList<qint64>{1});
    }
    {
        // All time empties the tables.
        const PrivacyPurgeResult result = purge(scanned(PrivacyBrowserTarget::brave), databases, PrivacyTimeRange::allTime);
        EXPECT_TRUE(result.succeeded);
        Database history(brave + QStringLiteral("/History"));
        EXPECT_EQ(history.column(QStringLiteral("SELECT count(*) FROM visits")), QList<qint64>{0});
        EXPECT_EQ(history.column(QStringLiteral("SELECT count(*) FROM urls")), QList<qint64>{0});
    }
    EXPECT_EQ(test::FakeHome::fingerprint(fake.path(QStringLiteral(".config/BraveSoftware/Brave-Browser/Profile 1"))), otherProfile);
    EXPECT_EQ(fake.victimFingerprint(), victim);
    QFile prefs(firefox + QStringLiteral("/prefs.js"));
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    EXPECT_EQ(prefs.readAll(), "user_pref(1);");
}

// Shows that the steps of a purge are independent: a failing database is reported by name while
// the other categories are still purged and their bytes still counted.
TEST_F(BrowserPrivacyFixture, LockedAndBrokenDatabasesFailTheirStepsOnly)
{
    workspace->install(QStringLiteral("google-chrome"));
    const QString chrome = fake.path(QStringLiteral(".config/google-chrome/Default"));
    makeChromium(chrome, PrivacyBrowserTarget::chrome, 0);
    fake.write(QStringLiteral(".cache/google-chrome/Default/Cache/entry"), QByteArray(40, 'e'));
    // Scanned before the lock is taken and reused for both purges, which work from the paths
    // stored in it.
    const BrowserPrivacyTarget target = scanned(PrivacyBrowserTarget::chrome);
    const QSet<PrivacyDataCategory> all{PrivacyDataCategory::history, PrivacyDataCategory::cookies, PrivacyDataCategory::cache};

    Database holder(chrome + QStringLiteral("/History"));
    // An exclusive transaction keeps other connections from reading or writing the history until
    // the ROLLBACK, so the engine's own connection meets a locked database.
    holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    const PrivacyPurgeResult locked = purge(target, all, PrivacyTimeRange::allTime);
    EXPECT_FALSE(locked.succeeded);
    EXPECT_EQ(locked.errorMessage, QStringLiteral("History: database is locked"));
    EXPECT_GT(locked.bytesFreed, 40u); // the cookies' shrink and the cache entry still count
    // The temporary connection closes at the end of this statement, so it no longer holds the
    // cookie file when that is overwritten further down.
    EXPECT_EQ(Database(chrome + QStringLiteral("/Network/Cookies")).column(QStringLiteral("SELECT count(*) FROM cookies")),
              QList<qint64>{0});
    holder.exec(QStringLiteral("ROLLBACK"));
    // All 200 later visits and the earlier one are still there, so the failed step deleted
    // nothing.
    EXPECT_EQ(holder.column(QStringLiteral("SELECT count(*) FROM visits")), QList<qint64>{201});

    // Both failing: in the order history, cookies.
    holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    QFile cookies(chrome + QStringLiteral("/Network/Cookies"));
    ASSERT_TRUE(cookies.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Without SQLite's header at its start the file is rejected as not being a database.
    cookies.write(QByteArray(4096, 'z'));
    cookies.close();
    const PrivacyPurgeResult both = purge(target, all, PrivacyTimeRange::lastDay);
    // The bytes are 0 because both databases fail and the first purge already removed the only
    // cache entry. The messages are joined with a semicolon into one.
    EXPECT_EQ(both, (PrivacyPurgeResult{PrivacyBrowserTarget::chrome, 0, false,
                                        QStringLiteral("History: database is locked; Cookies: file is not a database")}));
    holder.exec(QStringLiteral("ROLLBACK"));
}

// The target still says the browser is not running, so the purge has to ask the workspace again
// instead of relying on the scan.
TEST_F(BrowserPrivacyFixture, RunningBrowserIsLeftAloneEvenWhenItStartedAfterTheScan)
{
    workspace->install(QStringLiteral("google-chrome"));
    const QString chrome = fake.path(QStringLiteral(".config/google-chrome/Default"));
    makeChromium(chrome, PrivacyBrowserTarget::chrome, 0);
    const BrowserPrivacyTarget target = scanned(PrivacyBrowserTarget::chrome);
    ASSERT_FALSE(target.isRunning);
    const QByteArray before = test::FakeHome::fingerprint(chrome);
    workspace->setRunning(QStringLiteral("google-chrome"), true);
    EXPECT_EQ(purge(target, {PrivacyDataCategory::history, PrivacyDataCategory::cookies}, PrivacyTimeRange::allTime),
              (PrivacyPurgeResult{PrivacyBrowserTarget::chrome, 0, false,
                                  QStringLiteral("Google Chrome is running — quit it first.")}));
    // The unchanged fingerprint shows that the refusal comes before either database is modified.
    EXPECT_EQ(test::FakeHome::fingerprint(chrome), before);
}

// Checks which entries directly in the cache folder go: those modified at the cutoff or later,
// apart from hidden ones, with a folder going as a whole and a link going without its target.
TEST_F(BrowserPrivacyFixture, CachePurgeRemovesEntriesFromTheCutoffOn)
{
    workspace->install(QStringLiteral("google-chrome"));
    fake.makeFolder(QStringLiteral(".config/google-chrome/Default"));
    const QString cache = fake.path(QStringLiteral(".cache/google-chrome/Default/Cache"));
    const double cutoff = nowUnix - 86400.0;
    fake.write(QStringLiteral(".cache/google-chrome/Default/Cache/at-cutoff"), QByteArray(100, 'a'));
    fake.write(QStringLiteral(".cache/google-chrome/Default/Cache/second-earlier"), QByteArray(200, 'b'));
    fake.write(QStringLiteral(".cache/google-chrome/Default/Cache/Cache_Data/f1"), QByteArray(30, 'c'));
    fake.write(QStringLiteral(".cache/google-chrome/Default/Cache/Cache_Data/f2"), QByteArray(20, 'c'));
    fake.write(QStringLiteral(".cache/google-chrome/Default/Cache/.hidden"), QByteArray(5, 'h'));
    // Lies outside the home folder and gives the link something to lose if the purge were to
    // follow it.
    fake.write(QStringLiteral("../victim/kept.txt"), "victim");
    fake.link(QStringLiteral(".cache/google-chrome/Default/Cache/link-out"), fake.victim());
    setModified(cache + QStringLiteral("/at-cutoff"), cutoff);
    setModified(cache + QStringLiteral("/second-earlier"), cutoff - 1);
    // The folder's time is set after its files are written, because creating a file inside changes
    // it.
    setModified(cache + QStringLiteral("/Cache_Data"), nowUnix);
    setModified(cache + QStringLiteral("/link-out"), nowUnix);
    // New enough to be deleted, so if it stays, that is because of its name and not its age.
    setModified(cache + QStringLiteral("/.hidden"), nowUnix);
    const QByteArray victim = fake.victimFingerprint();

    const PrivacyPurgeResult result =
        purge(scanned(PrivacyBrowserTarget::chrome), {PrivacyDataCategory::cache}, PrivacyTimeRange::lastDay);
    // The 150 bytes are 100 from at-cutoff plus 30 and 20 from the files in Cache_Data; the
    // removed link adds nothing.
    EXPECT_EQ(result, (PrivacyPurgeResult{PrivacyBrowserTarget::chrome, 150, true, std::nullopt}));
    // Hidden and system entries are listed as well, so a leftover of any kind would show up here.
    EXPECT_EQ(QDir(cache).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{QStringLiteral(".hidden"), QStringLiteral("second-earlier")}));
    EXPECT_EQ(fake.victimFingerprint(), victim);
}

// The same 100-byte entry is reachable through a link at a different level of the cache path each
// time, and must be neither counted nor deleted.
TEST_F(BrowserPrivacyFixture, CacheFolderBehindALinkIsNeitherMeasuredNorEmptied)
{
    workspace->install(QStringLiteral("google-chrome"));
    fake.makeFolder(QStringLiteral(".config/google-chrome/Default"));
    fake.write(QStringLiteral("Documents/Browser/google-chrome/Default/Cache/entry"), QByteArray(100, 'e'));
    const QString documents = fake.path(QStringLiteral("Documents"));
    const QString entry = documents + QStringLiteral("/Browser/google-chrome/Default/Cache/entry");
    const QByteArray before = test::FakeHome::fingerprint(documents) + test::itemFingerprint(entry);
    struct Link {
        const char* path;   // in the home folder
        const char* target; // "~" for the home folder
    };
    // A relative target is read from the folder that holds the link, hence the ../ in the first
    // case and its absence in the third. Followed through, each case would end at the entry under
    // Documents.
    const QList<QList<Link>> cases{
        {{".cache/google-chrome", "../Documents/Browser/google-chrome"}},                 // the browser's cache folder
        {{".cache/google-chrome/Default", "~/Documents/Browser/google-chrome/Default"}}, // a folder inside it, absolute
        {{".cache", ".cache-2"}, {".cache-2", "Documents/Browser"}},                      // the cache home, a chain of two
    };
    for (const QList<Link>& links : cases) {
        for (const Link& link : links) {
            QString target = QString::fromUtf8(link.target);
            // The home folder is known only at run time; dropping the first character keeps the
            // slash after it.
            if (target.startsWith(QLatin1Char('~')))
                target = fake.home() + target.mid(1);
            fake.link(QString::fromUtf8(link.path), target);
        }
        const char* name = links.first().path;
        const BrowserPrivacyTarget chrome = scanned(PrivacyBrowserTarget::chrome);
        // The config folder is empty, so anything above 0 could only come from following the link.
        EXPECT_EQ(chrome.estimatedBytes, 0u) << name;
        // A cache folder behind a link is skipped without an error, so the purge reports success
        // with nothing freed.
        EXPECT_EQ(purge(chrome, {PrivacyDataCategory::cache}, PrivacyTimeRange::allTime),
                  (PrivacyPurgeResult{PrivacyBrowserTarget::chrome, 0, true, std::nullopt}))
            << name;
        EXPECT_EQ(test::FakeHome::fingerprint(documents) + test::itemFingerprint(entry), before) << name;

        const QString cache = fake.path(QStringLiteral(".cache"));
        // In the third case .cache is itself a link, and a recursive removal through it would
        // empty the folder under Documents that the next comparison relies on. Removing it as a
        // file takes away just the link.
        if (QFileInfo(cache).isSymLink())
            QFile::remove(cache);
        else
            QDir(cache).removeRecursively(); // links inside go as links
        // Exists only in the third case; for the others the call fails without effect.
        QFile::remove(fake.path(QStringLiteral(".cache-2")));
    }
}

} // namespace
