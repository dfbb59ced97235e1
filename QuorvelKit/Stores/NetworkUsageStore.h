#pragma once

#include "QuorvelKit/Foundation/NetworkSample.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Stores/DailyNetworkUsagePoint.h"

#include <QFuture>
#include <QMap>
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
// database "NetworkUsage.store" once 300 s have passed since the last write, at
// each change of day, on flush() (sampling suspended) and before every read of
// the last days. Every write is one transaction that adds what this process
// counted since its last write to the row as it is on disk, so several
// processes over one file never overwrite each other's counts. Counts whose
// write failed stay pending for the next write, also once their day is closed.
//
// A database that cannot be opened is never deleted: a file proven damaged is
// moved aside ("NetworkUsage.store.damaged-<time>") and a new one started; any
// other failure leaves the file alone and the store runs in memory for this
// process (storage() and storageProblem() say so).
//
// All work runs on the store's own executor; results come back as futures.
class NetworkUsageStore {
public:
    static constexpr const char* fileName = "NetworkUsage.store";
    static constexpr double flushInterval = 300.0;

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

    enum class Storage { file, recoveredFile, memory };

    // `databasePath` empty: in memory only.
    NetworkUsageStore(const QString& databasePath, Dependencies dependencies);
    ~NetworkUsageStore();
    NetworkUsageStore(const NetworkUsageStore&) = delete;
    NetworkUsageStore& operator=(const NetworkUsageStore&) = delete;

    Storage storage() const { return m_storage; }
    // Why the store is not on its file (or why the file was replaced); empty when all is well.
    const QString& storageProblem() const { return m_storageProblem; }

    // Adds the bytes the sample's interval moved to the day containing `now`.
    // A name that is absent or empty counts the bytes under the current
    // connection's display name.
    QFuture<void> accumulate(const NetworkSample& sample, const std::optional<QString>& networkName, Date now,
                             const QTimeZone& calendar);
    // Writes the open day when 300 s or more have passed since the last write.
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

    void openDatabase(const QString& path);
    void openDay(Date start);
    // Writes the closed days still pending, then the open day.
    void upsertDailyRecord();
    // One transaction for one day's row; false when nothing was stored.
    bool writeDay(DayAccumulator& day, const DeviceIdentity& identity);

    SerialExecutor m_executor{QStringLiteral("com.quorvel.networkUsageStore"), "net-usage"};
    Dependencies m_deps;
    std::unique_ptr<NetworkUsageDatabase> m_db;
    Storage m_storage = Storage::memory;
    QString m_storageProblem;
    std::optional<DayAccumulator> m_today;
    // Closed days whose last write failed; every later write tries them again.
    QList<DayAccumulator> m_unwrittenDays;
    Date m_lastFlush = Date::distantPast();
};

} // namespace quorvel
