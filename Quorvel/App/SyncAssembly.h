#pragma once

#include "Quorvel/App/KitGraph.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertKind.h"
#include "QuorvelKit/Stores/BatteryMilestoneService.h"
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"

#include <QPointer>

#include <memory>

namespace quorvel {

class BatteryMilestonePushBridge;
class BatteryMilestoneRelay;
class BatteryMilestoneTransport;
class ControlAssembly;
class CrossDeviceSyncManager;
class DeviceListSource;
class EcosystemSecurityAlertRelay;
class LanAssembly;
class LogindScreenLocker;
class PowerSupplyChangeWatch;
class PrivacyAssembly;
class SyncStatus;

// The telemetry passes' battery readings, handed to the milestone relay once
// launch has made it (and never after it is gone).
class RelayedMilestoneReadings final : public BatteryMilestoneService {
public:
    QPointer<BatteryMilestoneRelay> relay;

    void recordLocalState(int percentage, bool isCharging, std::optional<int> chargeTarget,
                          std::optional<int> lowThreshold, Date now) override;
};

// The application's cross-device part, made in the launch sequence: the
// battery milestone and security-alert relays over the shared stores with
// their push bridge, then the sync manager (this computer's summary in the
// sync folder, the other machines', the device list and the targets file)
// with the remote commands it runs and the LAN channel it starts, and the
// device battery card's lists over it. The manager reads the relays'
// entries: it goes first, they after it. Whether sync works (the status the
// settings and the devices screen show) is made with the part, over the
// account and both stores of the sync folder.
class SyncAssembly {
public:
    SyncAssembly(const KitGraph& kit, const ControlAssembly& control, const PrivacyAssembly& privacy,
                 LanAssembly& lan);
    ~SyncAssembly();
    SyncAssembly(const SyncAssembly&) = delete;
    SyncAssembly& operator=(const SyncAssembly&) = delete;

    // Makes the push bridge and the milestone and security-alert relays, and activates the bridge.
    void makeRelays();
    // Makes the LAN channel and the sync manager, publishes every telemetry
    // store's summary through the gate from now on and starts the manager.
    // After makeRelays(), the control engines and keep-awake.
    void makeSyncManager();
    // Publishes one of this computer's security alerts to the user's other
    // machines; nothing before the relays are made.
    void publishSecurityAlert(EcosystemSecurityAlertKind kind, const QString& title, const QString& detail, Date now);

    // Whether sync works, for the program's life.
    SyncStatus& status() const { return *m_status; }
    // Empty before makeRelays().
    BatteryMilestoneRelay* milestoneRelay() const { return m_milestoneRelay.get(); }
    BatteryMilestonePushBridge* pushBridge() const { return m_pushBridge.get(); }
    // Empty before makeSyncManager().
    CrossDeviceSyncManager* syncManager() const { return m_syncManager.get(); }
    DeviceListSource* deviceList() const { return m_deviceList.get(); }

private:
    RemoteCommandExecutor::Engines remoteCommandEngines();
    // Logs (category "quorvel.app.sync", debug) what the manager takes in.
    void logSyncTraffic();

    const KitGraph& m_kit;
    const ControlAssembly& m_control;
    const PrivacyAssembly& m_privacy;
    LanAssembly& m_lan;
    std::unique_ptr<SyncStatus> m_status;

    std::unique_ptr<BatteryMilestoneTransport> m_relayTransport;
    std::unique_ptr<BatteryMilestonePushBridge> m_pushBridge;
    std::unique_ptr<BatteryMilestoneRelay> m_milestoneRelay;
    std::unique_ptr<EcosystemSecurityAlertRelay> m_securityAlerts;
    std::unique_ptr<PowerSupplyChangeWatch> m_powerSupplies;
    // Locks the session when a remote command asks for it.
    std::unique_ptr<LogindScreenLocker> m_screenLocker;
    std::unique_ptr<CrossDeviceSyncManager> m_syncManager;
    // The device battery card's lists: the devices file, and the manager's
    // lists over it; they go before the manager.
    std::unique_ptr<DeviceListSource> m_devicesFile;
    std::unique_ptr<DeviceListSource> m_deviceList;
};

} // namespace quorvel
