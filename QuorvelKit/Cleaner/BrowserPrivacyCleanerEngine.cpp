/*
 * Finds the history, cookie and cache locations of installed browsers and erases chosen
 * categories, for all time or from a cutoff on. A scan resolves each browser's data folder into
 * paths and sizes; a purge works from the target it is handed and checks again whether the browser
 * runs. Databases are cleared with fixed SQL inside a transaction, while cache entries are removed
 * one by one below an opened folder handle. Both operations share one serial executor, so a scan
 * never measures files while a purge of the same engine is changing them. A failure in one
 * database is collected and does not stop the remaining categories.
 */
#include "QuorvelKit/Cleaner/BrowserPrivacyCleanerEngine.h"

#include "QuorvelKit/Cleaner/FirefoxProfiles.h"
#include "QuorvelKit/Cleaner/TreeRemover.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Platform/BrowserWorkspace.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/FileTreeWalker.h"

#include <QFile>

#include <sqlite3.h>

#include <sys/stat.h>

namespace quorvel {
namespace {

// The statements of one database: every row, the rows from a cutoff on
// (bound as ?1), and the rows left pointing at nothing afterwards. Table and
// column names are fixed here; only the cutoff comes from outside, bound.
struct DeletePlan {
    // Both delete statements must be present in a plan that reaches deleteRows; which one runs
    // depends on whether there is a cutoff.
    const char* deleteAll = nullptr;
    const char* deleteSince = nullptr;
    const char* dropOrphans = nullptr; // may be null
};

// Visits go first and addresses second, because an address may be dropped only when no visit
// refers to it. With visits at 10 and 20 and a cutoff of 15, the visit at 20 goes and the address
// stays for the one at 10. The cutoff itself is included by the >= comparison. In the Firefox plan
// the "fk IS NOT NULL" filter is essential: a single NULL in a NOT IN list keeps the condition
// from ever being true, and no address would be dropped.
DeletePlan historyPlan(PrivacyBrowserTarget browser)
{
    switch (browser) {
    case PrivacyBrowserTarget::safari:
        return {"DELETE FROM history_visits", "DELETE FROM history_visits WHERE visit_time >= ?1", nullptr};
    case PrivacyBrowserTarget::chrome:
    case PrivacyBrowserTarget::brave:
        return {"DELETE FROM visits", "DELETE FROM visits WHERE visit_time >= ?1",
                "DELETE FROM urls WHERE id NOT IN (SELECT url FROM visits)"};
    case PrivacyBrowserTarget::firefox:
        // A bookmarked or keyword-tagged address (foreign_count) stays.
        return {"DELETE FROM moz_historyvisits", "DELETE FROM moz_historyvisits WHERE visit_date >= ?1",
                "DELETE FROM moz_places WHERE foreign_count = 0"
                " AND id NOT IN (SELECT place_id FROM moz_historyvisits)"
                " AND id NOT IN (SELECT fk FROM moz_bookmarks WHERE fk IS NOT NULL)"};
    }
    return {};
}

// Cookie rows stand alone, so no plan here has an orphan step. Safari's plan is empty because
// purgeNow removes that cookie file whole and does not ask for a plan.
DeletePlan cookiePlan(PrivacyBrowserTarget browser)
{
    switch (browser) {
    case PrivacyBrowserTarget::safari:
        return {};
    case PrivacyBrowserTarget::chrome:
    case PrivacyBrowserTarget::brave:
        return {"DELETE FROM cookies", "DELETE FROM cookies WHERE creation_utc >= ?1", nullptr};
    case PrivacyBrowserTarget::firefox:
        return {"DELETE FROM moz_cookies", "DELETE FROM moz_cookies WHERE creationTime >= ?1", nullptr};
    }
    return {};
}

// Finalizes on every way out of runStatement. A statement that was never prepared stays null,
// which sqlite3_finalize accepts as a no-op.
struct StatementGuard {
    sqlite3_stmt* statement = nullptr;
    ~StatementGuard() { sqlite3_finalize(statement); }
};

// SQLite can hand back a handle even when opening fails, and that handle must be closed as well.
// Closing null does nothing.
struct ConnectionGuard {
    sqlite3* db = nullptr;
    ~ConnectionGuard() { sqlite3_close_v2(db); }
};

// The text belongs to the connection and may be replaced by its next call, so it is copied into a
// QString at once.
QString sqliteMessage(sqlite3* db)
{
    const char* message = db ? sqlite3_errmsg(db) : nullptr;
    return message && *message ? QString::fromUtf8(message) : QStringLiteral("unknown SQLite error");
}

// Runs one statement that yields no rows; anything but SQLITE_DONE, a returned row included,
// counts as failure. The statement is finalized before returning, so none is left open when the
// caller commits or compacts. The error text stays with the connection for sqliteMessage.
bool runStatement(sqlite3* db, const char* sql, std::optional<qint64> bound)
{
    StatementGuard guard;
    if (sqlite3_prepare_v2(db, sql, -1, &guard.statement, nullptr) != SQLITE_OK)
        return false;
    if (bound && sqlite3_bind_int64(guard.statement, 1, *bound) != SQLITE_OK)
        return false;
    return sqlite3_step(guard.statement) == SQLITE_DONE;
}

// Deletes in one transaction, then empties the write-ahead log and compacts
// the file. No busy time-out: a database the browser holds locked fails at once.
std::optional<BrowserPrivacyCleanerError> deleteRows(const QString& path, const DeletePlan& plan,
                                                     std::optional<qint64> cutoff)
{
    // Declared before anything that can fail, so the connection is closed on each return. The
    // caller therefore measures the file after the connection is gone.
    ConnectionGuard connection;
    const QByteArray file = QFile::encodeName(path);
    // Without SQLITE_OPEN_CREATE a missing file is an error and no empty database is left in its
    // place. SQLITE_OPEN_NOFOLLOW refuses a path that is a symbolic link.
    if (sqlite3_open_v2(file.constData(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr)
            != SQLITE_OK
        || !connection.db)
        return BrowserPrivacyCleanerError::sqliteOpenFailed();
    sqlite3* db = connection.db;
    // The message is read before the rollback, since the rollback is a call on the same connection
    // and would replace it. When BEGIN itself failed there is nothing to roll back, and that
    // second error is ignored.
    auto fail = [db] {
        const QString message = sqliteMessage(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return BrowserPrivacyCleanerError::sqlExecutionFailed(message);
    };
    // A plain BEGIN takes no lock yet. A database locked by another process usually shows up at
    // the first delete, which then fails and rolls back.
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail();
    // The choice of statement and the bound value hang on the same optional: only deleteSince has
    // the ?1 parameter, so binding a value to deleteAll would fail.
    if (!runStatement(db, cutoff ? plan.deleteSince : plan.deleteAll, cutoff))
        return fail();
    if (plan.dropOrphans && !runStatement(db, plan.dropOrphans, std::nullopt))
        return fail();
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail();
    // Erased rows must not live on in the log or in free pages; either may
    // fail (another reader) without undoing the delete.
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    // VACUUM cannot run inside a transaction, so it has to follow the COMMIT.
    sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr);
    return std::nullopt;
}

// Uses lstat, so a symbolic link is reported as a link and not as what it points to. The helpers
// built on it therefore treat a linked file or folder as neither regular file nor folder. Any
// failure, not just a missing path, gives no status.
std::optional<struct stat> statusOf(const QString& path)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

bool isRegularFile(const QString& path)
{
    const auto status = statusOf(path);
    return status && S_ISREG(status->st_mode);
}

bool isFolder(const QString& path)
{
    const auto status = statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

// Counts the apparent length, not the blocks used on disk. Missing paths, links and folders give
// 0, so sums need no separate check.
quint64 fileSize(const QString& path)
{
    const auto status = statusOf(path);
    return status && S_ISREG(status->st_mode) ? quint64(status->st_size) : 0;
}

// A database with its write-ahead log, which holds recent changes until a checkpoint.
quint64 databaseSize(const QString& path)
{
    return fileSize(path) + fileSize(path + QStringLiteral("-wal"));
}

std::optional<QString> ifRegular(const QString& path)
{
    return isRegularFile(path) ? std::optional<QString>(path) : std::nullopt;
}

std::optional<QString> ifFolder(const QString& path)
{
    return isFolder(path) ? std::optional<QString>(path) : std::nullopt;
}

// A browser's cache folder, opened from the home folder through real folders
// only, so neither a measure nor a purge goes through a link into another place.
DirectoryHandle openCacheFolder(FsOps& fs, const QString& home, const QString& path)
{
    // The path is cleaned before the containment test, so the test and the opening work on the
    // same form. An empty home, or "/" as home, yields a closed handle, because either would make
    // the containment test meaningless.
    const QString clean = cleaner::cleanAbsolutePath(path);
    if (home.isEmpty() || home == QLatin1String("/") || !cleaner::isInside(clean, home))
        return {};
    return cleaner::openDirectoryBeneath(fs, home, clean);
}

// Reads at most 1 << 20 bytes, that is 1048576; a longer file is cut there and not refused.
std::optional<QByteArray> readSmallFile(const QString& path)
{
    if (!isRegularFile(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(1 << 20);
}

} // namespace

BrowserPrivacyCleanerEngine::BrowserPrivacyCleanerEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.browserprivacy"), QThread::LowPriority))
{
    // Each scan and purge opens and closes its databases: the thread goes between them.
    m_executor->endThreadWhenIdle();
}

BrowserPrivacyCleanerEngine::~BrowserPrivacyCleanerEngine() = default;

QFuture<QList<BrowserPrivacyTarget>> BrowserPrivacyCleanerEngine::scanTargets()
{
    return m_executor->submit([this] { return scanNow(); });
}

QFuture<PrivacyPurgeResult> BrowserPrivacyCleanerEngine::purge(const BrowserPrivacyTarget& target,
                                                               const QSet<PrivacyDataCategory>& categories,
                                                               PrivacyTimeRange timeRange)
{
    // Target and categories are captured by value, because the job runs later on the executor,
    // when the caller's references may no longer be valid.
    return m_executor->submit([this, target, categories, timeRange] { return purgeNow(target, categories, timeRange); });
}

// The order is a contract with resolvePaths, which picks by index: 0 for the distribution package,
// 1 for Flatpak, 2 for the snap. Only Firefox has a third entry. Each entry pairs a configuration
// folder with the cache folder of the same install, so the two are not mixed between installs.
QList<BrowserPrivacyCleanerEngine::DataHome> BrowserPrivacyCleanerEngine::dataHomes(PrivacyBrowserTarget browser,
                                                                                      const QString& home)
{
    const QString flatpak = home + QStringLiteral("/.var/app/") + browserPrivacy::bundleIdentifier(browser);
    switch (browser) {
    case PrivacyBrowserTarget::safari:
        return {};
    case PrivacyBrowserTarget::chrome:
        return {{home + QStringLiteral("/.config/google-chrome"), home + QStringLiteral("/.cache/google-chrome")},
                {flatpak + QStringLiteral("/config/google-chrome"), flatpak + QStringLiteral("/cache/google-chrome")}};
    case PrivacyBrowserTarget::brave:
        return {{home + QStringLiteral("/.config/BraveSoftware/Brave-Browser"),
                 home + QStringLiteral("/.cache/BraveSoftware/Brave-Browser")},
                {flatpak + QStringLiteral("/config/BraveSoftware/Brave-Browser"),
                 flatpak + QStringLiteral("/cache/BraveSoftware/Brave-Browser")}};
    case PrivacyBrowserTarget::firefox: {
        const QString snap = home + QStringLiteral("/snap/firefox/common");
        return {{home + QStringLiteral("/.mozilla/firefox"), home + QStringLiteral("/.cache/mozilla/firefox")},
                {flatpak + QStringLiteral("/.mozilla/firefox"), flatpak + QStringLiteral("/cache/mozilla/firefox")},
                {snap + QStringLiteral("/.mozilla/firefox"), snap + QStringLiteral("/.cache/mozilla/firefox")}};
    }
    }
    return {};
}

// Converts a cutoff into the unit and starting point of the browser's own time column, so that the
// SQL can compare plain integers. For Unix second 1700000000, Chrome and Brave get (1700000000 +
// 11644473600) * 1000000 = 13344473600000000, and Firefox gets 1700000000000000. Safari's value
// stays in seconds and is only shifted. A wrong unit would raise no error; it would just select
// the wrong rows.
qint64 BrowserPrivacyCleanerEngine::databaseTime(PrivacyBrowserTarget browser, Date cutoff)
{
    const double unix = cutoff.unixSeconds();
    switch (browser) {
    case PrivacyBrowserTarget::safari:
        return saturatingRound<qint64>(unix - Date::referenceToUnixOffset);
    case PrivacyBrowserTarget::chrome:
    case PrivacyBrowserTarget::brave:
        return saturatingRound<qint64>((unix + 11644473600.0) * 1000000.0);
    case PrivacyBrowserTarget::firefox:
        return saturatingCast<qint64>(unix * 1000000.0);
    }
    return 0;
}

// Settles on one data home and takes every path from it. A path stays absent when the item is
// missing, is a link or has the wrong type, and purgeNow then skips that category.
BrowserPrivacyCleanerEngine::Paths BrowserPrivacyCleanerEngine::resolvePaths(PrivacyBrowserTarget browser,
                                                                            const QString& home,
                                                                            const QString& desktopId)
{
    QList<DataHome> homes = dataHomes(browser, home);
    // The place of the install that was found comes first: a Flatpak or a
    // snap keeps its data apart from a distribution package's.
    qsizetype own = 0;
    if (desktopId == browserPrivacy::bundleIdentifier(browser))
        own = 1;
    else if (desktopId == QLatin1String("firefox_firefox"))
        own = 2;
    // With three homes and own = 2, the order becomes snap, package, Flatpak. The others stay as
    // fallbacks. The size test covers browsers with fewer entries, including Safari with none.
    if (own < homes.size())
        homes.move(own, 0);
    // The first home whose configuration folder exists wins, even if it turns out to hold no
    // usable profile; later homes are not tried after that.
    const auto found = std::find_if(homes.cbegin(), homes.cend(), [](const DataHome& candidate) {
        return isFolder(candidate.configFolder);
    });
    if (found == homes.cend())
        return {};

    Paths paths;
    if (browser == PrivacyBrowserTarget::firefox) {
        const std::optional<QByteArray> ini = readSmallFile(found->configFolder + QStringLiteral("/profiles.ini"));
        if (!ini)
            return {};
        // Parsing, choosing and resolving each narrow down to one profile. Without a choice or a
        // resolved folder the result is empty, so no other profile is touched in its stead.
        const auto choice = FirefoxProfiles::choose(FirefoxProfiles::parse(*ini));
        const auto profile = choice ? FirefoxProfiles::resolve(*m_dependencies.fs, found->configFolder, *choice)
                                    : std::nullopt;
        if (!profile)
            return {};
        paths.historyPath = ifRegular(*profile + QStringLiteral("/places.sqlite"));
        paths.cookiesPath = ifRegular(*profile + QStringLiteral("/cookies.sqlite"));
        // The profile's part below the configuration folder is carried over to the cache folder. A
        // profile at ".mozilla/firefox/abc.default" leaves "/abc.default", which gives
        // ".cache/mozilla/firefox/abc.default/cache2".
        paths.cacheDirectoryPath =
            ifFolder(found->cacheFolder + profile->mid(found->configFolder.size()) + QStringLiteral("/cache2"));
        return paths;
    }
    const QString profile = found->configFolder + QStringLiteral("/Default");
    paths.historyPath = ifRegular(profile + QStringLiteral("/History"));
    paths.cookiesPath = ifRegular(profile + QStringLiteral("/Network/Cookies"));
    // The cookie database may lie in the Network subfolder or directly in the profile; the second
    // place is tried only when the first has no regular file.
    if (!paths.cookiesPath)
        paths.cookiesPath = ifRegular(profile + QStringLiteral("/Cookies"));
    paths.cacheDirectoryPath = ifFolder(found->cacheFolder + QStringLiteral("/Default/Cache"));
    return paths;
}

// Each id is looked up alone, because a lookup with the whole list answers with a single
// application. If two installs exist side by side, either one running is enough.
bool BrowserPrivacyCleanerEngine::isRunningNow(PrivacyBrowserTarget browser)
{
    for (const QString& id : browserPrivacy::desktopIds(browser)) {
        const auto application = m_dependencies.workspace->installedApplication({id});
        if (application && m_dependencies.workspace->isRunning(*application))
            return true;
    }
    return false;
}

// Measures through the opened folder handle rather than the path. Hidden entries are skipped, in
// line with purgeCache, which leaves hidden names at the top level alone. A folder that cannot be
// opened counts 0.
quint64 BrowserPrivacyCleanerEngine::folderSize(const QString& home, const QString& path)
{
    FsOps& fs = *m_dependencies.fs;
    const DirectoryHandle folder = openCacheFolder(fs, home, path);
    if (!folder.isOpen())
        return 0;
    WalkOptions options;
    options.skipHidden = true;
    options.itemCap = folderEntryCap;
    return FileTreeWalker(fs).walk(folder.fd(), options).bytes;
}

QList<BrowserPrivacyTarget> BrowserPrivacyCleanerEngine::scanNow()
{
    const QString home = cleaner::cleanAbsolutePath(m_dependencies.profile().home);
    QList<BrowserPrivacyTarget> targets;
    for (const PrivacyBrowserTarget browser : allCases<PrivacyBrowserTarget>()) {
        const QStringList ids = browserPrivacy::desktopIds(browser);
        const auto application = ids.isEmpty() ? std::nullopt : m_dependencies.workspace->installedApplication(ids);
        if (!application)
            continue;
        // Without a home folder the browser is still listed, but with no paths and an estimate of
        // 0.
        const Paths paths = home.isEmpty() ? Paths{} : resolvePaths(browser, home, application->id);
        BrowserPrivacyTarget target;
        target.id = rawValue(browser);
        target.browser = browser;
        target.isRunning = isRunningNow(browser);
        target.historyPath = paths.historyPath;
        target.cookiesPath = paths.cookiesPath;
        target.cacheDirectoryPath = paths.cacheDirectoryPath;
        target.estimatedBytes = (paths.historyPath ? fileSize(*paths.historyPath) : 0)
            + (paths.cookiesPath ? fileSize(*paths.cookiesPath) : 0)
            + (paths.cacheDirectoryPath ? folderSize(home, *paths.cacheDirectoryPath) : 0);
        targets.append(target);
    }
    return targets;
}

// Order matters here: the running check comes before anything is touched, and one cutoff is worked
// out for all categories. Bytes already freed are reported even when a later category fails.
PrivacyPurgeResult BrowserPrivacyCleanerEngine::purgeNow(const BrowserPrivacyTarget& target,
                                                         const QSet<PrivacyDataCategory>& categories,
                                                         PrivacyTimeRange timeRange)
{
    PrivacyPurgeResult result{target.browser, 0, false, std::nullopt};
    // Asked again now: the browser may have started since the scan, and it
    // would write its databases back over the purge.
    if (target.isRunning || isRunningNow(target.browser)) {
        result.errorMessage = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is running — quit it first."),
                                      {rawValue(target.browser)});
        return result;
    }
    // No cutoff means everything. The clock is read once, so rows and cache files are judged
    // against the same moment.
    const std::optional<Date> cutoff = browserPrivacy::cutoffDate(timeRange, m_dependencies.now());
    const std::optional<qint64> storedCutoff =
        cutoff ? std::optional<qint64>(databaseTime(target.browser, *cutoff)) : std::nullopt;
    QStringList errors;
    quint64 freed = 0;

    // The shrink of a database: deleted rows, the emptied log, the compaction.
    auto purgeDatabase = [&](const QString& path, const DeletePlan& plan) -> std::optional<BrowserPrivacyCleanerError> {
        // A database that has vanished since the scan is not an error: there is nothing left to
        // delete in it.
        if (!statusOf(path))
            return std::nullopt;
        const quint64 before = databaseSize(path);
        if (auto error = deleteRows(path, plan, storedCutoff))
            return error;
        const quint64 after = databaseSize(path);
        // The sizes are unsigned, so the comparison guards against wrapping when the files grew.
        // From 5000000 down to 3000000 bytes adds 2000000; any growth adds 0.
        freed += before > after ? before - after : 0;
        return std::nullopt;
    };

    if (categories.contains(PrivacyDataCategory::history) && target.historyPath) {
        if (const auto error = purgeDatabase(*target.historyPath, historyPlan(target.browser)))
            errors.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "History: %@"), {error->description()}));
    }
    if (categories.contains(PrivacyDataCategory::cookies) && target.cookiesPath) {
        std::optional<BrowserPrivacyCleanerError> error;
        if (target.browser == PrivacyBrowserTarget::safari) {
            // That cookie format has no per-cookie times: all or nothing.
            if (cutoff) {
                error = BrowserPrivacyCleanerError::timeRangeNotSupportedForSafariCookies();
            } else if (statusOf(*target.cookiesPath)) {
                // The size is taken before removal, since afterwards there is nothing to measure,
                // and is added only when the removal succeeds.
                const quint64 size = fileSize(*target.cookiesPath);
                QFile file(*target.cookiesPath);
                if (file.remove())
                    freed += size;
                else
                    error = BrowserPrivacyCleanerError::sqlExecutionFailed(file.errorString());
            }
        } else {
            error = purgeDatabase(*target.cookiesPath, cookiePlan(target.browser));
        }
        if (error)
            errors.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cookies: %@"), {error->description()}));
    }
    // The cache step adds no error text. What could not be removed there shows only in a smaller
    // byte count, and the result can still be marked as succeeded.
    if (categories.contains(PrivacyDataCategory::cache) && target.cacheDirectoryPath)
        freed += purgeCache(*target.cacheDirectoryPath, cutoff, m_dependencies.profile());

    result.bytesFreed = freed;
    result.succeeded = errors.isEmpty();
    if (!errors.isEmpty())
        result.errorMessage = errors.join(QStringLiteral("; "));
    return result;
}

// Works on the direct entries of the cache folder and keeps the folder itself. An entry goes or
// stays as a whole, by its own modification time; the times of files inside a subfolder are not
// looked at.
quint64 BrowserPrivacyCleanerEngine::purgeCache(const QString& path, std::optional<Date> cutoff,
                                                const CleanerProfile& profile)
{
    FsOps& fs = *m_dependencies.fs;
    const DirectoryHandle folder = openCacheFolder(fs, cleaner::cleanAbsolutePath(profile.home), path);
    if (!folder.isOpen())
        return 0;
    QList<DirectoryEntry> entries;
    if (fs.readDirectory(folder.fd(), entries, 0) != 0)
        return 0;
    const CleanerSafetyPolicy policy(profile, fs);
    TreeRemover remover(fs, policy);
    quint64 freed = 0;
    for (const DirectoryEntry& entry : entries) {
        if (entry.name.startsWith('.'))
            continue;
        struct stat status{};
        if (fs.statAt(folder.fd(), entry.name, status, false) != 0)
            continue;
        const Date modified = Date::fromUnixSeconds(double(status.st_mtim.tv_sec) + double(status.st_mtim.tv_nsec) / 1e9);
        // An entry modified exactly at the cutoff is removed, matching the >= in the SQL. With a
        // cutoff at second 1000, one from 999 s and 500000000 ns, or 999.5, is kept.
        if (cutoff && modified.secondsSinceReferenceDate() < cutoff->secondsSinceReferenceDate())
            continue; // older than the range: kept
        // Measured before the removal, while the content still exists. Anything that is neither a
        // regular file nor a folder keeps size 0 but is still passed to the remover.
        quint64 size = 0;
        if (S_ISREG(status.st_mode)) {
            size = quint64(status.st_size);
        } else if (S_ISDIR(status.st_mode)) {
            // The status read above goes along with the name, both here and in removeEntry, so
            // that the calls can tell whether the name still refers to the entry that was judged.
            const DirectoryHandle child = cleaner::openSameDirectoryAt(fs, folder.fd(), entry.name, status);
            if (child.isOpen()) {
                WalkOptions options;
                options.skipHidden = true;
                options.itemCap = folderEntryCap;
                size = FileTreeWalker(fs).walk(child.fd(), options).bytes;
            }
        }
        // Counts only entries the remover reports as gone; a failed one adds nothing and the loop
        // carries on with the next.
        if (remover.removeEntry(folder.fd(), entry.name, status))
            freed += size;
    }
    return freed;
}

} // namespace quorvel
