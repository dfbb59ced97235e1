/*
 * Reduces the device list to paired entries with an address and a valid battery level, keyed by
 * normalized address while each entry keeps the address as written.
 */
#include "QuorvelKit/Telemetry/SystemProfilerBluetoothReader.h"

namespace quorvel {

SystemProfilerBluetoothReader::Mapping SystemProfilerBluetoothReader::readAll() const
{
    return mapping(m_devices.devices());
}

SystemProfilerBluetoothReader::Mapping SystemProfilerBluetoothReader::mapping(const QList<BluetoothDevice>& devices)
{
    Mapping result;
    for (const BluetoothDevice& device : devices) {
        if (device.address.isEmpty() || !device.paired)
            continue;
        if (!device.batteryPercentage || *device.batteryPercentage < 0 || *device.batteryPercentage > 100)
            continue;
        DeviceBattery entry;
        entry.address = device.address;
        entry.name = device.name;
        entry.single = device.batteryPercentage;
        entry.isConnected = device.connected;
        const QString key = normalizeAddress(device.address);
        const auto existing = result.constFind(key);
        // Listings that differ only in case or separator share a key. If aa-bb is connected at 80
        // and a later AA:BB is not connected at 60, the entry with 80 stays; in the reverse order
        // the connected one replaces the other.
        if (existing != result.cend() && existing->isConnected && !entry.isConnected)
            continue;
        result.insert(key, entry);
    }
    return result;
}

QString SystemProfilerBluetoothReader::normalizeAddress(const QString& address)
{
    QString normalized = address;
    normalized.replace(QLatin1Char('-'), QLatin1Char(':'));
    return normalized.toUpper();
}

} // namespace quorvel
