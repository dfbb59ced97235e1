#pragma once

#include "QuorvelKit/Telemetry/AirPodsBattery.h"
#include "QuorvelKit/Telemetry/BluetoothHIDBattery.h"

#include <QList>

#include <optional>

namespace quorvel {

// One read of both Bluetooth battery lists: the peripherals (keyboards,
// mice, other devices) and the earphones.
struct BluetoothBatteries {
    QList<BluetoothHIDBattery> devices;
    QList<AirPodsBattery> airPodsDevices;

    bool operator==(const BluetoothBatteries&) const = default;

    // The smallest level of every peripheral and every earphone part that
    // reports one; none when nothing does.
    std::optional<int> lowestPercentage() const;
};

} // namespace quorvel
