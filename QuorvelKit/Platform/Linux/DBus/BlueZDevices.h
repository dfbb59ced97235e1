#pragma once

#include "QuorvelKit/Platform/BluetoothDeviceSource.h"

#include <QDBusConnection>

namespace quorvel {

class LinuxDBusClient;

// The devices of BlueZ's object tree (org.bluez.Device1 with its
// org.bluez.Battery1 level when the device reports one), in object-path order.
// Each read blocks for at most `timeoutMs`: never call on the main thread.
class BlueZDevices final : public BluetoothDeviceSource {
public:
    static constexpr int defaultTimeoutMs = 1000;

    explicit BlueZDevices(LinuxDBusClient& dbus, int timeoutMs = defaultTimeoutMs);

    QList<BluetoothDevice> devices() override;

private:
    QDBusConnection m_system;
    int m_timeoutMs;
};

} // namespace quorvel
