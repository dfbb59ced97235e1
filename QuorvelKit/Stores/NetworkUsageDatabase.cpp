/*
 * Maps usage rows to and from the DailyNetworkUsage table over one SQLite connection. The two
 * queries share a column list and a reading loop, and the two writes share a binder, so column
 * order in the SQL and the indexes in the code must change together. Reads report failure as an
 * absent list, writes as false. insert() and update() open no transaction of their own: the caller
 * puts them between begin() and commit().
 */
#include "QuorvelKit/Stores/NetworkUsageDatabase.h"

namespace quorvel {
namespace {

// Position matters here: select() reads column 0 as the rowid, 1 as the id and so on up to 10, the
// breakdown.
constexpr const char* usageDbColumns =
    "SELECT rowid, id, day, wifiDownloaded, wifiUploaded, cellularDownloaded, cellularUploaded,"
    " deviceModel, deviceName, deviceSerial, networkBreakdownJSON FROM DailyNetworkUsage";

// Binds the ten attributes to parameters 1...10.
void usageDbBindRow(SqliteStatement& s, const DailyNetworkUsage& row)
{
    // SQLite compares text by case unless told otherwise, so one fixed spelling gives equal ids
    // equal text.
    s.bindText(1, row.id.toString(QUuid::WithoutBraces).toUpper());
    s.bindDouble(2, row.day.secondsSinceReferenceDate());
    s.bindInt64(3, row.wifiDownloaded);
    s.bindInt64(4, row.wifiUploaded);
    s.bindInt64(5, row.cellularDownloaded);
    s.bindInt64(6, row.cellularUploaded);
    s.bindText(7, row.deviceModel);
    s.bindText(8, row.deviceName);
    s.bindText(9, row.deviceSerial);
    s.bindText(10, row.networkBreakdownJSON);
}

} // namespace

// Neither id nor day is unique, so several devices can each have a row for the same day; rows are
// told apart by SQLite's own rowid.
const char* const NetworkUsageDatabase::schema =
    "CREATE TABLE IF NOT EXISTS DailyNetworkUsage ("
    " id TEXT NOT NULL, day REAL NOT NULL,"
    " wifiDownloaded INTEGER NOT NULL DEFAULT 0, wifiUploaded INTEGER NOT NULL DEFAULT 0,"
    " cellularDownloaded INTEGER NOT NULL DEFAULT 0, cellularUploaded INTEGER NOT NULL DEFAULT 0,"
    " deviceModel TEXT, deviceName TEXT, deviceSerial TEXT, networkBreakdownJSON TEXT);"
    "CREATE INDEX IF NOT EXISTS DailyNetworkUsage_day ON DailyNetworkUsage(day);";

// Takes ownership of the connection, which must not be null: the methods call straight through it.
NetworkUsageDatabase::NetworkUsageDatabase(std::unique_ptr<SqliteDatabase> connection) : m_db(std::move(connection))
{
}

NetworkUsageDatabase::~NetworkUsageDatabase() = default;

SqliteDatabase::Opened NetworkUsageDatabase::open(const QString& path)
{
    SqliteDatabase::OpenOptions options;
    options.path = path;
    options.schema = schema;
    return SqliteDatabase::open(options);
}

std::optional<QList<NetworkUsageDatabase::StoredRow>> NetworkUsageDatabase::select(const char* sql,
                                                                                   std::optional<double> day) const
{
    SqliteStatement s = m_db->prepare(sql);
    if (!s.isValid())
        return std::nullopt;
    // Only the SQL of rowsForDay() has a parameter; allRowsNewestFirst() passes no day.
    if (day)
        s.bindDouble(1, *day);
    QList<StoredRow> rows;
    while (s.next()) {
        StoredRow stored;
        stored.rowId = s.int64(0);
        DailyNetworkUsage& row = stored.row;
        row.id = QUuid::fromString(s.text(1));
        row.day = Date(s.real(2));
        row.wifiDownloaded = s.int64(3);
        row.wifiUploaded = s.int64(4);
        row.cellularDownloaded = s.int64(5);
        row.cellularUploaded = s.int64(6);
        // NULL has to stay apart from empty text, because matching a row to a device depends on
        // whether serial and model are absent.
        row.deviceModel = s.optionalText(7);
        row.deviceName = s.optionalText(8);
        row.deviceSerial = s.optionalText(9);
        row.networkBreakdownJSON = s.optionalText(10);
        rows.append(std::move(stored));
    }
    // The loop also ends when a step fails; without this test the rows read so far would pass for
    // the whole result.
    if (!s.isDone())
        return std::nullopt;
    return rows;
}

std::optional<QList<NetworkUsageDatabase::StoredRow>> NetworkUsageDatabase::rowsForDay(Date day) const
{
    // Days are compared for equality, so the argument must be the very start of day the row was
    // written with. Ordering by rowid keeps the first matching row the same from call to call.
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
    return m_db->begin();
}

bool NetworkUsageDatabase::commit()
{
    return m_db->commit();
}

void NetworkUsageDatabase::rollback()
{
    m_db->rollback();
}

bool NetworkUsageDatabase::insert(const DailyNetworkUsage& row)
{
    SqliteStatement s =
        m_db->prepare("INSERT INTO DailyNetworkUsage (id, day, wifiDownloaded, wifiUploaded, cellularDownloaded,"
                      " cellularUploaded, deviceModel, deviceName, deviceSerial, networkBreakdownJSON)"
                      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10);");
    if (!s.isValid())
        return false;
    usageDbBindRow(s, row);
    return s.run();
}

// Finds the row by rowid and overwrites all ten attributes, so the caller has to start from the
// stored row to keep the values it does not mean to change.
bool NetworkUsageDatabase::update(qint64 rowId, const DailyNetworkUsage& row)
{
    SqliteStatement s =
        m_db->prepare("UPDATE DailyNetworkUsage SET id = ?1, day = ?2, wifiDownloaded = ?3, wifiUploaded = ?4,"
                      " cellularDownloaded = ?5, cellularUploaded = ?6, deviceModel = ?7, deviceName = ?8,"
                      " deviceSerial = ?9, networkBreakdownJSON = ?10 WHERE rowid = ?11;");
    if (!s.isValid())
        return false;
    usageDbBindRow(s, row);
    s.bindInt64(11, rowId);
    return s.run();
}

} // namespace quorvel
