/*
 * Builds the services of the pass recorder, putting the program's own store wherever an option was
 * left empty. The two databases are handed on as factories, so opening them is left to their
 * services, while the other stores are looked up during the call. The alert controllers are
 * wrapped in shared pointers that do not own them.
 */
#include "QuorvelKit/Stores/StoreServices.h"

#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Care/DiskAlertController.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"
#include "QuorvelKit/Stores/BatteryHistoryStore.h"
#include "QuorvelKit/Stores/BatteryHistoryStoreService.h"
#include "QuorvelKit/Stores/ChargeSessionStoreService.h"
#include "QuorvelKit/Stores/DeviceCacheStoreService.h"
#include "QuorvelKit/Stores/NetworkSessionStore.h"
#include "QuorvelKit/Stores/NetworkSessionStoreService.h"
#include "QuorvelKit/Stores/NetworkUsageStore.h"
#include "QuorvelKit/Stores/NetworkUsageStoreService.h"
#include "QuorvelKit/Stores/PersistentDeviceCache.h"
#include "QuorvelKit/Telemetry/SystemInfoProvider.h"

namespace quorvel {

PassRecorder::Services makeStoreServices(const AppGroupContainer& container, StoreServiceOptions options)
{
    if (!options.makeBatteryHistory) {
        // The cloud store is a main-thread object: made here, before the
        // history store is made on whichever thread first needs it.
        CloudKeyValueStore* cloud = &CloudKeyValueStore::shared();
        // The path is worked out now and captured by value, so the factory does not touch the
        // container when it runs later, perhaps on another thread.
        const QString path = container.fileURL(QString::fromLatin1(BatteryHistoryStore::databaseFileName));
        options.makeBatteryHistory = [cloud, path] {
            BatteryHistoryStore::Options o = BatteryHistoryStore::defaultOptions(SystemInfoProvider::current());
            o.databasePath = path;
            o.cloud = cloud;
            return std::make_unique<BatteryHistoryStore>(std::move(o));
        };
    }
    if (!options.makeNetworkUsage) {
        const QString path = container.fileURL(QString::fromLatin1(NetworkUsageStore::fileName));
        options.makeNetworkUsage = [path] {
            return std::make_unique<NetworkUsageStore>(path, NetworkUsageStore::Dependencies{});
        };
    }

    PassRecorder::Services services;
    services.batteryHistory = std::make_shared<BatteryHistoryStoreService>(std::move(options.makeBatteryHistory));
    services.networkUsage =
        std::make_shared<NetworkUsageStoreService>(std::move(options.makeNetworkUsage), std::move(options.calendar));
    // In this and the following choices shared() is evaluated only when no store was given, so a
    // caller that passes its own does not bring the process-wide one into being.
    services.networkSessions = std::make_shared<NetworkSessionStoreService>(
        options.networkSessions ? *options.networkSessions : NetworkSessionStore::shared());
    services.deviceCache = std::make_shared<DeviceCacheStoreService>(
        options.deviceCache ? *options.deviceCache : PersistentDeviceCache::shared());
    services.chargeSessions = std::make_shared<ChargeSessionStoreService>(
        options.chargeSessions ? *options.chargeSessions : BatteryChargeSessionStore::shared());
    // The alert controllers live for the whole process: the engine only borrows them.
    services.chargeLimit = std::shared_ptr<ChargeLimitService>(
        options.chargeLimit ? options.chargeLimit : &ChargeLimitController::shared(), [](ChargeLimitService*) {});
    // The empty deleter applies to a controller from the options too: the caller keeps ownership
    // and must keep it alive as long as the services are used.
    services.diskAlerts = std::shared_ptr<DiskAlertService>(
        options.diskAlerts ? options.diskAlerts : &DiskAlertController::shared(), [](DiskAlertService*) {});
    return services;
}

} // namespace quorvel
