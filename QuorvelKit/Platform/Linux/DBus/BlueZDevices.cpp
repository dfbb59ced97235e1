/*
 * Builds the list of Bluetooth devices with blocking calls to BlueZ: one call fetches the object
 * tree, which serves only to find the paths and interfaces, and proxies then read each device's
 * values. The calls run one after another, so their waits add up with the number of devices.
 */
#include "QuorvelKit/Platform/Linux/DBus/BlueZDevices.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "dbus/BlueZBatteryProxy.h"
#include "dbus/BlueZDeviceProxy.h"
#include "dbus/ObjectManagerProxy.h"

namespace quorvel {

namespace {

const QString blueZService = QStringLiteral("org.bluez");
const QString blueZDeviceInterface = QStringLiteral("org.bluez.Device1");
const QString blueZBatteryInterface = QStringLiteral("org.bluez.Battery1");

} // namespace

BlueZDevices::BlueZDevices(LinuxDBusClient& dbus, int timeoutMs)
    : m_system(dbus.connection(DBusBus::system)), m_timeoutMs(timeoutMs)
{
}

// BlueZ lists its objects; each device's properties are read from the device
// itself, each read bounded by the timeout. One that cannot be read reads as
// empty or false.
QList<BluetoothDevice> BlueZDevices::devices()
{
    registerDBusManagedObjectsType();
    ObjectManagerProxy manager(blueZService, QStringLiteral("/"), m_system);
    manager.setTimeout(m_timeoutMs);
    QDBusPendingReply<DBusManagedObjects> objects = manager.GetManagedObjects();
    objects.waitForFinished();
    // A caller cannot tell this failure from a BlueZ that knows no devices; both give an empty
    // list.
    if (objects.isError())
        return {};
    const DBusManagedObjects tree = objects.value();
    QList<BluetoothDevice> devices;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        // The tree also holds adapters and other objects, which have no Device1 interface.
        if (!it.value().contains(blueZDeviceInterface))
            continue;
        BlueZDeviceProxy device(blueZService, it.key().path(), m_system);
        device.setTimeout(m_timeoutMs);
        BluetoothDevice entry;
        entry.address = device.address();
        entry.name = device.alias();
        if (entry.name.isEmpty())
            entry.name = device.name();
        entry.icon = device.icon();
        entry.paired = device.paired();
        entry.connected = device.connected();
        if (it.value().contains(blueZBatteryInterface)) {
            BlueZBatteryProxy battery(blueZService, it.key().path(), m_system);
            battery.setTimeout(m_timeoutMs);
            const uchar level = battery.percentage();
            // The percentage alone cannot show a failed read, so the error decides. The proxy is
            // new for each device, so an earlier device's error cannot drop this level; on failure
            // the field stays unset.
            if (!battery.lastError().isValid())
                entry.batteryPercentage = level;
        }
        devices.append(entry);
    }
    return devices;
}

} // namespace quorvel
