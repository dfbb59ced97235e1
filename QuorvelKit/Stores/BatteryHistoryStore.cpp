#include "QuorvelKit/Stores/BatteryHistoryStore.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/LocalDeviceIdentity.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/BatteryHistoryRecord.h"
#include "QuorvelKit/Stores/DeletionTombstones.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QtGlobal>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// A mirror as read from the cloud: the points that decoded, and whether the
// value could be parsed at all (an unparsable value is never overwritten).
struct HistoryMirrorRead {
    QList<BatteryHistoryPoint> points;
    bool writable = true;
};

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
    QList<qsizetype> order(points.size());
    for (qsizetype i = 0; i < points.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return points[a].date > points[b].date; });
    QHash<QString, int> perDevice;
    QList<bool> keep(points.size(), false);
    for (qsizetype i : order) {
        int& count = perDevice[historyDeviceKey(points[i])];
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

QString historySqliteText(sqlite3_stmt* st, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(st, column));
}

std::optional<QString> historySqliteOptionalText(sqlite3_stmt* st, int column)
{
    if (sqlite3_column_type(st, column) == SQLITE_NULL)
        return std::nullopt;
    return historySqliteText(st, column);
}

void historyBindText(sqlite3_stmt* st, int index, const std::optional<QString>& text)
{
    if (!text) {
        sqlite3_bind_null(st, index);
        return;
    }
    const QByteArray utf8 = text->toUtf8();
    sqlite3_bind_text(st, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

QString historyUuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

bool historyIsCorruption(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

} // namespace

struct BatteryHistoryStore::Impl {
    Options options;
    sqlite3* db = nullptr;
    Storage storage = Storage::memory;
    QString problem;
    QString movedAside;
    mutable QMutex stateMutex; // guards storage/problem/movedAside for readers on other threads

    std::optional<std::pair<Date, qint64>> lastRecorded;
    bool hasSeeded = false;
    std::optional<QString> cachedDeviceName;

    ~Impl()
    {
        if (db)
            sqlite3_close_v2(db);
    }

    // --- opening ---------------------------------------------------------

    int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    int tryOpen(const QString& path)
    {
        if (db) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
        const QByteArray p = path.toUtf8();
        int rc = sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK)
            return rc;
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, options.busyTimeoutMs);
        if (path != QLatin1String(":memory:") && (rc = exec("PRAGMA journal_mode=WAL")) != SQLITE_OK)
            return rc;
        rc = exec("CREATE TABLE IF NOT EXISTS BatteryHistoryRecord ("
                  "id TEXT PRIMARY KEY NOT NULL, date REAL NOT NULL, cycleCount INTEGER NOT NULL, "
                  "health REAL NOT NULL, designCapacity INTEGER NOT NULL, fullChargeCapacity INTEGER NOT NULL, "
                  "deviceModel TEXT, deviceName TEXT, osVersion TEXT, batterySerial TEXT, deviceSerial TEXT);"
                  "CREATE TABLE IF NOT EXISTS BatteryHistoryTombstone ("
                  "id TEXT PRIMARY KEY NOT NULL, deletedAt REAL NOT NULL);");
        if (rc != SQLITE_OK)
            return rc;
        return exec("SELECT count(*) FROM BatteryHistoryRecord");
    }

    void open()
    {
        const QString path = options.databasePath;
        if (path.isEmpty()) {
            tryOpen(QStringLiteral(":memory:"));
            storage = Storage::memory;
            return;
        }
        int rc = tryOpen(path);
        if (historyIsCorruption(rc)) {
            // Only a database SQLite itself calls corrupt is moved aside, never deleted.
            sqlite3_close_v2(db);
            db = nullptr;
            const QString aside = path + QStringLiteral(".corrupt-")
                + QString::number(qint64(std::floor(options.clock().unixSeconds())));
            if (QFile::rename(path, aside)) {
                for (const char* suffix : {"-wal", "-shm"})
                    QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
                movedAside = aside;
                rc = tryOpen(path);
            }
        }
        if (rc == SQLITE_OK) {
            storage = Storage::file;
            return;
        }
        problem = QCoreApplication::translate("Quorvel", "The battery history database could not be opened (%1); "
                                                         "this run keeps the history in memory.")
                      .arg(QString::fromUtf8(sqlite3_errstr(rc)));
        tryOpen(QStringLiteral(":memory:"));
        storage = Storage::memoryAfterFailure;
    }

    // --- rows ------------------------------------------------------------

    // Rows newest first or oldest first; absent when the query failed.
    std::optional<QList<BatteryHistoryPoint>> fetchRows(bool newestFirst, const QUuid* only = nullptr)
    {
        QByteArray sql = "SELECT id, date, cycleCount, health, designCapacity, fullChargeCapacity, deviceModel, "
                         "deviceName, osVersion, batterySerial, deviceSerial FROM BatteryHistoryRecord";
        if (only)
            sql += " WHERE id = ?1";
        sql += newestFirst ? " ORDER BY date DESC" : " ORDER BY date ASC";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            return std::nullopt;
        if (only)
            historyBindText(st, 1, historyUuidText(*only));
        QList<BatteryHistoryPoint> out;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            BatteryHistoryPoint p;
            p.id = QUuid::fromString(historySqliteText(st, 0));
            p.date = Date(sqlite3_column_double(st, 1));
            p.cycleCount = sqlite3_column_int64(st, 2);
            p.health = sqlite3_column_double(st, 3);
            p.designCapacity = sqlite3_column_int64(st, 4);
            p.fullChargeCapacity = sqlite3_column_int64(st, 5);
            p.deviceModel = historySqliteOptionalText(st, 6);
            p.deviceName = historySqliteOptionalText(st, 7);
            p.osVersion = historySqliteOptionalText(st, 8);
            p.batterySerial = historySqliteOptionalText(st, 9);
            p.deviceSerial = historySqliteOptionalText(st, 10);
            out.append(p);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            return std::nullopt;
        return out;
    }

    // Inserts the points in one transaction; false when it failed (nothing is kept then).
    bool insert(const QList<BatteryHistoryPoint>& points)
    {
        if (exec("BEGIN IMMEDIATE") != SQLITE_OK)
            return false;
        sqlite3_stmt* st = nullptr;
        bool ok = sqlite3_prepare_v2(db,
                                     "INSERT OR REPLACE INTO BatteryHistoryRecord VALUES "
                                     "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                                     -1, &st, nullptr)
            == SQLITE_OK;
        for (const BatteryHistoryPoint& p : points) {
            if (!ok)
                break;
            historyBindText(st, 1, historyUuidText(p.id));
            sqlite3_bind_double(st, 2, p.date.secondsSinceReferenceDate());
            sqlite3_bind_int64(st, 3, p.cycleCount);
            sqlite3_bind_double(st, 4, p.health);
            sqlite3_bind_int64(st, 5, p.designCapacity);
            sqlite3_bind_int64(st, 6, p.fullChargeCapacity);
            historyBindText(st, 7, p.deviceModel);
            historyBindText(st, 8, p.deviceName);
            historyBindText(st, 9, p.osVersion);
            historyBindText(st, 10, p.batterySerial);
            historyBindText(st, 11, p.deviceSerial);
            ok = sqlite3_step(st) == SQLITE_DONE;
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        if (ok && exec("COMMIT") == SQLITE_OK)
            return true;
        exec("ROLLBACK");
        return false;
    }

    // Runs one statement with a text and an optional number; the SQLite result code.
    int run(const char* sql, const QString& text, std::optional<double> number = {})
    {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (rc != SQLITE_OK)
            return rc;
        historyBindText(st, 1, text);
        if (number)
            sqlite3_bind_double(st, 2, *number);
        rc = sqlite3_step(st);
        sqlite3_finalize(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    DeletionTombstones localTombstones()
    {
        DeletionTombstones out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT id, deletedAt FROM BatteryHistoryTombstone", -1, &st, nullptr) != SQLITE_OK)
            return out;
        while (sqlite3_step(st) == SQLITE_ROW)
            out.add(QUuid::fromString(historySqliteText(st, 0)), Date(sqlite3_column_double(st, 1)));
        sqlite3_finalize(st);
        return out;
    }

    // --- the cloud mirror (the cloud store lives on the main thread) -----

    template <typename F>
    void onCloudThread(F&& fn)
    {
        CloudKeyValueStore* cloud = options.cloud;
        if (!cloud)
            return;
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
            try {
                read.points.append(BatteryHistoryPoint::fromJson(v));
            } catch (const DecodeError&) {
            }
        }
        return read;
    }

    void writeMirror(const HistoryMirrorRead& read, const QList<BatteryHistoryPoint>& points)
    {
        if (!read.writable || !options.cloud)
            return;
        QJsonArray array;
        for (const BatteryHistoryPoint& p : historyCapPerDevice(points)) {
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
            cloudWritable = incoming.has_value();
            if (incoming)
                all.merge(*incoming);
        }
        const Date now = options.clock();
        for (const QUuid& id : added)
            all.add(id, now);
        all.prune(now);

        if (exec("BEGIN IMMEDIATE") == SQLITE_OK) {
            bool ok = exec("DELETE FROM BatteryHistoryTombstone") == SQLITE_OK;
            for (auto it = all.entries().cbegin(); ok && it != all.entries().cend(); ++it)
                ok = run("INSERT INTO BatteryHistoryTombstone VALUES (?1, ?2)", historyUuidText(it.key()),
                         it.value().secondsSinceReferenceDate())
                    == SQLITE_OK;
            exec(ok ? "COMMIT" : "ROLLBACK");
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
        hasSeeded = true;
        const auto rows = fetchRows(true);
        if (rows && !rows->isEmpty())
            lastRecorded = std::make_pair(rows->front().date, rows->front().cycleCount);
    }

    QString resolvedDeviceName()
    {
        if (!cachedDeviceName) {
            const QString host = options.hostName ? options.hostName() : QString();
            cachedDeviceName = host.isEmpty() ? options.systemInfo.model : host;
        }
        return *cachedDeviceName;
    }

    void insertRecord(const BatteryDiagnostics& diagnostics, Date now)
    {
        double health = 0;
        if (diagnostics.reportedHealth) {
            health = *diagnostics.reportedHealth;
        } else {
            if (diagnostics.designCapacity <= 0 || diagnostics.fullChargeCapacity <= 0)
                return;
            health = double(diagnostics.fullChargeCapacity) / double(diagnostics.designCapacity) * 100.0;
        }
        health = std::isnan(health) ? 0.0 : std::clamp(health, 0.0, 100.0);

        BatteryHistoryPoint p;
        p.id = QUuid::createUuid();
        p.date = now;
        p.cycleCount = diagnostics.reportedCycleCount.value_or(0);
        p.health = health;
        p.designCapacity = diagnostics.designCapacity;
        p.fullChargeCapacity = diagnostics.fullChargeCapacity;
        p.deviceModel = options.systemInfo.model;
        p.deviceName = resolvedDeviceName();
        p.osVersion = options.systemInfo.osVersion;
        p.batterySerial = diagnostics.serial;
        p.deviceSerial = options.systemInfo.hardwareSerial;
        recordPoint(p);
    }

    void recordPoint(const BatteryHistoryPoint& point)
    {
        if (insert({point}))
            lastRecorded = std::make_pair(point.date, point.cycleCount);
        HistoryMirrorRead mirror = readMirror();
        const bool present = std::any_of(mirror.points.cbegin(), mirror.points.cend(),
                                         [&](const BatteryHistoryPoint& p) { return p.id == point.id; });
        if (!present) {
            mirror.points.append(point);
            writeMirror(mirror, mirror.points);
        }
    }

    void recordIfNeeded(const BatteryDiagnostics& diagnostics, Date now)
    {
        seedLastRecordedIfNeeded();
        if (lastRecorded) {
            const double elapsed = now.secondsSince(lastRecorded->first);
            qint64 rise = 0;
            if (__builtin_sub_overflow(diagnostics.reportedCycleCount.value_or(0), lastRecorded->second, &rise))
                rise = 0;
            if (!(elapsed >= recordEverySeconds || rise >= recordEveryCycles))
                return;
        }
        insertRecord(diagnostics, now);
    }

    QList<BatteryHistoryPoint> fetchAll()
    {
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
                mirrorHoldsDeleted = true;
                continue;
            }
            if (!byID.contains(p.id)) {
                byID.insert(p.id, p);
                added.append(p);
            }
        }
        if (!added.isEmpty())
            insert(added);

        QList<BatteryHistoryPoint> result = byID.values();
        std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
            return a.date != b.date ? a.date > b.date : a.id < b.id;
        });
        // Rewritten when it lacks points, holds deleted ones or grew past its cap.
        if (mirror.points.size() < result.size() || mirrorHoldsDeleted
            || historyCapPerDevice(mirror.points).size() != mirror.points.size())
            writeMirror(mirror, result);
        return result;
    }

    void deleteID(const QUuid& id)
    {
        const int rc = run("DELETE FROM BatteryHistoryRecord WHERE id = ?1", historyUuidText(id));
        if (rc != SQLITE_OK)
            throw BatteryHistoryDatabaseError(
                QCoreApplication::translate("Quorvel", "The battery history entry could not be deleted (%1).")
                    .arg(QString::fromUtf8(sqlite3_errstr(rc))));
        syncTombstones({id});
        HistoryMirrorRead mirror = readMirror();
        mirror.points.removeIf([&](const BatteryHistoryPoint& p) { return p.id == id; });
        writeMirror(mirror, mirror.points);
    }
};

BatteryHistoryStore::Options BatteryHistoryStore::defaultOptions(SystemInfo systemInfo)
{
    Options o;
    o.databasePath = appGroupFileURL(QString::fromLatin1(databaseFileName));
    o.cloud = &CloudKeyValueStore::shared();
    o.systemInfo = std::move(systemInfo);
    o.hostName = [] { return LocalDeviceIdentity::nonisolatedDisplayName(); };
    return o;
}

BatteryHistoryStore::BatteryHistoryStore(Options options)
    : m_impl(std::make_unique<Impl>()),
      m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.battery-history")))
{
    if (!options.clock)
        options.clock = [] { return Date::now(); };
    m_impl->options = std::move(options);
    Impl* impl = m_impl.get();
    // The connection is made and used on the executor's thread only.
    m_executor->submit([impl] {
        QMutexLocker lock(&impl->stateMutex);
        impl->open();
    }).waitForFinished();
}

BatteryHistoryStore::~BatteryHistoryStore()
{
    Impl* impl = m_impl.get();
    m_executor->post([impl] {
        if (impl->db) {
            sqlite3_close_v2(impl->db);
            impl->db = nullptr;
        }
    });
    m_executor.reset();
}

BatteryHistoryStore::Storage BatteryHistoryStore::storage() const
{
    QMutexLocker lock(&m_impl->stateMutex);
    return m_impl->storage;
}

QString BatteryHistoryStore::storageProblem() const
{
    QMutexLocker lock(&m_impl->stateMutex);
    return m_impl->problem;
}

QString BatteryHistoryStore::movedAsidePath() const
{
    QMutexLocker lock(&m_impl->stateMutex);
    return m_impl->movedAside;
}

QFuture<void> BatteryHistoryStore::recordIfNeeded(const BatteryDiagnostics& diagnostics, Date now)
{
    Impl* impl = m_impl.get();
    return m_executor->submit([impl, diagnostics, now] { impl->recordIfNeeded(diagnostics, now); });
}

QFuture<void> BatteryHistoryStore::recordNow(const BatteryDiagnostics& diagnostics, Date now)
{
    Impl* impl = m_impl.get();
    return m_executor->submit([impl, diagnostics, now] {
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
