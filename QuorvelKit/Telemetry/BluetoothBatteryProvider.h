#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/Linux/BlueZDevice.h"
#include "QuorvelKit/Telemetry/BluetoothHIDBattery.h"

#include <QList>
#include <QString>

namespace quorvel {

// Battery levels of keyboards, mice, trackpads and other input accessories
// (from UPower, else the kernel's hid-*-battery power supplies), and of other
// connected Bluetooth devices such as headsets (from BlueZ). Levels outside
// 0...100 are ignored. Each reader blocks for at most its timeout overall and
// never fails: a missing service or adapter gives an empty list at once.
class BluetoothBatteryProvider {
public:
    static constexpr int defaultTimeoutMs = 1000;

    // `sysRoot` is "/" on the live machine, a fixture tree in tests.
    BluetoothBatteryProvider(DBusClient& dbus, QString sysRoot, int timeoutMs = defaultTimeoutMs);

    QList<BluetoothHIDBattery> readAll() const;
    QList<BluetoothHIDBattery> readAudioDevices() const;

    // Connected, paired devices other than earphones said "airpod"/"beats" and
    // other than input devices (which readAll reports), with a level in 1...100.
    static QList<BluetoothHIDBattery> audioDevices(const QList<BlueZDevice>& devices, Date now);

private:
    std::optional<QList<BluetoothHIDBattery>> readUPower() const;
    QList<BluetoothHIDBattery> readPowerSupplies() const;

    DBusClient& m_dbus;
    QString m_sysRoot;
    int m_timeoutMs;
};

} // namespace quorvel
