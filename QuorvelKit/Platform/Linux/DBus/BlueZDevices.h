#pragma once

#include "QuorvelKit/Platform/BluetoothDeviceSource.h"
#include "QuorvelKit/Platform/DBusClient.h"

namespace quorvel {

// The devices of BlueZ's object tree (org.bluez.Device1 with its
// org.bluez.Battery1 level when the device reports one), in object-path order.
class BlueZDevices final : public BluetoothDeviceSource {
public:
    static constexpr int defaultTimeoutMs = 1000;

    explicit BlueZDevices(DBusClient& dbus, int timeoutMs = defaultTimeoutMs) : m_dbus(dbus), m_timeoutMs(timeoutMs) {}

    QList<BluetoothDevice> devices() override;

    static QList<BluetoothDevice> fromObjectTree(const DBusObjectTree& tree);

private:
    DBusClient& m_dbus;
    int m_timeoutMs;
};

} // namespace quorvel
