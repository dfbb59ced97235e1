#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/Linux/BlueZDevice.h"
#include "QuorvelKit/Platform/Linux/SystemProfilerBluetoothReader.h"
#include "QuorvelKit/Telemetry/AirPodsBattery.h"

#include <QList>

namespace quorvel {

class DBusClient;

// Earphones whose name says "airpod" or "beats", with their battery levels.
// Merges the paired devices' live levels with the Bluetooth report (both from
// one BlueZ read on Linux), reports each pair once. Blocks the caller for at
// most the timeout; never fails: no BlueZ gives an empty list at once.
class AirPodsBatteryProvider {
public:
    static constexpr int defaultTimeoutMs = 1000;

    explicit AirPodsBatteryProvider(DBusClient& dbus, int timeoutMs = defaultTimeoutMs);

    QList<AirPodsBattery> readAll() const;

    // The merge over given sources: `paired` are the paired devices in list
    // order (their live level is their BlueZ battery level, counted from 1 to
    // 100), `report` the Bluetooth report; every record gets `now`.
    static QList<AirPodsBattery> merge(const QList<BlueZDevice>& paired,
                                       const SystemProfilerBluetoothReader::Mapping& report, Date now);

    // The lower-cased name says "airpod" or "beats": earphones this provider
    // reports, which the other Bluetooth readers leave to it.
    static bool isEarphoneName(const QString& name);

    // Trimmed, lower-cased names are equal, or one contains the other and both
    // say "airpod", or both say "beats".
    static bool namesMatch(const QString& a, const QString& b);

private:
    DBusClient& m_dbus;
    int m_timeoutMs;
};

} // namespace quorvel
