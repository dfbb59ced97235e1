/*
 * Counts network bytes per day in memory and merges them into this device's row of the SQLite
 * table. accumulate() adds a sample to m_today and changes days; upsertDailyRecord(), reached from
 * the flushes, a day change and dailyTotals(), writes older days still waiting and then today.
 * Each day keeps its counts beside those last written, and only the difference goes to the row.
 * When the database fails, its connection is dropped and counting goes on in memory until a write
 * succeeds. The work runs on one executor; the storage state alone is guarded by a mutex, for
 * callers elsewhere.
 */
#include "QuorvelKit/Stores/NetworkUsageStore.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/ThisMachine.h"
#include "QuorvelKit/Stores/NetworkUsageDatabase.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QtDebug>

#include <algorithm>
#include <limits>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcNetworkUsage, "quorvel.stores.network-usage", QtWarningMsg)

// A byte count as the rows keep it: beyond the signed range it saturates.
qint64 usageStoreBytes(quint64 bytes)
{
    // A count of 2^63 becomes 2^63 - 1, where a plain cast would make it negative.
    return bytes > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(bytes);
}

// This computer's row among the rows of `day` (the first that matches), or
// absent when it has none or the query fails.
std::optional<NetworkUsageDatabase::StoredRow> usageStoreDeviceRow(const NetworkUsageDatabase& db, Date day,
                                                                   const NetworkUsageStore::DeviceIdentity& identity)
{
    const auto rows = db.rowsForDay(day).value_or(QList<NetworkUsageDatabase::StoredRow>{});
    for (const auto& stored : rows) {
        if (NetworkUsageStore::matchesDevice(stored.row, identity.serial, identity.model))
            return stored;
    }
    return std::nullopt;
}

} // namespace

// Blocks until the database is open or has failed to open, so storage() and storageProblem() have
// their answer as soon as the constructor returns.
NetworkUsageStore::NetworkUsageStore(const QString& databasePath, Dependencies dependencies)
    : m_deps(std::move(dependencies)), m_path(databasePath)
{
    m_executor.endThreadWhenIdle();
    if (!m_deps.clock)
        m_deps.clock = [] { return Date::now(); };
    if (!m_deps.identity)
        m_deps.identity = [] { return DeviceIdentity{}; };
    if (!m_deps.currentNetworkName)
        m_deps.currentNetworkName = [] { return QString(); };
    // The connection belongs to the executor's thread from the start.
    m_executor.submit([this] { openDatabase(); }).waitForFinished();
}

NetworkUsageStore::~NetworkUsageStore()
{
    // Closes the connection on the executor, after the work already queued. Nothing is written
    // here, so flush() has to come first if the latest counts are to be kept.
    m_executor.submit([this] { m_db.reset(); }).waitForFinished();
}

NetworkUsageStore::Counters NetworkUsageStore::Counters::of(const DailyNetworkUsage& row)
{
    return Counters{row.wifiDownloaded, row.wifiUploaded, row.cellularDownloaded, row.cellularUploaded,
                    row.networkBreakdown()};
}

NetworkUsageStore::DeviceIdentity NetworkUsageStore::identityOf(const ThisMachine& machine)
{
    DeviceIdentity id;
    id.model = machine.modelIdentifier;
    id.serial = machine.serial;
    // An empty name stays absent, so writeDay() does not put it into a row that has no name yet.
    if (!machine.displayName.isEmpty())
        id.name = machine.displayName;
    return id;
}

NetworkUsageStore::Storage NetworkUsageStore::storage() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_state.kind;
}

QString NetworkUsageStore::storageProblem() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_state.problem;
}

void NetworkUsageStore::setStorage(const StorageState& state)
{
    QMutexLocker lock(&m_stateMutex);
    m_state = state;
}

void NetworkUsageStore::openDatabase()
{
    SqliteDatabase::Opened opened = NetworkUsageDatabase::open(m_path);
    if (opened.storage == SqliteDatabase::Storage::memoryAfterFailure) {
        // The database in memory it offers is not used: what it held could
        // not be carried to the file later, while pending counts can.
        noteUnwritable(QStringLiteral("could not be opened (%1)").arg(opened.failure));
        return;
    }
    if (opened.database)
        m_db = std::make_unique<NetworkUsageDatabase>(std::move(opened.database));
    // Remembered even while the state is held back, since noteWritten() publishes it after the
    // first write that succeeds.
    m_opened = opened.storageState(QStringLiteral("network usage"));
    if (m_opened.kind == Storage::recoveredFile)
        qWarning().noquote() << m_opened.problem;
    // After a failure the state changes back once a write went through.
    if (!m_unwritable)
        setStorage(m_opened);
}

void NetworkUsageStore::noteUnwritable(const QString& reason)
{
    // The connection goes at each failure, ahead of the early return, so that the next write opens
    // a new one. The state and the log change only at the first failure; otherwise each retry
    // would log the same warning.
    m_db.reset();
    if (m_unwritable)
        return;
    m_unwritable = true;
    // The two-argument arg() fills both places in one pass, so a "%2" within the path is left as
    // it is.
    const QString problem = QStringLiteral("The network usage database %1 %2; usage is kept in memory and written "
                                           "when the file can be written again.")
                                .arg(m_path, reason);
    setStorage(StorageState{Storage::memory, problem, {}});
    qWarning().noquote() << problem;
}

// Called after each commit, but acts only on the first one after a failure.
void NetworkUsageStore::noteWritten()
{
    if (!m_unwritable)
        return;
    m_unwritable = false;
    setStorage(m_opened);
    qInfo().noquote() << QStringLiteral("The network usage database %1 is written again.").arg(m_path);
}

bool NetworkUsageStore::matchesDevice(const DailyNetworkUsage& row, const std::optional<QString>& serial,
                                      const QString& model)
{
    // Two unknown serials say nothing about the device.
    if (row.deviceSerial && serial && *row.deviceSerial == *serial)
        return true;
    if (row.deviceModel && *row.deviceModel == model)
        return true;
    // A row that names no device is taken as this computer's, and writeDay() then fills in what
    // the identity knows.
    return !row.deviceSerial && !row.deviceModel;
}

// Starts from the stored row so that a day's totals go on after a restart. Setting written to the
// same values keeps them from being added twice: with 500 bytes stored both are 500, 40 more make
// the counts 540, and writeDay() adds just 40.
void NetworkUsageStore::openDay(Date start)
{
    DayAccumulator day{start, {}, {}};
    if (m_db) {
        if (const auto stored = usageStoreDeviceRow(*m_db, start, m_deps.identity())) {
            day.counts = Counters::of(stored->row);
            day.written = day.counts;
        }
    }
    m_today = std::move(day);
    qCDebug(lcNetworkUsage) << "counting the day's network usage";
}

// Tries the waiting days before today and removes each one that was written. With an empty path
// nothing is opened again, as there is no file to return to.
void NetworkUsageStore::upsertDailyRecord()
{
    // A file that could not be used is tried again at each write (at most
    // once a flush interval while sampling); meanwhile the counts wait here.
    if (!m_db && !m_path.isEmpty())
        openDatabase();
    if (m_db) {
        const DeviceIdentity identity = m_deps.identity();
        // A failed write drops the connection: the rest waits for the next one.
        for (auto it = m_unwrittenDays.begin(); m_db && it != m_unwrittenDays.end();)
            it = writeDay(*it, identity) ? m_unwrittenDays.erase(it) : it + 1;
        // m_db is tested again because a failed write above has reset it; today's counts then wait
        // as well.
        if (m_today && m_db)
            writeDay(*m_today, identity);
    }
    // Set after a failure too, so flushIfNeeded() tries a failing file once an interval rather
    // than at each call.
    m_lastFlush = m_deps.clock();
}

// Merges one day into this device's row and returns true only after the commit. The row is read
// inside the write transaction, so another process cannot change it between the read and the
// write. m_db must be set on entry and is null after a false return, so the caller has to test it
// before writing another day.
bool NetworkUsageStore::writeDay(DayAccumulator& day, const DeviceIdentity& identity)
{
    if (!m_db->begin()) {
        noteUnwritable(QStringLiteral("cannot be written (%1)").arg(m_db->lastError()));
        return false;
    }

    const auto match = usageStoreDeviceRow(*m_db, day.day, identity);
    const bool found = match.has_value();
    DailyNetworkUsage row;
    if (found) {
        // Only absent device fields are filled in; what the row already holds stays.
        row = match->row;
        if (!row.deviceSerial && identity.serial)
            row.deviceSerial = identity.serial;
        if (!row.deviceModel)
            row.deviceModel = identity.model;
        if (!row.deviceName && identity.name)
            row.deviceName = identity.name;
    } else {
        row = DailyNetworkUsage(QUuid::createUuid(), day.day, 0, 0, 0, 0, identity.model, identity.name,
                                identity.serial, std::nullopt);
    }

    // The row as stored now (another process may have written since) plus what
    // this process counted since its own last write.
    const Counters base = found ? Counters::of(row) : day.written;
    // With 540 counted, 500 written earlier and a row that another process has raised to 620, the
    // result is 620 + (540 - 500) = 660. Without a row the base is the written value, so the new
    // row gets the full count: 500 + (540 - 500) = 540.
    const auto merged = [](qint64 stored, qint64 counted, qint64 written) {
        return saturatingAdd(stored, saturatingSub(counted, written));
    };
    Counters next{merged(base.wifiDown, day.counts.wifiDown, day.written.wifiDown),
                  merged(base.wifiUp, day.counts.wifiUp, day.written.wifiUp),
                  merged(base.cellDown, day.counts.cellDown, day.written.cellDown),
                  merged(base.cellUp, day.counts.cellUp, day.written.cellUp),
                  base.networkBreakdown};
    // The merged breakdown starts from the row's own, so names that only another process counted
    // stay in it.
    for (auto it = day.counts.networkBreakdown.cbegin(); it != day.counts.networkBreakdown.cend(); ++it) {
        // A name not written before counts as 0 written, so its whole count is the difference.
        const qint64 delta = saturatingSub(it.value(), day.written.networkBreakdown.value(it.key(), 0));
        if (delta != 0 || !next.networkBreakdown.contains(it.key()))
            next.networkBreakdown[it.key()] = saturatingAdd(next.networkBreakdown.value(it.key(), 0), delta);
    }
    row.wifiDownloaded = next.wifiDown;
    row.wifiUploaded = next.wifiUp;
    row.cellularDownloaded = next.cellDown;
    row.cellularUploaded = next.cellUp;
    row.setNetworkBreakdown(next.networkBreakdown);

    if (!(found ? m_db->update(match->rowId, row) : m_db->insert(row)) || !m_db->commit()) {
        // Nothing was stored: the counts since the last write stay pending
        // and go out with the next write, on a connection opened anew (one
        // that SQLite fell back to reading only never writes again).
        const QString reason = m_db->lastError();
        // The reason was copied beforehand, since the rollback is a database call too and may
        // replace SQLite's last message.
        m_db->rollback();
        noteUnwritable(QStringLiteral("cannot be written (%1)").arg(reason));
        return false;
    }
    // Both take the merged values: nothing is pending any more, and the day's totals now include
    // what other processes added. This has to wait for the commit, because equal values after a
    // failed write would drop the pending bytes.
    day.counts = next;
    day.written = next;
    noteWritten();
    return true;
}

// The point gets a new id at each call, so ids cannot be used to recognise the same day in two
// results.
DailyNetworkUsagePoint NetworkUsageStore::pointOf(const DayAccumulator& day, const DeviceIdentity& identity)
{
    const Counters& c = day.counts;
    return DailyNetworkUsagePoint{QUuid::createUuid(), day.day, c.wifiDown, c.wifiUp, c.cellDown, c.cellUp,
                                  identity.model, identity.name, identity.serial, c.networkBreakdown};
}

QFuture<void> NetworkUsageStore::accumulate(const NetworkSample& sample, const std::optional<QString>& networkName,
                                            Date now, const QTimeZone& calendar)
{
    return m_executor.submit([this, sample, networkName, now, calendar] {
        // The day comes from the caller's time, not from the moment the task runs, so a sample
        // taken just before midnight still counts for the old day.
        const Date start = NetworkUsageSummary::startOfDay(now, calendar);
        if (!m_today) {
            openDay(start);
        } else if (m_today->day != start) {
            // Must run while m_today is still the old day. A successful write makes its counts
            // equal to written, so the test below keeps only a day with bytes still pending.
            upsertDailyRecord();
            // A day whose closing write failed keeps its counts for the next write.
            if (m_today->counts != m_today->written)
                m_unwrittenDays.append(*m_today);
            // Back to a day still waiting to be written: carry on with it.
            // Also for a day that already has a row (clock set back, time
            // zone change): carry its counts on.
            const auto pending = std::find_if(m_unwrittenDays.begin(), m_unwrittenDays.end(),
                                              [&](const DayAccumulator& d) { return d.day == start; });
            if (pending != m_unwrittenDays.end()) {
                // The waiting copy is used rather than the stored row because it holds bytes the
                // row lacks. It is copied out before the erase, which invalidates the iterator.
                m_today = *pending;
                m_unwrittenDays.erase(pending);
            } else {
                openDay(start);
            }
        }

        const qint64 cellDown = usageStoreBytes(sample.cellularReceivedBytes);
        const qint64 cellUp = usageStoreBytes(sample.cellularSentBytes);
        // What is not cellular counts as Wi-Fi: 1000 bytes received with 300 of them cellular give
        // 700. Should the cellular figure be the larger one, the result stops at 0, where plain
        // unsigned subtraction would wrap to a huge number.
        const qint64 wifiDown = usageStoreBytes(saturatingSub(sample.receivedBytes, sample.cellularReceivedBytes));
        const qint64 wifiUp = usageStoreBytes(saturatingSub(sample.sentBytes, sample.cellularSentBytes));

        Counters& counts = m_today->counts;
        counts.wifiDown = saturatingAdd(counts.wifiDown, wifiDown);
        counts.wifiUp = saturatingAdd(counts.wifiUp, wifiUp);
        counts.cellDown = saturatingAdd(counts.cellDown, cellDown);
        counts.cellUp = saturatingAdd(counts.cellUp, cellUp);

        const qint64 delta = saturatingAdd(saturatingAdd(wifiDown, wifiUp), saturatingAdd(cellDown, cellUp));
        // A sample without traffic adds no entry to the breakdown and does not ask for a network
        // name.
        if (delta > 0) {
            const QString key =
                networkName && !networkName->isEmpty() ? *networkName : m_deps.currentNetworkName();
            counts.networkBreakdown[key] = saturatingAdd(counts.networkBreakdown.value(key, 0), delta);
        }
    });
}

// The caller's time is measured against m_lastFlush, which is set from the store's clock, so both
// should follow the same clock.
QFuture<void> NetworkUsageStore::flushIfNeeded(Date now)
{
    return m_executor.submit([this, now] {
        if (m_today && now.secondsSince(m_lastFlush) >= flushInterval)
            upsertDailyRecord();
    });
}

QFuture<void> NetworkUsageStore::flush()
{
    return m_executor.submit([this] {
        // Days come to wait in m_unwrittenDays only after m_today exists, so this test covers them
        // too.
        if (m_today)
            upsertDailyRecord();
    });
}

QFuture<QList<DailyNetworkUsagePoint>> NetworkUsageStore::dailyTotals(int days)
{
    return m_executor.submit([this, days] {
        // The rows read below would lack the pending counts without this write. A call therefore
        // also restarts the flush interval, even when it asks for no days.
        if (m_today)
            upsertDailyRecord();
        QList<DailyNetworkUsagePoint> points;
        if (days < 1)
            return points;
        const DeviceIdentity identity = m_deps.identity();
        if (!m_db) {
            // Without the file: the days this process counted, as it counted them.
            QList<DayAccumulator> counted = m_unwrittenDays;
            if (m_today)
                counted.append(*m_today);
            // Newest first, so that first() takes the latest days, and prepending then turns them
            // round: of days 1, 2 and 3, a request for two gives 2, 3. first() needs a count
            // within the list, hence the min.
            std::sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.day > b.day; });
            for (const DayAccumulator& day : counted.first(std::min<qsizetype>(days, counted.size())))
                points.prepend(pointOf(day, identity));
            return points;
        }
        const auto rows = m_db->allRowsNewestFirst().value_or(QList<NetworkUsageDatabase::StoredRow>{});
        // The limit counts this device's rows, not calendar days. With a limit of 7 and no row for
        // yesterday, the day seven days ago still comes in.
        for (const auto& stored : rows) {
            if (points.size() >= days)
                break;
            if (matchesDevice(stored.row, identity.serial, identity.model))
                points.append(DailyNetworkUsagePoint::fromRecord(stored.row));
        }
        // The rows were collected newest first; callers get the oldest first, as they do from the
        // branch without a file.
        std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.day < b.day; });
        return points;
    });
}

// Looks in memory, then in the table, and else gives an empty day; it writes nothing. Memory comes
// first because it holds bytes not yet written. The calendar should be the one accumulate() was
// given, or the start of day may not match.
QFuture<DailyNetworkUsagePoint> NetworkUsageStore::todayTotal(Date now, const QTimeZone& calendar)
{
    return m_executor.submit([this, now, calendar] {
        const Date start = NetworkUsageSummary::startOfDay(now, calendar);
        const DeviceIdentity identity = m_deps.identity();
        if (m_today && m_today->day == start)
            return pointOf(*m_today, identity);
        if (m_db) {
            if (const auto stored = usageStoreDeviceRow(*m_db, start, identity))
                return DailyNetworkUsagePoint::fromRecord(stored->row);
        }
        return DailyNetworkUsagePoint{QUuid::createUuid(), start, 0, 0, 0, 0, identity.model,
                                      identity.name, identity.serial, {}};
    });
}

} // namespace quorvel
