#pragma once

#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Foundation/NetworkSample.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/SqliteDatabase.h"

#include <QFuture>
#include <QMap>
#include <QMutex>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class NetworkUsageDatabase;
struct ThisMachine;

// This computer's daily network usage. Each telemetry sample's bytes count
// toward the open day (Wi-Fi = everything not cellular, down/up, and
// bytes per network name). The open day lives in memory and goes to the
// database "NetworkUsage.store" once flushInterval has passed since the last
// write (so a crash loses at most that much), at each change of day, on
// flush() (sampling suspended) and before every read of the last days. Every
// write is one transaction that adds what this process counted since its last
// write to the row as it is on disk, so several processes over one file never
// overwrite each other's counts. Counts whose write failed stay pending for
// the next write, also once their day is closed.
//
// A database that cannot be opened is never deleted: a file proven damaged is
// moved aside ("NetworkUsage.store.damaged-<time>") and a new one started. A
// file that cannot be opened for writing (no rights, a read-only home, a
// folder in the way), or whose write fails, leaves the store without a file:
// it says so once (a warning, and storage() turns memory with the reason in
// storageProblem()), keeps counting in memory and answers reads from there,
// and opens the file again at its next write, which then adds everything
// still pending.
//
// All work runs on the store's own executor; results come back as futures.
class NetworkUsageStore {
public:
    static constexpr const char* fileName = "NetworkUsage.store";
    // Seconds between writes while sampling: the most a crash can lose.
    static constexpr double flushInterval = 60.0;

    struct DeviceIdentity {
        QString model;
        std::optional<QString> serial;
        std::optional<QString> name;
    };

    struct Dependencies {
        std::function<Date()> clock;                   // default: Date::now
        std::function<DeviceIdentity()> identity;      // none: a computer that names nothing
        // The active connection's display name; none: an empty name.
        std::function<QString()> currentNetworkName;
    };

    // memory: asked for (an empty path), or the file cannot be written now
    // (storageProblem() says why).
    using Storage = StorageState::Kind;

    // `databasePath` empty: in memory only.
    NetworkUsageStore(const QString& databasePath, Dependencies dependencies);
    ~NetworkUsageStore();
    NetworkUsageStore(const NetworkUsageStore&) = delete;
    NetworkUsageStore& operator=(const NetworkUsageStore&) = delete;

    // As of the last open or write. Safe from any thread.
    Storage storage() const;
    // Why the store is not on its file (or why the file was replaced); empty when all is well.
    QString storageProblem() const;

    // Adds the bytes the sample's interval moved to the day containing `now`.
    // A name that is absent or empty counts the bytes under the current
    // connection's display name.
    QFuture<void> accumulate(const NetworkSample& sample, const std::optional<QString>& networkName, Date now,
                             const QTimeZone& calendar);
    // Writes the open day when flushInterval or more has passed since the last write.
    QFuture<void> flushIfNeeded(Date now);
    QFuture<void> flush();
    // This computer's newest `days` rows (days without a row are not filled
    // in), oldest first. Writes the open day first. A count below 1 gives none.
    QFuture<QList<DailyNetworkUsagePoint>> dailyTotals(int days);
    // The open day when it is today, else today's stored row, else zeros.
    QFuture<DailyNetworkUsagePoint> todayTotal(Date now, const QTimeZone& calendar);

    // Whether a row was recorded by this computer: same serial (both present),
    // else same model, else a row that names neither.
    static bool matchesDevice(const DailyNetworkUsage& row, const std::optional<QString>& serial,
                              const QString& model);
    // How this computer's rows are told apart: the firmware's model name and
    // serial, and the name the desktop shows.
    static DeviceIdentity identityOf(const ThisMachine& machine);

private:
    struct Counters {
        qint64 wifiDown = 0;
        qint64 wifiUp = 0;
        qint64 cellDown = 0;
        qint64 cellUp = 0;
        QMap<QString, qint64> networkBreakdown;
        bool operator==(const Counters&) const = default;
        static Counters of(const DailyNetworkUsage& row);
    };
    struct DayAccumulator {
        Date day;
        Counters counts;  // the whole day as this process sees it
        Counters written; // what the row held after this process's last read or write
    };

    // Opens the file (memory for an empty path); without it, m_db stays empty.
    void openDatabase();
    // The file cannot be written: drops the connection (the next write opens
    // it again) and says so, once until a write succeeds.
    void noteUnwritable(const QString& reason);
    // A write went through: after a failure, says so and restores the state.
    void noteWritten();
    void setStorage(const StorageState& state);
    void openDay(Date start);
    // Writes the closed days still pending, then the open day.
    void upsertDailyRecord();
    // One transaction for one day's row; false when nothing was stored.
    bool writeDay(DayAccumulator& day, const DeviceIdentity& identity);
    // The day as this process counts it.
    static DailyNetworkUsagePoint pointOf(const DayAccumulator& day, const DeviceIdentity& identity);

    SerialExecutor m_executor{QStringLiteral("com.quorvel.networkUsageStore"), "net-usage"};
    Dependencies m_deps;
    const QString m_path;
    // Empty while the file cannot be used: the counts wait in the accumulators.
    std::unique_ptr<NetworkUsageDatabase> m_db;
    bool m_unwritable = false; // said so; cleared by the next write that works
    // How the last open went, the state again once a write works.
    StorageState m_opened;
    mutable QMutex m_stateMutex; // guards m_state, read from other threads
    StorageState m_state;
    std::optional<DayAccumulator> m_today;
    // Closed days whose last write failed; every later write tries them again.
    QList<DayAccumulator> m_unwrittenDays;
    Date m_lastFlush = Date::distantPast();
};

} // namespace quorvel
