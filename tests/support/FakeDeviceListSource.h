#pragma once

#include "QuorvelKit/Platform/DeviceListSource.h"

namespace quorvel::test {

// A device list source whose answers the test sets; counts how often the
// devices file's payload is asked for.
class FakeDeviceListSource final : public DeviceListSource {
public:
    QList<EcosystemDeviceItem> devices;
    bool bluetoothCached = false;
    std::optional<SharedDevicesSnapshot::Payload> payload;
    mutable int payloadReads = 0;

    QList<EcosystemDeviceItem> allEcosystemDevices() const override { return devices; }
    bool hasCachedBluetoothDevices() const override { return bluetoothCached; }
    std::optional<SharedDevicesSnapshot::Payload> sharedDevicesSnapshot() const override
    {
        ++payloadReads;
        return payload;
    }
    void change() { emit devicesChanged(); }
};

} // namespace quorvel::test
