#include "QuorvelKit/Stores/NetworkUsageDatabase.h"

#include <sqlite3.h>

namespace quorvel {
namespace {

constexpr int usageDbBusyTimeoutMs = 5000;

constexpr const char* usageDbSchema =
    "CREATE TABLE IF NOT EXISTS DailyNetworkUsage ("
    " id TEXT NOT NULL, day REAL NOT NULL,"
    " wifiDownloaded INTEGER NOT NULL DEFAULT 0, wifiUploaded INTEGER NOT NULL DEFAULT 0,"
    " cellularDownloaded INTEGER NOT NULL DEFAULT 0, cellularUploaded INTEGER NOT NULL DEFAULT 0,"
    " deviceModel TEXT, deviceName TEXT, deviceSerial TEXT, networkBreakdownJSON TEXT);"
    "CREATE INDEX IF NOT EXISTS DailyNetworkUsage_day ON DailyNetworkUsage(day);";

constexpr const char* usageDbColumns =
    "SELECT rowid, id, day, wifiDownloaded, wifiUploaded, cellularDownloaded, cellularUploaded,"
    " deviceModel, deviceName, deviceSerial, networkBreakdownJSON FROM DailyNetworkUsage";

bool usageDbIsCorruption(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::optional<QString> usageDbText(sqlite3_stmt* stmt, int column)
{
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
}

void usageDbBindText(sqlite3_stmt* stmt, int index, const std::optional<QString>& value)
{
    if (!value) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    const QByteArray utf8 = value->toUtf8();
    sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// Binds the ten attributes to parameters 1...10.
void usageDbBindRow(sqlite3_stmt* stmt, const DailyNetworkUsage& row)
{
    usageDbBindText(stmt, 1, row.id.toString(QUuid::WithoutBraces).toUpper());
    sqlite3_bind_double(stmt, 2, row.day.secondsSinceReferenceDate());
    sqlite3_bind_int64(stmt, 3, row.wifiDownloaded);
    sqlite3_bind_int64(stmt, 4, row.wifiUploaded);
    sqlite3_bind_int64(stmt, 5, row.cellularDownloaded);
    sqlite3_bind_int64(stmt, 6, row.cellularUploaded);
    usageDbBindText(stmt, 7, row.deviceModel);
    usageDbBindText(stmt, 8, row.deviceName);
    usageDbBindText(stmt, 9, row.deviceSerial);
    usageDbBindText(stmt, 10, row.networkBreakdownJSON);
}

struct UsageDbStatement {
    sqlite3_stmt* stmt = nullptr;
    ~UsageDbStatement() { sqlite3_finalize(stmt); }
};

} // namespace

NetworkUsageDatabase::~NetworkUsageDatabase()
{
    sqlite3_close_v2(m_db);
}

std::unique_ptr<NetworkUsageDatabase> NetworkUsageDatabase::open(const QString& path, OpenFailure* failure,
                                                                 QString* message)
{
    const auto fail = [&](sqlite3* db, int code, OpenFailure kind) -> std::unique_ptr<NetworkUsageDatabase> {
        if (failure)
            *failure = kind;
        if (message)
            *message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        sqlite3_close_v2(db);
        return nullptr;
    };
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        return fail(db, rc, usageDbIsCorruption(rc) ? OpenFailure::corrupt : OpenFailure::cannotOpen);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, usageDbBusyTimeoutMs);
    for (const char* sql : {"PRAGMA journal_mode=WAL;", usageDbSchema}) {
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return fail(db, rc, usageDbIsCorruption(rc) ? OpenFailure::corrupt : OpenFailure::cannotOpen);
    }
    // A file that opens may still have damaged pages; only a failed check
    // counts as proof of damage.
    UsageDbStatement check;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &check.stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(check.stmt);
    if (rc == SQLITE_ROW) {
        const auto verdict = usageDbText(check.stmt, 0);
        if (verdict != QStringLiteral("ok")) {
            sqlite3_finalize(check.stmt);
            check.stmt = nullptr;
            if (message)
                *message = verdict.value_or(QString());
            if (failure)
                *failure = OpenFailure::corrupt;
            sqlite3_close_v2(db);
            return nullptr;
        }
    } else if (rc != SQLITE_DONE) {
        sqlite3_finalize(check.stmt);
        check.stmt = nullptr;
        return fail(db, rc, usageDbIsCorruption(rc) ? OpenFailure::corrupt : OpenFailure::cannotOpen);
    }
    if (failure)
        *failure = OpenFailure::none;
    return std::unique_ptr<NetworkUsageDatabase>(new NetworkUsageDatabase(db));
}

std::unique_ptr<NetworkUsageDatabase> NetworkUsageDatabase::openInMemory()
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK
        || sqlite3_exec(db, usageDbSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    return std::unique_ptr<NetworkUsageDatabase>(new NetworkUsageDatabase(db));
}

bool NetworkUsageDatabase::exec(const char* sql) const
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<QList<NetworkUsageDatabase::StoredRow>> NetworkUsageDatabase::select(const char* sql,
                                                                                   std::optional<double> day) const
{
    UsageDbStatement s;
    if (sqlite3_prepare_v2(m_db, sql, -1, &s.stmt, nullptr) != SQLITE_OK)
        return std::nullopt;
    if (day)
        sqlite3_bind_double(s.stmt, 1, *day);
    QList<StoredRow> rows;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        StoredRow stored;
        stored.rowId = sqlite3_column_int64(s.stmt, 0);
        DailyNetworkUsage& row = stored.row;
        row.id = QUuid::fromString(usageDbText(s.stmt, 1).value_or(QString()));
        row.day = Date(sqlite3_column_double(s.stmt, 2));
        row.wifiDownloaded = sqlite3_column_int64(s.stmt, 3);
        row.wifiUploaded = sqlite3_column_int64(s.stmt, 4);
        row.cellularDownloaded = sqlite3_column_int64(s.stmt, 5);
        row.cellularUploaded = sqlite3_column_int64(s.stmt, 6);
        row.deviceModel = usageDbText(s.stmt, 7);
        row.deviceName = usageDbText(s.stmt, 8);
        row.deviceSerial = usageDbText(s.stmt, 9);
        row.networkBreakdownJSON = usageDbText(s.stmt, 10);
        rows.append(std::move(stored));
    }
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return rows;
}

std::optional<QList<NetworkUsageDatabase::StoredRow>> NetworkUsageDatabase::rowsForDay(Date day) const
{
    static const QByteArray sql = QByteArray(usageDbColumns) + " WHERE day = ?1 ORDER BY rowid";
    return select(sql.constData(), day.secondsSinceReferenceDate());
}

std::optional<QList<NetworkUsageDatabase::StoredRow>> NetworkUsageDatabase::allRowsNewestFirst() const
{
    static const QByteArray sql = QByteArray(usageDbColumns) + " ORDER BY day DESC, rowid ASC";
    return select(sql.constData(), std::nullopt);
}

bool NetworkUsageDatabase::begin()
{
    return exec("BEGIN IMMEDIATE;");
}

bool NetworkUsageDatabase::commit()
{
    return exec("COMMIT;");
}

void NetworkUsageDatabase::rollback()
{
    if (!sqlite3_get_autocommit(m_db))
        exec("ROLLBACK;");
}

bool NetworkUsageDatabase::insert(const DailyNetworkUsage& row)
{
    UsageDbStatement s;
    if (sqlite3_prepare_v2(m_db,
                           "INSERT INTO DailyNetworkUsage (id, day, wifiDownloaded, wifiUploaded, cellularDownloaded,"
                           " cellularUploaded, deviceModel, deviceName, deviceSerial, networkBreakdownJSON)"
                           " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10);",
                           -1, &s.stmt, nullptr)
        != SQLITE_OK)
        return false;
    usageDbBindRow(s.stmt, row);
    return sqlite3_step(s.stmt) == SQLITE_DONE;
}

bool NetworkUsageDatabase::update(qint64 rowId, const DailyNetworkUsage& row)
{
    UsageDbStatement s;
    if (sqlite3_prepare_v2(m_db,
                           "UPDATE DailyNetworkUsage SET id = ?1, day = ?2, wifiDownloaded = ?3, wifiUploaded = ?4,"
                           " cellularDownloaded = ?5, cellularUploaded = ?6, deviceModel = ?7, deviceName = ?8,"
                           " deviceSerial = ?9, networkBreakdownJSON = ?10 WHERE rowid = ?11;",
                           -1, &s.stmt, nullptr)
        != SQLITE_OK)
        return false;
    usageDbBindRow(s.stmt, row);
    sqlite3_bind_int64(s.stmt, 11, rowId);
    return sqlite3_step(s.stmt) == SQLITE_DONE;
}

} // namespace quorvel
