#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/AccessoryBatterySource.h"
#include "QuorvelKit/Platform/BluetoothDeviceSource.h"
#include "QuorvelKit/Telemetry/BluetoothHIDBattery.h"

#include <QList>

namespace quorvel {

// Battery levels of keyboards, mice, trackpads and other input accessories,
// and of other connected Bluetooth devices such as headsets. Levels outside
// 0...100 are ignored. Each read blocks for at most its source's deadline and
// never fails: a missing service or adapter gives an empty list.
class BluetoothBatteryProvider {
public:
    BluetoothBatteryProvider(AccessoryBatterySource& accessories, BluetoothDeviceSource& devices);

    QList<BluetoothHIDBattery> readAll() const;
    QList<BluetoothHIDBattery> readAudioDevices() const;

    // An input accessory's record: named after its model ("Bluetooth Device"
    // without one), identified by its address, else by that name; absent for a
    // level outside 0...100.
    static std::optional<BluetoothHIDBattery> inputDevice(const AccessoryBattery& battery, Date now);
    // Connected, paired devices other than earphones said "airpod"/"beats" and
    // other than input devices (which readAll reports), with a level in 1...100.
    static QList<BluetoothHIDBattery> audioDevices(const QList<BluetoothDevice>& devices, Date now);

private:
    AccessoryBatterySource& m_accessories;
    BluetoothDeviceSource& m_devices;
};

} // namespace quorvel
