/*
 * Produces accessory battery records from two separate sources: input accessories from one, other
 * connected Bluetooth devices from the other. The audio path leaves out input devices and
 * earphones because other readers report them, which keeps a device from being listed twice. The
 * static functions do the filtering and take the time as an argument, so they work without a live
 * source.
 */
#include "QuorvelKit/Telemetry/BluetoothBatteryProvider.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Telemetry/AirPodsBatteryProvider.h"

#include <cmath>

namespace quorvel {

BluetoothBatteryProvider::BluetoothBatteryProvider(AccessoryBatterySource& accessories, BluetoothDeviceSource& devices)
    : m_accessories(accessories), m_devices(devices)
{
}

std::optional<BluetoothHIDBattery> BluetoothBatteryProvider::inputDevice(const AccessoryBattery& battery, Date now)
{
    // The finite check is needed because NaN compares false with both bounds and would otherwise
    // pass.
    if (!std::isfinite(battery.percent) || battery.percent < 0 || battery.percent > 100)
        return std::nullopt;
    BluetoothHIDBattery record;
    const QString trimmed = battery.model.trimmed();
    record.name = trimmed.isEmpty() ? QStringLiteral("Bluetooth Device") : trimmed;
    record.id = battery.address.isEmpty() ? record.name : battery.address;
    // A level of 0 is kept here, while audioDevices drops it.
    record.percentage = saturatingRound<int>(battery.percent);
    record.lastSeen = now;
    return record;
}

QList<BluetoothHIDBattery> BluetoothBatteryProvider::readAll() const
{
    QList<BluetoothHIDBattery> result;
    for (const AccessoryBattery& battery : m_accessories.inputDeviceBatteries())
        if (const auto record = inputDevice(battery, Date::now()))
            result.append(*record);
    return result;
}

QList<BluetoothHIDBattery> BluetoothBatteryProvider::readAudioDevices() const
{
    return audioDevices(m_devices.devices(), Date::now());
}

QList<BluetoothHIDBattery> BluetoothBatteryProvider::audioDevices(const QList<BluetoothDevice>& devices, Date now)
{
    QList<BluetoothHIDBattery> result;
    for (const BluetoothDevice& device : devices) {
        // Input devices are told apart by the prefix of their icon name, such as "input-keyboard".
        if (!device.paired || !device.connected || device.icon.startsWith(QLatin1String("input-")))
            continue;
        const QString name = device.name.isEmpty() ? QStringLiteral("Bluetooth Audio") : device.name;
        if (AirPodsBatteryProvider::isEarphoneName(name))
            continue;
        if (!device.batteryPercentage || *device.batteryPercentage < 1 || *device.batteryPercentage > 100)
            continue;
        result.append({device.address.isEmpty() ? name : device.address, name, *device.batteryPercentage, now});
    }
    return result;
}

} // namespace quorvel
