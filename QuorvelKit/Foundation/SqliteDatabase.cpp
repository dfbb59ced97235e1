#include "QuorvelKit/Foundation/SqliteDatabase.h"

#include "QuorvelKit/Foundation/FileUtil.h"

#include <sqlite3.h>

namespace quorvel {
namespace {

bool sqliteIsCorruption(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// One attempt at a connection. On failure the connection stays open, so the
// caller can move a damaged file aside before closing it: SQLite removes the
// "-wal" and "-shm" companions by name when it closes, and they may hold the
// newest writes.
struct SqliteAttempt {
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    QString message;

    bool succeeded() const { return db && code == SQLITE_OK; }
    bool corrupt() const { return sqliteIsCorruption(code); }
    void close()
    {
        sqlite3_close_v2(db);
        db = nullptr;
    }
};

SqliteAttempt sqliteFailed(sqlite3* db, int code, QString message = {})
{
    SqliteAttempt attempt;
    attempt.db = db;
    attempt.code = code;
    attempt.message = !message.isEmpty() ? std::move(message)
        : db                             ? QString::fromUtf8(sqlite3_errmsg(db))
                                         : QString::fromUtf8(sqlite3_errstr(code));
    return attempt;
}

// Each connection's page cache takes its pages one by one as it needs them,
// instead of a block of twenty at its first read that it keeps until it
// closes. Has to come before SQLite's first use in the process; later it is
// refused and changes nothing.
void sqliteConfigureOnce()
{
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        return true;
    }();
    (void)configured;
}

SqliteAttempt sqliteTryOpen(const QString& path, const SqliteDatabase::OpenOptions& options)
{
    sqliteConfigureOnce();
    const bool inMemory = path.isEmpty();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(inMemory ? ":memory:" : path.toUtf8().constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        return sqliteFailed(db, rc);
    sqlite3_extended_result_codes(db, 1);
    // SQLite quietly falls back to reading only when the file, its folder or
    // the file system refuses writes; every later write would then fail.
    if (!inMemory && sqlite3_db_readonly(db, "main") == 1)
        return sqliteFailed(db, SQLITE_READONLY,
                            QStringLiteral("the file can only be read (a read-only file, folder or file system)"));
    sqlite3_busy_timeout(db, options.busyTimeoutMs);
    if (!inMemory && (rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return sqliteFailed(db, rc);
    if (options.schema && (rc = sqlite3_exec(db, options.schema, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return sqliteFailed(db, rc);
    if (!inMemory) {
        {
            // A file that opens may still have damaged pages; only a failed
            // check counts as proof of damage.
            SqliteStatement check(db, "PRAGMA quick_check;");
            if (check.next()) {
                const auto verdict = check.optionalText(0);
                if (verdict != QStringLiteral("ok"))
                    return sqliteFailed(db, SQLITE_CORRUPT, verdict.value_or(QStringLiteral("damaged")));
            } else if (!check.isDone()) {
                return sqliteFailed(db, check.resultCode());
            }
        }
        // The check read every page of the file; the cache keeps none of
        // them once it is done (the next queries read what they need).
        sqlite3_db_release_memory(db);
    }
    SqliteAttempt attempt;
    attempt.db = db;
    return attempt;
}

} // namespace

SqliteDatabase::Opened SqliteDatabase::open(const OpenOptions& options)
{
    Opened opened;
    const auto inMemory = [&](Storage storage) {
        SqliteAttempt attempt = sqliteTryOpen(QString(), options);
        if (attempt.succeeded())
            opened.database.reset(new SqliteDatabase(attempt.db));
        else
            attempt.close();
        opened.storage = storage;
        return std::move(opened);
    };
    if (options.path.isEmpty())
        return inMemory(Storage::memory);

    SqliteAttempt attempt = sqliteTryOpen(options.path, options);
    Storage storage = Storage::file;
    if (!attempt.succeeded() && attempt.corrupt()) {
        // Keep the damaged file and its companions for inspection or repair;
        // the store starts again in a new file.
        const QDateTime now = options.now.isValid() ? options.now : QDateTime::currentDateTimeUtc();
        const auto aside =
            files::moveDamagedFileAside(options.path, now, {QStringLiteral("-wal"), QStringLiteral("-shm")});
        attempt.close();
        if (aside) {
            opened.movedAsidePath = *aside;
            attempt = sqliteTryOpen(options.path, options);
            storage = Storage::recoveredFile;
        } else {
            attempt.message = QStringLiteral("the damaged file could not be moved aside");
        }
    }
    if (!attempt.succeeded()) {
        attempt.close();
        opened.failure = attempt.message;
        return inMemory(Storage::memoryAfterFailure);
    }
    opened.database.reset(new SqliteDatabase(attempt.db));
    opened.storage = storage;
    return opened;
}

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close_v2(m_db);
}

bool SqliteDatabase::exec(const char* sql) const
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteDatabase::begin()
{
    return exec("BEGIN IMMEDIATE;");
}

bool SqliteDatabase::commit()
{
    return exec("COMMIT;");
}

void SqliteDatabase::rollback()
{
    if (!sqlite3_get_autocommit(m_db))
        exec("ROLLBACK;");
}

QString SqliteDatabase::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

QString SqliteDatabase::describe(int resultCode)
{
    return QString::fromUtf8(sqlite3_errstr(resultCode));
}

StorageState SqliteDatabase::Opened::storageState(const QString& data) const
{
    StorageState state;
    state.movedAsidePath = movedAsidePath;
    switch (storage) {
    case Storage::file:
        state.kind = StorageState::Kind::file;
        break;
    case Storage::memory:
        state.kind = StorageState::Kind::memory;
        break;
    case Storage::recoveredFile:
        state.kind = StorageState::Kind::recoveredFile;
        state.problem = QStringLiteral("The %1 database was damaged; it was moved to %2 and a new one was started.")
                            .arg(data, movedAsidePath);
        break;
    case Storage::memoryAfterFailure:
        state.kind = StorageState::Kind::memory;
        state.problem = QStringLiteral("The %1 database could not be opened (%2); this run keeps it in memory.")
                            .arg(data, failure);
        break;
    }
    return state;
}

} // namespace quorvel
