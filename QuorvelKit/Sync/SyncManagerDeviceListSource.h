#pragma once

#include "QuorvelKit/Platform/DeviceListSource.h"

namespace quorvel {

class CrossDeviceSyncManager;

// The application's device list source: the sync manager's merged list and
// accessory cache, and the devices file the manager writes, held by `file`
// (read when it changes). Follows the manager's and the file's changes.
class SyncManagerDeviceListSource final : public DeviceListSource {
public:
    SyncManagerDeviceListSource(CrossDeviceSyncManager& manager, DeviceListSource& file, QObject* parent = nullptr);

    QList<EcosystemDeviceItem> allEcosystemDevices() const override;
    bool hasCachedBluetoothDevices() const override;
    std::optional<SharedDevicesSnapshot::Payload> sharedDevicesSnapshot() const override;

private:
    CrossDeviceSyncManager& m_manager;
    DeviceListSource& m_file;
};

} // namespace quorvel
