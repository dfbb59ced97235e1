/*
 * Joins two sources behind one interface: device and accessory questions go to the manager, the
 * snapshot comes from the file source. No copy is kept here, so each getter asks its source at the
 * moment of the call, and both referenced objects must outlive this one.
 */
#include "QuorvelKit/Sync/SyncManagerDeviceListSource.h"

#include "QuorvelKit/Sync/CrossDeviceSyncManager.h"

namespace quorvel {

SyncManagerDeviceListSource::SyncManagerDeviceListSource(CrossDeviceSyncManager& manager, DeviceListSource& file,
                                                         QObject* parent)
    : DeviceListSource(parent), m_manager(manager), m_file(file)
{
    connect(&m_manager, &CrossDeviceSyncManager::ecosystemDevicesChanged, this, &DeviceListSource::devicesChanged);
    connect(&m_manager, &CrossDeviceSyncManager::cachedBluetoothDevicesChanged, this,
            &DeviceListSource::devicesChanged);
    // Signal to signal: listeners get one devicesChanged() whichever source moved, so they must
    // re-read all they use.
    connect(&m_file, &DeviceListSource::devicesChanged, this, &DeviceListSource::devicesChanged);
}

QList<EcosystemDeviceItem> SyncManagerDeviceListSource::allEcosystemDevices() const
{
    return m_manager.allEcosystemDevices();
}

bool SyncManagerDeviceListSource::hasCachedBluetoothDevices() const
{
    return !m_manager.cachedBluetoothDevices().isEmpty();
}

std::optional<SharedDevicesSnapshot::Payload> SyncManagerDeviceListSource::sharedDevicesSnapshot() const
{
    return m_file.sharedDevicesSnapshot();
}

} // namespace quorvel
