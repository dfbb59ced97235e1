#pragma once

#include "QuorvelKit/Telemetry/BatteryHistoryService.h"
#include "QuorvelKit/Telemetry/BatteryMilestoneService.h"
#include "QuorvelKit/Telemetry/ChargeLimitService.h"
#include "QuorvelKit/Telemetry/ChargeSessionService.h"
#include "QuorvelKit/Telemetry/DeviceCacheService.h"
#include "QuorvelKit/Telemetry/DiskAlertService.h"
#include "QuorvelKit/Telemetry/InsightsService.h"
#include "QuorvelKit/Telemetry/NetworkSessionService.h"
#include "QuorvelKit/Telemetry/NetworkUsageService.h"
#include "QuorvelKit/Telemetry/WidgetReloadService.h"

#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

class AppGroupWriter;
class MetricHistoryStore;

// Everything outside the sampler that a pass feeds or asks: the stores, the
// battery and disk checks, the milestone relay, the insights and the widget
// reload. Each starts as its do-nothing base, so a composition root (or a
// test) replaces only what it has.
struct TelemetryServices {
    std::shared_ptr<BatteryHistoryService> batteryHistory = std::make_shared<BatteryHistoryService>();
    std::shared_ptr<NetworkUsageService> networkUsage = std::make_shared<NetworkUsageService>();
    std::shared_ptr<NetworkSessionService> networkSessions = std::make_shared<NetworkSessionService>();
    std::shared_ptr<DeviceCacheService> deviceCache = std::make_shared<DeviceCacheService>();
    std::shared_ptr<ChargeSessionService> chargeSessions = std::make_shared<ChargeSessionService>();
    std::shared_ptr<ChargeLimitService> chargeLimit = std::make_shared<ChargeLimitService>();
    std::shared_ptr<BatteryMilestoneService> batteryMilestones = std::make_shared<BatteryMilestoneService>();
    std::shared_ptr<DiskAlertService> diskAlerts = std::make_shared<DiskAlertService>();
    std::shared_ptr<InsightsService> insights = std::make_shared<InsightsService>();
    std::shared_ptr<WidgetReloadService> widgets = std::make_shared<WidgetReloadService>();
    // The in-memory metric histories of this process (MetricHistoryStore::shared()
    // in the programs); none: nothing is recorded. Must outlive the engine.
    MetricHistoryStore* metricHistory = nullptr;
    // The right to write the shared history file the widgets read; only the
    // application holds one. Without it the file is never written.
    std::shared_ptr<const AppGroupWriter> sharedFiles;
    // This computer's name as the battery checks show it; called on the
    // engine's executor (it may block briefly) and remembered for minutes.
    // None: the network host name.
    std::function<QString()> computerName;
};

} // namespace quorvel
