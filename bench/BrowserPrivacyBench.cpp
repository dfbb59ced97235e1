// The browser cleaner's compaction of a 100 MB history database after an
// All Time purge beside the sqlite3 tool's VACUUM of an identical copy,
// reported as `sqlite3_ms`. Run by hand:
//   build/test/bench/quorvel_bench --benchmark_filter='BrowserPrivacy'
#include "QuorvelKit/Cleaner/BrowserPrivacyCleanerEngine.h"
#include "QuorvelKit/Platform/BrowserWorkspace.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace quorvel;

namespace {

// Chrome installed, nothing running.
class BenchWorkspace final : public BrowserWorkspace {
public:
    // Answers for one id only, so the engine is told that no other browser is installed, whatever
    // this machine has.
    std::optional<DesktopApplication> installedApplication(const QStringList& ids) override
    {
        if (!ids.contains(QStringLiteral("google-chrome")))
            return std::nullopt;
        DesktopApplication application;
        application.id = QStringLiteral("google-chrome");
        return application;
    }
    bool isRunning(const DesktopApplication&) override { return false; }
    std::optional<QString> defaultWebBrowserId() override { return std::nullopt; }
    bool openWithApplication(const DesktopApplication&, const QString&) override { return false; }
    bool openWithSchemeHandler(const QString&) override { return false; }
};

// About 100 MB of visits, then All Time's deletes without compaction: what
// both sides then compact is the same file.
bool makeHistory(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    // Each of the 250000 visits carries 200 random bytes as 400 hex digits, about 100 MB of text
    // in all. Visit i refers to url i, so once the visits are deleted no url is referred to any
    // more. One transaction spans both inserts, so they are committed together.
    const char* schema = "CREATE TABLE urls(id INTEGER PRIMARY KEY, url TEXT);"
                         "CREATE TABLE visits(id INTEGER PRIMARY KEY, url INTEGER, visit_time INTEGER, note TEXT);"
                         "BEGIN;"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250000)"
                         " INSERT INTO visits(url, visit_time, note) SELECT i, i, hex(randomblob(200)) FROM n;"
                         "INSERT INTO urls SELECT url, 'https://example.com/' || url FROM visits;"
                         "COMMIT;";
    // sqlite3_exec() stops at the first statement that fails, so OK means the whole script ran,
    // COMMIT included.
    const bool made = sqlite3_exec(db, schema, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made;
}

} // namespace

static void BM_BrowserPrivacyVacuumAgainstSqlite3(benchmark::State& state)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/quorvel-bench-browser-XXXXXX"));
    const QString profile = home.path() + QStringLiteral("/.config/google-chrome/Default");
    const QString history = profile + QStringLiteral("/History");
    // Kept outside the browser profile, so that it stays the untouched source for each iteration's
    // copy and for the tool's.
    const QString master = home.path() + QStringLiteral("/master.db");
    // The order matters: the directory must be valid before the profile path is made in it, and
    // the database is built last.
    if (!home.isValid() || !QDir().mkpath(profile) || !makeHistory(master)) {
        state.SkipWithError("could not make the database");
        return;
    }
    BrowserPrivacyCleanerEngine::Dependencies dependencies;
    dependencies.fs = std::make_shared<PosixFsOps>();
    // Captures the temporary directory by reference, which holds because it is declared before the
    // engine and so outlives it. The engine sees this directory as the user's home instead of the
    // real one.
    dependencies.profile = [&home] {
        CleanerProfile user;
        user.home = home.path();
        return user;
    };
    dependencies.workspace = std::make_shared<BenchWorkspace>();
    dependencies.now = &Date::now;
    BrowserPrivacyCleanerEngine engine(std::move(dependencies));
    for (auto _ : state) {
        // Restoring the database and scanning for targets stay out of the measured time.
        state.PauseTiming();
        // QFile::copy() does not overwrite an existing file, so without this removal the second
        // iteration would purge the already emptied database. On the first iteration there is
        // nothing to remove.
        QFile::remove(history);
        QFile::copy(master, history);
        const QList<BrowserPrivacyTarget> targets = engine.scanTargets().result();
        state.ResumeTiming();
        // The empty list is tested first because first() needs an element. result() blocks until
        // the purge has finished, so its full duration is timed.
        if (targets.isEmpty() || !engine.purge(targets.first(), {PrivacyDataCategory::history}, PrivacyTimeRange::allTime).result().succeeded)
            state.SkipWithError("purge failed");
    }
    // Size of the master in units of 1000000 bytes, thus before any purge.
    state.counters["database_mb"] = double(QFile(master).size()) / 1e6;
    const QString sqlite3Tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3Tool.isEmpty())
        return;
    const QString copy = home.path() + QStringLiteral("/copy.db");
    QFile::copy(master, copy);
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    // The copy still holds all its rows, so the tool's time covers process start, both deletes and
    // the VACUUM. The visits go first, since the second delete keeps the urls still referred to.
    process.start(sqlite3Tool, {copy, QStringLiteral("DELETE FROM visits; DELETE FROM urls WHERE id NOT IN (SELECT url FROM visits); VACUUM;")});
    // The counter is set only when the tool ended within 600 seconds with code 0; otherwise the
    // report simply lacks sqlite3_ms.
    if (process.waitForFinished(600000) && process.exitCode() == 0)
        state.counters["sqlite3_ms"] = double(timer.nsecsElapsed()) / 1e6;
}
BENCHMARK(BM_BrowserPrivacyVacuumAgainstSqlite3)->Unit(benchmark::kMillisecond)->Iterations(2);
