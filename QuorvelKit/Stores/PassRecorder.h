#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"
#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelKit/Foundation/ThisMachine.h"
#include "QuorvelKit/Stores/BatteryHistoryService.h"
#include "QuorvelKit/Stores/BatteryMilestoneService.h"
#include "QuorvelKit/Stores/ChargeLimitService.h"
#include "QuorvelKit/Stores/ChargeSessionService.h"
#include "QuorvelKit/Stores/DeviceCacheService.h"
#include "QuorvelKit/Stores/DiskAlertService.h"
#include "QuorvelKit/Stores/NetworkSessionService.h"
#include "QuorvelKit/Stores/NetworkUsageService.h"
#include "QuorvelKit/Stores/WidgetReloadService.h"
#include "QuorvelKit/Telemetry/PassSink.h"

#include <QFuture>
#include <QList>
#include <QUuid>

#include <functional>
#include <memory>

namespace quorvel {

class AppGroupWriter;
class MetricHistoryStore;
class SerialExecutor;

// The recording work every sampling pass feeds: the battery history, charge
// sessions, the charge-limit, milestone and disk-space checks, the metric
// history, network usage and sessions, the device cache and the widget
// history file. The telemetry engine only samples; it hands each pass to its
// recorder, if it has one.
//
// Only the application makes a recorder (it holds the shared container's
// writer, which the widget history file needs), so only it ever writes these
// stores: the one-writer rule follows from who can build one.
//
// recordPass() and flush() are called on the engine's executor, one call at a
// time, and return at once: the stores work on their own executors and the
// checks on the main thread; the widget history file is written on the
// recorder's own file queue.
class PassRecorder final : public PassSink {
public:
    // Each starts as its do-nothing base, so a test replaces only what it watches.
    struct Services {
        std::shared_ptr<BatteryHistoryService> batteryHistory = std::make_shared<BatteryHistoryService>();
        std::shared_ptr<NetworkUsageService> networkUsage = std::make_shared<NetworkUsageService>();
        std::shared_ptr<NetworkSessionService> networkSessions = std::make_shared<NetworkSessionService>();
        std::shared_ptr<DeviceCacheService> deviceCache = std::make_shared<DeviceCacheService>();
        std::shared_ptr<ChargeSessionService> chargeSessions = std::make_shared<ChargeSessionService>();
        std::shared_ptr<ChargeLimitService> chargeLimit = std::make_shared<ChargeLimitService>();
        std::shared_ptr<BatteryMilestoneService> batteryMilestones = std::make_shared<BatteryMilestoneService>();
        std::shared_ptr<DiskAlertService> diskAlerts = std::make_shared<DiskAlertService>();
        std::shared_ptr<WidgetReloadService> widgets = std::make_shared<WidgetReloadService>();
    };

    static constexpr double widgetHistoryIntervalSeconds = 60.0;
    // Charge-limit checks name this computer so among the user's devices.
    static constexpr const char* localDeviceId = "host_local";

    // `metricHistory` must outlive the recorder; `clock` stamps the milestone
    // checks when they run.
    PassRecorder(Services services, MetricHistoryStore& metricHistory, std::shared_ptr<const AppGroupWriter> sharedFiles,
                 ThisMachine machine, std::function<Date()> clock);
    // Finishes the widget history file write that is under way.
    ~PassRecorder() override;
    PassRecorder(const PassRecorder&) = delete;
    PassRecorder& operator=(const PassRecorder&) = delete;

    // Records one pass's snapshot (taken at its timestamp).
    void recordPass(const TelemetrySnapshot& snapshot) override;
    // Sampling is suspended: writes the day's network usage, the device cache
    // and the open network session, one after another; the future finishes
    // once all three are written.
    QFuture<void> flush() override;
    QFuture<void> recordBatteryDiagnosticsNow(const BatteryDiagnostics& diagnostics, Date now) override;

    // The recorded histories, read back: battery history failures reach the
    // caller.
    QFuture<QList<BatteryHistoryPoint>> batteryHistory();
    QFuture<void> deleteBatteryHistory(const QUuid& id);
    QFuture<QList<DailyNetworkUsagePoint>> networkDailyTotals(int days);
    QFuture<DailyNetworkUsagePoint> todayNetworkUsage(Date now);

private:
    Services m_services;
    MetricHistoryStore& m_metricHistory;
    std::shared_ptr<const AppGroupWriter> m_sharedFiles;
    const ThisMachine m_machine;
    std::function<Date()> m_clock;
    // Touched only on the engine's executor.
    Date m_lastWidgetHistoryWrite = Date::distantPast();
    // Declared last: drained and joined first.
    std::unique_ptr<SerialExecutor> m_fileWriter;
};

} // namespace quorvel
