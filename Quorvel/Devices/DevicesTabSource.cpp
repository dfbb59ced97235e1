#include "Quorvel/Devices/DevicesTabSource.h"

#include "QuorvelKit/Sync/CrossDeviceSyncManager.h"

namespace quorvel {

SyncManagerDevicesTabSource::SyncManagerDevicesTabSource(CrossDeviceSyncManager& manager, const Settings& settings,
                                                         QObject* parent)
    : DevicesTabSource(parent), m_manager(manager), m_settings(settings)
{
    connect(&m_manager, &CrossDeviceSyncManager::ecosystemDevicesChanged, this, &DevicesTabSource::changed);
    connect(&m_manager, &CrossDeviceSyncManager::remoteDevicesChanged, this, &DevicesTabSource::changed);
}

QList<EcosystemDeviceItem> SyncManagerDevicesTabSource::allEcosystemDevices() const
{
    return m_manager.allEcosystemDevices();
}

QList<RemoteDeviceInfo> SyncManagerDevicesTabSource::remoteDevices() const
{
    return m_manager.remoteDevices();
}

void SyncManagerDevicesTabSource::loadFromKVS()
{
    m_manager.loadFromKVS();
}

CrossDeviceSyncInterval SyncManagerDevicesTabSource::syncInterval() const
{
    return CrossDeviceSyncPreference::interval(m_settings);
}

} // namespace quorvel
