#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/BluetoothDeviceSource.h"
#include "QuorvelKit/Telemetry/AirPodsBattery.h"
#include "QuorvelKit/Telemetry/SystemProfilerBluetoothReader.h"

#include <QList>

namespace quorvel {

// Earphones whose name says "airpod" or "beats", with their battery levels.
// Merges the paired devices' live levels with the Bluetooth report (both from
// one read of the devices), reports each pair once. Blocks the caller for at
// most the source's deadline; never fails: no Bluetooth service gives an empty list.
class AirPodsBatteryProvider {
public:
    explicit AirPodsBatteryProvider(BluetoothDeviceSource& devices) : m_devices(devices) {}

    QList<AirPodsBattery> readAll() const;

    // The merge over given sources: `paired` are the paired devices in list
    // order (their live level is their reported battery level, counted from 1 to
    // 100), `report` the Bluetooth report; every record gets `now`.
    static QList<AirPodsBattery> merge(const QList<BluetoothDevice>& paired,
                                       const SystemProfilerBluetoothReader::Mapping& report, Date now);

    // The lower-cased name says "airpod" or "beats": earphones this provider
    // reports, which the other Bluetooth readers leave to it.
    static bool isEarphoneName(const QString& name);

    // Trimmed, lower-cased names are equal, or one contains the other and both
    // say "airpod", or both say "beats".
    static bool namesMatch(const QString& a, const QString& b);

private:
    BluetoothDeviceSource& m_devices;
};

} // namespace quorvel
