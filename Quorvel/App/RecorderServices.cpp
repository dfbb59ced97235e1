/*
 * Fills the pass recorder's set of services from objects the kit graph already holds. The battery
 * history and network usage services get factories that build their stores later, so what those
 * factories capture must still be valid when they run. The other services wrap or point at what
 * the graph has made by the time of the call.
 */
#include "Quorvel/App/RecorderServices.h"

#include "Quorvel/App/KitGraph.h"
#include "Quorvel/App/SyncAssembly.h"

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

namespace quorvel {

PassRecorder::Services appRecorderServices(const KitGraph& kit)
{
    PassRecorder::Services services;
    services.batteryMilestones = kit.milestoneReadings;
    const QString historyPath = kit.container->fileURL(QString::fromLatin1(BatteryHistoryStore::databaseFileName));
    // The databases are opened on first use, on whichever thread needs them.
    services.batteryHistory = std::make_shared<BatteryHistoryStoreService>(
        [historyPath, cloud = kit.cloud.get(), machine = kit.machine] {
            // Path and machine are the factory's own copies, but the cloud is a plain pointer that
            // keeps nothing alive.
            BatteryHistoryStore::Options options;
            options.databasePath = historyPath;
            options.cloud = cloud;
            options.machine = machine;
            return std::make_unique<BatteryHistoryStore>(std::move(options));
        });
    const QString usagePath = kit.container->fileURL(QString::fromLatin1(NetworkUsageStore::fileName));
    services.networkUsage = std::make_shared<NetworkUsageStoreService>(
        [usagePath, identity = NetworkUsageStore::identityOf(kit.machine), &kit] {
            NetworkUsageStore::Dependencies dependencies;
            dependencies.identity = [identity] { return identity; };
            // Asked anew at each call, so a change of network is seen, while the identity above
            // stays as worked out at assembly. The captured reference needs the graph to stay in
            // place as long as the store can ask.
            dependencies.currentNetworkName = [&kit] { return currentNetworkName(kit); };
            return std::make_unique<NetworkUsageStore>(usagePath, std::move(dependencies));
        });
    // This and the next two services dereference the graph's pointers at once, so those must be
    // set before the call.
    services.networkSessions = std::make_shared<NetworkSessionStoreService>(*kit.networkSessions);
    services.deviceCache = std::make_shared<DeviceCacheStoreService>(*kit.deviceCache, kit.systemInfo);
    services.chargeSessions = std::make_shared<ChargeSessionStoreService>(*kit.chargeSessions);
    // The graph owns the checks; the recorder only borrows them.
    services.chargeLimit = std::shared_ptr<ChargeLimitService>(kit.chargeLimit.get(), [](ChargeLimitService*) {});
    // The empty deleter makes this a loan: the default one would delete the graph's object when
    // the last copy goes.
    services.diskAlerts = std::shared_ptr<DiskAlertService>(kit.diskAlerts.get(), [](DiskAlertService*) {});
    services.widgets = kit.widgets;
    return services;
}

} // namespace quorvel
