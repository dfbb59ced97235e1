#pragma once

#include "QuorvelKit/Stores/PassRecorder.h"

#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class AppGroupContainer;
class BatteryChargeSessionStore;
class ChargeLimitService;
class DiskAlertService;
class BatteryHistoryStore;
class NetworkSessionStore;
class NetworkUsageStore;
class PersistentDeviceCache;

// The stores behind the application's pass recorder. Anything left empty
// takes the program's own: the process-wide instances, and the battery
// history and network usage databases in the container, made on first use.
struct StoreServiceOptions {
    std::function<std::unique_ptr<BatteryHistoryStore>()> makeBatteryHistory;
    std::function<std::unique_ptr<NetworkUsageStore>()> makeNetworkUsage;
    NetworkSessionStore* networkSessions = nullptr;       // default: NetworkSessionStore::shared()
    PersistentDeviceCache* deviceCache = nullptr;         // default: PersistentDeviceCache::shared()
    BatteryChargeSessionStore* chargeSessions = nullptr;  // default: BatteryChargeSessionStore::shared()
    ChargeLimitService* chargeLimit = nullptr;            // default: ChargeLimitController::shared()
    DiskAlertService* diskAlerts = nullptr;               // default: DiskAlertController::shared()
    // The calendar of the daily usage; default: the system's time zone at each call.
    std::optional<QTimeZone> calendar;
};

// The services of the application's pass recorder, served by the real stores
// and the charge-limit and disk-space alerts. The alerts notify through the
// process's installed notifier (UserNotifier::installShared), so install it
// first. The other subsystems' services (milestones, widget reload) stay their
// do-nothing bases.
//
// Call on the main thread: the charge session store and the cloud store that
// mirrors the battery history are made here and live there. `container` is the
// program's shared container, where the process-wide stores keep their files too.
PassRecorder::Services makeStoreServices(const AppGroupContainer& container, StoreServiceOptions options = {});

} // namespace quorvel
