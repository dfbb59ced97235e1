/*
 * Keeps battery recordings in a local SQLite table and reconciles them with a JSON copy in a cloud
 * key-value store. The public methods queue their work on one serial executor, so the database
 * handle and the last-recorded state need no lock; only the storage state is read from other
 * threads, under a mutex. Recording stores a row and then adds the point to the mirror. Fetching
 * syncs tombstones first, then merges rows and mirror and fills in what either side lacks.
 * Deleting removes the row, stores a tombstone and then trims the mirror, so that later merges
 * leave the point out.
 */
#include "QuorvelKit/Stores/BatteryHistoryStore.h"

#include "QuorvelKit/Foundation/BatteryHistoryRecord.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/SqliteDatabase.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Stores/DeletionTombstones.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QtGlobal>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// A mirror as read from the cloud: the points that decoded, and whether the
// value could be parsed at all (an unparsable value is never overwritten).
struct HistoryMirrorRead {
    QList<BatteryHistoryPoint> points;
    // Stays true when the cloud holds no value yet, so the first write can create the mirror.
    bool writable = true;
};

// Tells computers apart for the per-device cap, by serial, else name, else model. The prefixes
// keep the three kinds distinct: serial "A1" gives "serial:A1" and can't collide with a computer
// named "A1".
QString historyDeviceKey(const BatteryHistoryPoint& p)
{
    if (p.deviceSerial && !p.deviceSerial->isEmpty())
        return QStringLiteral("serial:") + *p.deviceSerial;
    if (p.deviceName)
        return QStringLiteral("name:") + *p.deviceName;
    return QStringLiteral("model:") + p.deviceModel.value_or(QString());
}

// Keeps the newest points of every computer, in the given order.
QList<BatteryHistoryPoint> historyCapPerDevice(const QList<BatteryHistoryPoint>& points)
{
    // Indexes are sorted instead of points, so the kept points can be returned in their input
    // order.
    QList<qsizetype> order(points.size());
    for (qsizetype i = 0; i < points.size(); ++i)
        order[i] = i;
    // Stable, so of two points with the same date the earlier one in the input gets the last free
    // slot.
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return points[a].date > points[b].date; });
    QHash<QString, int> perDevice;
    QList<bool> keep(points.size(), false);
    for (qsizetype i : order) {
        int& count = perDevice[historyDeviceKey(points[i])];
        // With a cap of 520, a computer with 523 points loses its three oldest, and the other
        // computers' points are not affected.
        if (count < BatteryHistoryStore::maxMirrorPointsPerDevice) {
            ++count;
            keep[i] = true;
        }
    }
    QList<BatteryHistoryPoint> out;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (keep[i])
            out.append(points[i]);
    }
    return out;
}

// Row ids are stored and looked up in this one form. SQLite compares TEXT case-sensitively by
// default, so an id bound in lower case would match no row.
QString historyUuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

// Handed over at each opening, hence IF NOT EXISTS. The INSERT statements below name no columns,
// so the order here must match their parameter numbers.
constexpr const char* historyDbSchema =
    "CREATE TABLE IF NOT EXISTS BatteryHistoryRecord ("
    "id TEXT PRIMARY KEY NOT NULL, date REAL NOT NULL, cycleCount INTEGER NOT NULL, "
    "health REAL NOT NULL, designCapacity INTEGER NOT NULL, fullChargeCapacity INTEGER NOT NULL, "
    "deviceModel TEXT, deviceName TEXT, osVersion TEXT, batterySerial TEXT, deviceSerial TEXT);"
    "CREATE TABLE IF NOT EXISTS BatteryHistoryTombstone ("
    "id TEXT PRIMARY KEY NOT NULL, deletedAt REAL NOT NULL);";

struct BatteryHistoryStore::Impl {
    Options options;
    std::unique_ptr<SqliteDatabase> db;
    StorageState state;
    mutable QMutex stateMutex; // guards state for readers on other threads

    // Date and cycle count that recordIfNeeded measures from. Empty means nothing is known to be
    // recorded, and the next call then records without waiting.
    std::optional<std::pair<Date, qint64>> lastRecorded;
    bool hasSeeded = false;

    // --- opening ---------------------------------------------------------

    void open()
    {
        SqliteDatabase::OpenOptions o;
        o.path = options.databasePath;
        o.schema = historyDbSchema;
        o.busyTimeoutMs = options.busyTimeoutMs;
        o.now = options.clock().toDateTime();
        SqliteDatabase::Opened opened = SqliteDatabase::open(o);
        db = std::move(opened.database);
        // The caller holds stateMutex.
        state = opened.storageState(QStringLiteral("battery history"));
    }

    // --- rows ------------------------------------------------------------

    // Rows newest first or oldest first; absent when the query failed.
    std::optional<QList<BatteryHistoryPoint>> fetchRows(bool newestFirst, const QUuid* only = nullptr)
    {
        // The column order fixes the indexes read in the loop below; change both together.
        QByteArray sql = "SELECT id, date, cycleCount, health, designCapacity, fullChargeCapacity, deviceModel, "
                         "deviceName, osVersion, batterySerial, deviceSerial FROM BatteryHistoryRecord";
        if (only)
            sql += " WHERE id = ?1";
        sql += newestFirst ? " ORDER BY date DESC" : " ORDER BY date ASC";
        if (!db)
            return std::nullopt;
        SqliteStatement st = db->prepare(sql.constData());
        if (!st.isValid())
            return std::nullopt;
        if (only)
            st.bindText(1, historyUuidText(*only));
        QList<BatteryHistoryPoint> out;
        while (st.next()) {
            BatteryHistoryPoint p;
            p.id = QUuid::fromString(st.text(0));
            p.date = Date(st.real(1));
            p.cycleCount = st.int64(2);
            p.health = st.real(3);
            p.designCapacity = st.int64(4);
            p.fullChargeCapacity = st.int64(5);
            p.deviceModel = st.optionalText(6);
            p.deviceName = st.optionalText(7);
            p.osVersion = st.optionalText(8);
            p.batterySerial = st.optionalText(9);
            p.deviceSerial = st.optionalText(10);
            out.append(p);
        }
        // next() also ends the loop on an error. Without this check a half-read table would pass
        // for the complete history.
        if (!st.isDone())
            return std::nullopt;
        return out;
    }

    // Inserts the points in one transaction; false when it failed (nothing is kept then).
    bool insert(const QList<BatteryHistoryPoint>& points)
    {
        if (!db)
            return false;
        SqliteDatabase::Transaction transaction(*db);
        if (!transaction.isOpen())
            return false;
        // OR REPLACE makes storing an id a second time overwrite its row instead of failing on the
        // primary key.
        SqliteStatement st = db->prepare("INSERT OR REPLACE INTO BatteryHistoryRecord VALUES "
                                         "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
        bool ok = st.isValid();
        for (const BatteryHistoryPoint& p : points) {
            if (!ok)
                break;
            st.bindText(1, historyUuidText(p.id));
            st.bindDouble(2, p.date.secondsSinceReferenceDate());
            st.bindInt64(3, p.cycleCount);
            st.bindDouble(4, p.health);
            st.bindInt64(5, p.designCapacity);
            st.bindInt64(6, p.fullChargeCapacity);
            st.bindText(7, p.deviceModel);
            st.bindText(8, p.deviceName);
            st.bindText(9, p.osVersion);
            st.bindText(10, p.batterySerial);
            st.bindText(11, p.deviceSerial);
            ok = st.run();
            // SQLite refuses new bindings on a statement that has run until it is reset, so this
            // must come before the next point.
            st.reset();
        }
        // The commit is reached only when each row went in. An empty list commits an empty
        // transaction and returns true.
        return ok && transaction.commit();
    }

    // Runs one statement with a text and an optional number; on failure
    // `failure` gets SQLite's words for it.
    bool run(const char* sql, const QString& text, std::optional<double> number = {}, QString* failure = nullptr)
    {
        if (!db)
            return false;
        SqliteStatement st = db->prepare(sql);
        if (st.isValid()) {
            st.bindText(1, text);
            if (number)
                st.bindDouble(2, *number);
            // A DELETE that matches no row also counts as success here.
            if (st.run())
                return true;
        }
        // Reached when preparing failed as well as when running failed; the statement's result
        // code covers both.
        if (failure)
            *failure = SqliteDatabase::describe(st.resultCode());
        return false;
    }

    // Without a database the set is empty, and the cloud's tombstones alone apply.
    DeletionTombstones localTombstones()
    {
        DeletionTombstones out;
        if (!db)
            return out;
        SqliteStatement st = db->prepare("SELECT id, deletedAt FROM BatteryHistoryTombstone");
        while (st.next())
            out.add(QUuid::fromString(st.text(0)), Date(st.real(1)));
        return out;
    }

    // --- the cloud mirror (the cloud store lives on the main thread) -----

    template <typename F>
    void onCloudThread(F&& fn)
    {
        // Runs fn on the thread the cloud store lives on and returns after it has finished, which
        // is why callers may capture their locals by reference. Without a cloud store fn is not
        // called and those locals keep their initial values.
        CloudKeyValueStore* cloud = options.cloud;
        if (!cloud)
            return;
        // A blocking queued call to the current thread would deadlock, so fn is called directly in
        // that case.
        if (cloud->thread() == QThread::currentThread())
            fn(*cloud);
        else
            QMetaObject::invokeMethod(cloud, [&] { fn(*cloud); }, Qt::BlockingQueuedConnection);
    }

    std::optional<QString> cloudString(const char* key)
    {
        std::optional<QString> out;
        onCloudThread([&](CloudKeyValueStore& c) { out = c.string(QString::fromLatin1(key)); });
        return out;
    }

    void cloudSet(const char* key, const QString& value)
    {
        onCloudThread([&](CloudKeyValueStore& c) { c.set(QString::fromLatin1(key), value); });
    }

    // Gives one of three results: no value reads as empty and writable, text that isn't a JSON
    // array as empty and not writable, and an array as the entries that decode.
    HistoryMirrorRead readMirror()
    {
        HistoryMirrorRead read;
        const std::optional<QString> text = cloudString(mirrorKey);
        if (!text)
            return read;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isArray()) {
            read.writable = false;
            return read;
        }
        for (const QJsonValue& v : doc.array()) {
            // The try sits inside the loop so that a bad entry costs only itself.
            try {
                read.points.append(BatteryHistoryPoint::fromJson(v));
            } catch (const DecodeError&) {
            }
        }
        return read;
    }

    // Replaces the whole mirror with the given points; `read` only contributes its writable flag.
    // Pass the result of the readMirror call the points were based on, or an unparsable value
    // could be overwritten.
    void writeMirror(const HistoryMirrorRead& read, const QList<BatteryHistoryPoint>& points)
    {
        if (!read.writable || !options.cloud)
            return;
        QJsonArray array;
        for (const BatteryHistoryPoint& p : historyCapPerDevice(points)) {
            // JSON has no NaN or infinity, so such a point could not be written as a number.
            if (std::isfinite(p.health))
                array.append(p.toJson());
        }
        cloudSet(mirrorKey, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    }

    // Local and cloud tombstones merged, pruned and written back to both.
    DeletionTombstones syncTombstones(const QList<QUuid>& added = {})
    {
        DeletionTombstones all = localTombstones();
        bool cloudWritable = true;
        if (const auto text = cloudString(tombstoneMirrorKey)) {
            const auto incoming = DeletionTombstones::fromBytes(text->toUtf8());
            // Unreadable cloud tombstones are left as they are, while the local ones still apply
            // and are saved locally.
            cloudWritable = incoming.has_value();
            if (incoming)
                all.merge(*incoming);
        }
        const Date now = options.clock();
        for (const QUuid& id : added)
            all.add(id, now);
        // Pruning comes after the merge, so expired entries arriving from the cloud are dropped
        // too and not written back.
        all.prune(now);

        if (db) {
            // The table is emptied and refilled in one transaction, so a failed insert doesn't
            // leave it half filled. The merged set is still sent to the cloud and returned when
            // this save fails.
            SqliteDatabase::Transaction transaction(*db);
            bool ok = transaction.isOpen() && db->exec("DELETE FROM BatteryHistoryTombstone");
            for (auto it = all.entries().cbegin(); ok && it != all.entries().cend(); ++it)
                ok = run("INSERT INTO BatteryHistoryTombstone VALUES (?1, ?2)", historyUuidText(it.key()),
                         it.value().secondsSinceReferenceDate());
            if (ok)
                transaction.commit();
        }
        if (cloudWritable && options.cloud)
            cloudSet(tombstoneMirrorKey, QString::fromUtf8(all.toBytes()));
        return all;
    }

    // --- operations --------------------------------------------------------

    void seedLastRecordedIfNeeded()
    {
        if (hasSeeded)
            return;
        // Set before the query, so a failed read is not repeated on each recording.
        hasSeeded = true;
        const auto rows = fetchRows(true);
        if (rows && !rows->isEmpty())
            lastRecorded = std::make_pair(rows->front().date, rows->front().cycleCount);
    }

    QString resolvedDeviceName()
    {
        const ThisMachine& machine = options.machine;
        return machine.displayName.isEmpty() ? machine.model : machine.displayName;
    }

    // Turns diagnostics into a point with a new id and passes it to recordPoint. A reported health
    // value wins; otherwise it is computed from the capacities.
    void insertRecord(const BatteryDiagnostics& diagnostics, Date now)
    {
        double health = 0;
        if (diagnostics.reportedHealth) {
            health = *diagnostics.reportedHealth;
        } else {
            // Without both capacities above zero there is no meaningful ratio, and nothing is
            // recorded. This also rules out a division by zero.
            if (diagnostics.designCapacity <= 0 || diagnostics.fullChargeCapacity <= 0)
                return;
            // 4500 of 5000 gives 90. 5200 of 5000 gives 104, which the clamp below lowers to 100.
            health = double(diagnostics.fullChargeCapacity) / double(diagnostics.designCapacity) * 100.0;
        }
        // NaN needs its own test because std::clamp passes it through, and SQLite would store it
        // as NULL, which the health column forbids.
        health = std::isnan(health) ? 0.0 : std::clamp(health, 0.0, 100.0);

        BatteryHistoryPoint p;
        p.id = QUuid::createUuid();
        p.date = now;
        p.cycleCount = diagnostics.reportedCycleCount.value_or(0);
        p.health = health;
        p.designCapacity = diagnostics.designCapacity;
        p.fullChargeCapacity = diagnostics.fullChargeCapacity;
        p.deviceModel = options.machine.model;
        p.deviceName = resolvedDeviceName();
        p.osVersion = options.machine.osVersion;
        p.batterySerial = diagnostics.serial;
        p.deviceSerial = options.machine.serial;
        recordPoint(p);
    }

    // Stores the point locally and then in the mirror. The mirror is updated even when the local
    // insert failed.
    void recordPoint(const BatteryHistoryPoint& point)
    {
        // lastRecorded moves only when the row was stored, so after a failed insert the next
        // recordIfNeeded still measures from the previous recording.
        if (insert({point}))
            lastRecorded = std::make_pair(point.date, point.cycleCount);
        HistoryMirrorRead mirror = readMirror();
        const bool present = std::any_of(mirror.points.cbegin(), mirror.points.cend(),
                                         [&](const BatteryHistoryPoint& p) { return p.id == point.id; });
        // A point whose id is already mirrored is not added twice, and the cloud value is not
        // rewritten.
        if (!present) {
            mirror.points.append(point);
            writeMirror(mirror, mirror.points);
        }
    }

    void recordIfNeeded(const BatteryDiagnostics& diagnostics, Date now)
    {
        // Seeding from the newest row carries the interval over a restart; otherwise each launch
        // would record at once.
        seedLastRecordedIfNeeded();
        if (lastRecorded) {
            const double elapsed = now.secondsSince(lastRecorded->first);
            qint64 rise = 0;
            // On overflow the wrapped difference is meaningless, so the rise counts as 0 and the
            // elapsed time alone decides.
            if (__builtin_sub_overflow(diagnostics.reportedCycleCount.value_or(0), lastRecorded->second, &rise))
                rise = 0;
            // With the last recording three days old (259200 s) at 200 cycles, 209 cycles is
            // skipped and 210 is recorded. A missing count reads as 0, giving a rise of -200, so
            // only the time can trigger a recording.
            if (!(elapsed >= recordEverySeconds || rise >= recordEveryCycles))
                return;
        }
        insertRecord(diagnostics, now);
    }

    QList<BatteryHistoryPoint> fetchAll()
    {
        // Must come first: it brings in deletions from the cloud, which the filtering of both rows
        // and mirror relies on.
        const DeletionTombstones tombstones = syncTombstones();
        const QList<BatteryHistoryPoint> rows = fetchRows(false).value_or(QList<BatteryHistoryPoint>{});
        QHash<QUuid, BatteryHistoryPoint> byID;
        QList<QUuid> deadRows;
        for (const BatteryHistoryPoint& p : rows) {
            if (tombstones.contains(p.id))
                deadRows.append(p.id);
            else
                byID.insert(p.id, p);
        }
        // A deletion made on another computer reaches this database here.
        for (const QUuid& id : std::as_const(deadRows))
            run("DELETE FROM BatteryHistoryRecord WHERE id = ?1", historyUuidText(id));

        const HistoryMirrorRead mirror = readMirror();
        QList<BatteryHistoryPoint> added;
        bool mirrorHoldsDeleted = false;
        for (const BatteryHistoryPoint& p : mirror.points) {
            if (tombstones.contains(p.id)) {
                // Needed because the size comparison below misses this case: a mirror of 10 points
                // with 2 deleted gives a result of 8, and 10 < 8 is false.
                mirrorHoldsDeleted = true;
                continue;
            }
            // The local row wins over a mirror entry with the same id, and an id repeated in the
            // mirror is taken once.
            if (!byID.contains(p.id)) {
                byID.insert(p.id, p);
                added.append(p);
            }
        }
        // The merged points are returned below even when saving them here fails.
        if (!added.isEmpty())
            insert(added);

        QList<BatteryHistoryPoint> result = byID.values();
        // QHash has no fixed order, so equal dates are ordered by id to give the same list on each
        // call.
        std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
            return a.date != b.date ? a.date > b.date : a.id < b.id;
        });
        // Rewritten when it lacks points, holds deleted ones or grew past its cap.
        if (mirror.points.size() < result.size() || mirrorHoldsDeleted
            || historyCapPerDevice(mirror.points).size() != mirror.points.size())
            writeMirror(mirror, result);
        return result;
    }

    // Throws before any tombstone is made, so a failed deletion leaves both the mirror and the
    // tombstones untouched. An id without a local row still gets its tombstone, which covers
    // points known only from the mirror.
    void deleteID(const QUuid& id)
    {
        QString failure;
        if (!run("DELETE FROM BatteryHistoryRecord WHERE id = ?1", historyUuidText(id), std::nullopt, &failure))
            throw BatteryHistoryDatabaseError(
                QCoreApplication::translate("Quorvel", "The battery history entry could not be deleted (%1).")
                    .arg(failure));
        // The tombstone goes out before the mirror is trimmed, so a computer merging between the
        // two steps already leaves the point out.
        syncTombstones({id});
        HistoryMirrorRead mirror = readMirror();
        mirror.points.removeIf([&](const BatteryHistoryPoint& p) { return p.id == id; });
        writeMirror(mirror, mirror.points);
    }
};

BatteryHistoryStore::BatteryHistoryStore(Options options)
    : m_impl(std::make_unique<Impl>()),
      m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.battery-history")))
{
    // Must be set before open() runs, which calls the clock; an empty std::function would throw.
    if (!options.clock)
        options.clock = [] { return Date::now(); };
    m_impl->options = std::move(options);
    // The queued lambdas hold this raw pointer, so Impl has to outlive the executor's work.
    Impl* impl = m_impl.get();
    // The connection is made and used on the executor's thread only.
    m_executor->submit([impl] {
        // Waiting for this task means the storage state is final when the constructor returns. It
        // also blocks the constructing thread while the file is opened.
        QMutexLocker lock(&impl->stateMutex);
        impl->open();
    }).waitForFinished();
}

BatteryHistoryStore::~BatteryHistoryStore()
{
    Impl* impl = m_impl.get();
    // The connection is closed on the executor's thread, after the work queued before it.
    m_executor->post([impl] { impl->db.reset(); });
    // Ends the executor while Impl still exists, since its tasks use that pointer.
    m_executor.reset();
}

BatteryHistoryStore::Storage BatteryHistoryStore::storage() const
{
    QMutexLocker lock(&m_impl->stateMutex);
    return m_impl->state.kind;
}

QString BatteryHistoryStore::storageProblem() const
{
    QMutexLocker lock(&m_impl->stateMutex);
    return m_impl->state.problem;
}

QString BatteryHistoryStore::movedAsidePath() const
{
    QMutexLocker lock(&m_impl->stateMutex);
    return m_impl->state.movedAsidePath;
}

QFuture<void> BatteryHistoryStore::recordIfNeeded(const BatteryDiagnostics& diagnostics, Date now)
{
    Impl* impl = m_impl.get();
    // Arguments are captured by value because the caller's references may be gone when the task
    // runs.
    return m_executor->submit([impl, diagnostics, now] { impl->recordIfNeeded(diagnostics, now); });
}

QFuture<void> BatteryHistoryStore::recordNow(const BatteryDiagnostics& diagnostics, Date now)
{
    Impl* impl = m_impl.get();
    return m_executor->submit([impl, diagnostics, now] {
        // Seeding first keeps a later recordIfNeeded from doing it and replacing the value this
        // recording sets.
        impl->seedLastRecordedIfNeeded();
        impl->insertRecord(diagnostics, now);
    });
}

QFuture<void> BatteryHistoryStore::recordPoint(const BatteryHistoryPoint& point)
{
    Impl* impl = m_impl.get();
    return m_executor->submit([impl, point] { impl->recordPoint(point); });
}

QFuture<void> BatteryHistoryStore::deleteID(const QUuid& id)
{
    Impl* impl = m_impl.get();
    return m_executor->submit([impl, id] { impl->deleteID(id); });
}

QFuture<QList<BatteryHistoryPoint>> BatteryHistoryStore::fetchAll()
{
    Impl* impl = m_impl.get();
    return m_executor->submit([impl] { return impl->fetchAll(); });
}

} // namespace quorvel
