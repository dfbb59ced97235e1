#pragma once

#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"
#include "QuorvelKit/Sync/CrossDeviceSyncInterval.h"
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"
#include "QuorvelKit/Sync/SyncState.h"

#include <QList>
#include <QObject>

namespace quorvel {

class CrossDeviceSyncManager;
class Settings;
class SyncStatus;

// What the devices tab reads of cross-device sync: the merged device list,
// the other devices' summaries, a re-read of the synced summaries, the
// sync interval the user chose and whether sync works. Main thread.
class DevicesTabSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // This computer first, then the synced devices and the cached accessories.
    virtual QList<EcosystemDeviceItem> allEcosystemDevices() const = 0;
    virtual QList<RemoteDeviceInfo> remoteDevices() const = 0;
    // Reads the synced summaries again (synchronous).
    virtual void loadFromKVS() = 0;
    virtual CrossDeviceSyncInterval syncInterval() const = 0;
    virtual SyncState syncState() const = 0;

signals:
    // Any of the answers may read differently.
    void changed();
};

// The application's source: the sync manager, the settings and sync's status.
class SyncManagerDevicesTabSource final : public DevicesTabSource {
    Q_OBJECT
public:
    SyncManagerDevicesTabSource(CrossDeviceSyncManager& manager, const Settings& settings, const SyncStatus& status,
                                QObject* parent = nullptr);

    QList<EcosystemDeviceItem> allEcosystemDevices() const override;
    QList<RemoteDeviceInfo> remoteDevices() const override;
    void loadFromKVS() override;
    CrossDeviceSyncInterval syncInterval() const override;
    SyncState syncState() const override;

private:
    CrossDeviceSyncManager& m_manager;
    const Settings& m_settings;
    const SyncStatus& m_status;
};

} // namespace quorvel
