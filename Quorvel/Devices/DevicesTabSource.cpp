/*
 * Adapts the sync manager, the settings and the sync status to the one interface the devices tab
 * reads. It caches nothing: each getter asks the underlying object again, and every relevant
 * change is forwarded as the single signal changed(), after which the tab reads what it needs.
 */
#include "Quorvel/Devices/DevicesTabSource.h"

#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/CrossDeviceSyncManager.h"
#include "QuorvelKit/Sync/SyncStatus.h"

namespace quorvel {

// Holds references only, so the manager, settings and status must outlive this object.
SyncManagerDevicesTabSource::SyncManagerDevicesTabSource(CrossDeviceSyncManager& manager, const Settings& settings,
                                                         const SyncStatus& status, QObject* parent)
    : DevicesTabSource(parent), m_manager(manager), m_settings(settings), m_status(status)
{
    connect(&m_manager, &CrossDeviceSyncManager::ecosystemDevicesChanged, this, &DevicesTabSource::changed);
    connect(&m_manager, &CrossDeviceSyncManager::remoteDevicesChanged, this, &DevicesTabSource::changed);
    connect(&m_status, &SyncStatus::changed, this, &DevicesTabSource::changed);
    // The interval chosen in the settings is the one the row names at once.
    connect(&m_settings, &Settings::valueChanged, this, [this](const QString& key) {
        // valueChanged reports every setting by key; the filter keeps unrelated settings from
        // refreshing the tab.
        if (key == QLatin1String(CrossDeviceSyncPreference::intervalKey))
            emit changed();
    });
}

SyncState SyncManagerDevicesTabSource::syncState() const
{
    return m_status.state();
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

// Derived from the settings on each call, so it already reflects a new choice when changed()
// arrives.
CrossDeviceSyncInterval SyncManagerDevicesTabSource::syncInterval() const
{
    return CrossDeviceSyncPreference::interval(m_settings);
}

} // namespace quorvel
