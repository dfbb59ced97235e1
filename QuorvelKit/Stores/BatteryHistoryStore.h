#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/SqliteDatabase.h"
#include "QuorvelKit/Foundation/ThisMachine.h"

#include <QFuture>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class CloudKeyValueStore;

// A database failure passed on by BatteryHistoryStore::deleteID.
class BatteryHistoryDatabaseError : public Error {
public:
    using Error::Error;
};

// The long-term battery-health history of this computer: one point per
// recording (weekly, or after ten more charge cycles), kept in the SQLite
// database "BatteryHistory.store" (write-ahead journal) in the shared
// application folder and mirrored under "battery_history_records_v2" in the
// cloud key-value store, which shares the points of all the user's computers.
//
// Every operation runs on the store's own serial executor, which owns the one
// database connection. The cloud store lives on the main thread; the executor
// reaches it there, so a caller on the main thread must keep its event loop
// running while it waits for a result (await the future, never block on it).
//
// Deletions stay deleted: every deletion leaves a tombstone in the database and
// in the cloud ("battery_history_deleted_v1"), and every merge honours all of
// them; tombstones older than 90 days are pruned. The mirror is read entry by
// entry (a bad entry is skipped), is never overwritten while it cannot be
// parsed, and keeps the newest 520 points per computer.
//
// Opening never deletes data: a database that SQLite proves damaged is
// moved aside ("….damaged-<time>") and a fresh one made; any other failure
// (locked, unwritable) keeps the history in memory for this run and says so.
class BatteryHistoryStore {
public:
    static constexpr const char* databaseFileName = "BatteryHistory.store";
    static constexpr const char* mirrorKey = "battery_history_records_v2";
    static constexpr const char* tombstoneMirrorKey = "battery_history_deleted_v1";
    static constexpr int maxMirrorPointsPerDevice = 520;
    static constexpr double tombstoneLifetimeSeconds = 90 * 86400.0;
    static constexpr double recordEverySeconds = 604800;
    static constexpr qint64 recordEveryCycles = 10;

    // file, recoveredFile (a damaged file was moved aside), or memory: asked
    // for, or the file could not be opened (storageProblem() says why).
    using Storage = StorageState::Kind;

    struct Options {
        QString databasePath;               // empty: in memory
        CloudKeyValueStore* cloud = nullptr; // none: no mirror
        // The computer the points are recorded on: its model, name (the model
        // when it has none), system version and serial go into each point.
        ThisMachine machine;
        std::function<Date()> clock;         // for tombstone ages
        int busyTimeoutMs = 5000;
    };

    explicit BatteryHistoryStore(Options options);
    ~BatteryHistoryStore();
    BatteryHistoryStore(const BatteryHistoryStore&) = delete;
    BatteryHistoryStore& operator=(const BatteryHistoryStore&) = delete;

    Storage storage() const;
    // Why the store is not on its file (or why the file was replaced); empty when all is well.
    QString storageProblem() const;
    // Where a corrupt database was moved; empty when none was.
    QString movedAsidePath() const;

    QFuture<void> recordIfNeeded(const BatteryDiagnostics& diagnostics, Date now);
    QFuture<void> recordNow(const BatteryDiagnostics& diagnostics, Date now);
    QFuture<void> recordPoint(const BatteryHistoryPoint& point);
    // Removes one recording here and in the mirror and remembers the deletion.
    // The future throws BatteryHistoryDatabaseError when the database fails.
    QFuture<void> deleteID(const QUuid& id);
    // The merged history, newest first; database failures count as no rows.
    QFuture<QList<BatteryHistoryPoint>> fetchAll();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::unique_ptr<SerialExecutor> m_executor; // declared last: joined first
};

} // namespace quorvel
