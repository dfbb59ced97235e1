#pragma once

#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"
#include "QuorvelKit/Foundation/SharedDevicesSnapshotPayload.h"

#include <QList>
#include <QObject>

#include <optional>

namespace quorvel {

// Where the device battery views get the user's devices when they are given
// none: the merged device list, whether any Bluetooth accessory is cached, and
// the devices file as last read. The application backs it with the sync
// manager; the widget program with the devices file alone (it never builds a
// sync manager). Lives on the main thread; answers are cached, never read from
// disk while a view paints.
class DeviceListSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // This computer first, then the other devices and the cached accessories.
    virtual QList<EcosystemDeviceItem> allEcosystemDevices() const = 0;
    virtual bool hasCachedBluetoothDevices() const = 0;
    // The devices file as last read; none when it is missing or does not decode.
    virtual std::optional<SharedDevicesSnapshot::Payload> sharedDevicesSnapshot() const = 0;

signals:
    // Any of the three answers may read differently.
    void devicesChanged();
};

} // namespace quorvel
