/*
 * Exercises opening an SQLite database and running statements and transactions on it. The helpers
 * fix the schema and the clock, so a test picks a path and, where a lock is involved, a shorter
 * busy timeout. The opening tests use real files in a temporary folder, because what is left on
 * disk counts as much as the returned storage kind, failure text and moved-aside path. The
 * statement test runs in memory and reads its own rows back.
 */
#include "QuorvelKit/Foundation/SqliteDatabase.h"

#include "tests/Stores/StoresTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// IF NOT EXISTS lets the schema run again on a file that already has the table, as when a test
// reopens its file.
constexpr const char* sqliteTestSchema = "CREATE TABLE IF NOT EXISTS t (name TEXT, n INTEGER, x REAL);";

SqliteDatabase::Opened sqliteTestOpen(const QString& path, int busyTimeoutMs = 5000)
{
    SqliteDatabase::OpenOptions options;
    options.path = path;
    options.schema = sqliteTestSchema;
    options.busyTimeoutMs = busyTimeoutMs;
    // The name of a moved-aside file is built from this time: 12:00 UTC on 1 May 2024 becomes the
    // suffix 20240501T120000Z expected below.
    options.now = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    return SqliteDatabase::open(options);
}

qint64 sqliteTestCount(SqliteDatabase& db)
{
    // count(*) gives one row even for an empty table, so -1 can only mean that the query failed,
    // while 0 means that the table exists and is empty.
    SqliteStatement s = db.prepare("SELECT count(*) FROM t");
    return s.next() ? s.int64(0) : -1;
}

TEST(SqliteDatabase, OpeningKeepsEveryFileItCannotUse)
{
    QTemporaryDir dir;

    // Missing: made, and used from then on.
    const QString fresh = dir.filePath(QStringLiteral("fresh.db"));
    auto opened = sqliteTestOpen(fresh);
    ASSERT_TRUE(opened.database);
    EXPECT_EQ(opened.storage, SqliteDatabase::Storage::file);
    EXPECT_TRUE(opened.failure.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(fresh));

    // Empty path: in memory, as asked.
    opened = sqliteTestOpen(QString());
    ASSERT_TRUE(opened.database);
    EXPECT_EQ(opened.storage, SqliteDatabase::Storage::memory);
    EXPECT_EQ(sqliteTestCount(*opened.database), 0);

    // Not a database: moved aside with its companions (the write-ahead log may
    // hold the newest writes), a new file in its place.
    const QString damaged = dir.filePath(QStringLiteral("damaged.db"));
    // The content has to be wrong rather than absent: SQLite takes a zero-length file for a new,
    // empty database and would open it without complaint.
    const QByteArray junk(8192, 'x');
    test::writeFile(damaged, junk);
    test::writeFile(damaged + QStringLiteral("-wal"), "wal");
    test::writeFile(damaged + QStringLiteral("-shm"), "shm");
    opened = sqliteTestOpen(damaged);
    ASSERT_TRUE(opened.database);
    EXPECT_EQ(opened.storage, SqliteDatabase::Storage::recoveredFile);
    EXPECT_EQ(opened.movedAsidePath, damaged + QStringLiteral(".damaged-20240501T120000Z"));
    EXPECT_EQ(test::readFile(opened.movedAsidePath), junk);
    // The companion's suffix follows the new name, which is where SQLite looks for the log of the
    // moved file.
    EXPECT_EQ(test::readFile(opened.movedAsidePath + QStringLiteral("-wal")), "wal");
    // SQLite itself writes into the shared-memory index; it only has to go along.
    EXPECT_TRUE(QFileInfo::exists(opened.movedAsidePath + QStringLiteral("-shm")));
    EXPECT_EQ(sqliteTestCount(*opened.database), 0);

    // A folder where the file should be: left alone, in memory after failure.
    const QString folder = dir.filePath(QStringLiteral("folder.db"));
    ASSERT_TRUE(QDir().mkpath(folder));
    opened = sqliteTestOpen(folder);
    ASSERT_TRUE(opened.database);
    EXPECT_EQ(opened.storage, SqliteDatabase::Storage::memoryAfterFailure);
    EXPECT_FALSE(opened.failure.isEmpty());
    EXPECT_TRUE(opened.movedAsidePath.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // Locked by another program past the busy timeout: untouched, in memory.
    const QString locked = dir.filePath(QStringLiteral("locked.db"));
    {
        const test::SqliteFileLock other(locked);
        ASSERT_TRUE(other.locked);
        // The lock lasts until the end of this block, so waiting cannot help; 50 ms instead of the
        // default 5 s keeps the test short.
        opened = sqliteTestOpen(locked, 50);
        EXPECT_EQ(opened.storage, SqliteDatabase::Storage::memoryAfterFailure);
        EXPECT_TRUE(opened.movedAsidePath.isEmpty());
    }
    // A busy file may be perfectly healthy, so it must not be renamed as damaged.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("locked.db.damaged-*")}).size(), 0);
}

TEST(SqliteDatabase, AFileThatCanOnlyBeReadIsNotTakenForAWritableOne)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes through a read-only mode, so SQLite never falls back to reading only";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("readonly.db"));
    {
        auto made = sqliteTestOpen(path);
        ASSERT_EQ(made.storage, SqliteDatabase::Storage::file);
        ASSERT_TRUE(made.database->exec("INSERT INTO t VALUES ('kept', 1, 1)"));
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    // Taken after the first connection has gone out of scope, so the later comparison shows only
    // what the second opening did.
    const QByteArray before = test::readFile(path);

    const auto opened = sqliteTestOpen(path);
    EXPECT_EQ(opened.storage, SqliteDatabase::Storage::memoryAfterFailure);
    EXPECT_TRUE(opened.failure.contains(QStringLiteral("read-only"))) << opened.failure.toStdString();
    EXPECT_TRUE(opened.movedAsidePath.isEmpty());
    EXPECT_EQ(test::readFile(path), before);
}

TEST(SqliteDatabase, StatementsBindAndReadAndTransactionsRollBackUnlessCommitted)
{
    auto opened = sqliteTestOpen(QString());
    ASSERT_TRUE(opened.database);
    SqliteDatabase& db = *opened.database;
    {
        SqliteDatabase::Transaction transaction(db);
        ASSERT_TRUE(transaction.isOpen());
        SqliteStatement insert = db.prepare("INSERT INTO t VALUES (?1, ?2, ?3)");
        ASSERT_TRUE(insert.isValid());
        insert.bindText(1, std::optional<QString>(QStringLiteral("ü ✓")));
        // The largest 64-bit integer has no exact double, so a detour through floating point would
        // show when it is read back.
        insert.bindInt64(2, std::numeric_limits<qint64>::max());
        insert.bindDouble(3, 0.25);
        EXPECT_TRUE(insert.run());
        // SQLite refuses new bindings on a statement that has been stepped and not yet reset.
        insert.reset();
        insert.bindText(1, std::optional<QString>());
        EXPECT_TRUE(insert.run());
        EXPECT_TRUE(transaction.commit());
    }
    {
        // Leaves scope without a commit, so the row inserted under it must vanish and the count
        // stays at the two committed rows.
        SqliteDatabase::Transaction dropped(db);
        ASSERT_TRUE(db.exec("INSERT INTO t VALUES ('gone', 0, 0)"));
    }
    EXPECT_EQ(sqliteTestCount(db), 2);

    SqliteStatement select = db.prepare("SELECT name, n, x FROM t ORDER BY rowid");
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.optionalText(0), QStringLiteral("ü ✓"));
    EXPECT_EQ(select.int64(1), std::numeric_limits<qint64>::max());
    EXPECT_EQ(select.real(2), 0.25);
    ASSERT_TRUE(select.next());
    EXPECT_TRUE(select.isNull(0));
    EXPECT_EQ(select.optionalText(0), std::nullopt);
    EXPECT_FALSE(select.next());
    // next() is also false after an error, as with the broken statement below; isDone() tells the
    // regular end of the rows apart.
    EXPECT_TRUE(select.isDone());

    // The missing table is already noticed while preparing. The invalid statement must still
    // answer next() and keep a result code that can be described.
    SqliteStatement broken = db.prepare("SELECT nothing FROM nowhere");
    EXPECT_FALSE(broken.isValid());
    EXPECT_FALSE(broken.next());
    EXPECT_FALSE(SqliteDatabase::describe(broken.resultCode()).isEmpty());
}

} // namespace
} // namespace quorvel
