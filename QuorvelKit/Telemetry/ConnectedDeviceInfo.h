#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// A phone or tablet attached by USB that trusts this computer, as last read.
struct ConnectedDeviceInfo {
    QString id;              // the device's unique id
    QString deviceName;      // "iOS Device" when the device gave none
    QString productType;     // marketing name of the device's product type
    QString productVersion;  // system version, "Unknown" when absent
    std::optional<int> batteryPercentage;
    std::optional<int> cycleCount;
    std::optional<int> designCapacityMah;
    std::optional<int> fullChargeCapacityMah;
    std::optional<double> batteryHealthPercent;

    bool operator==(const ConnectedDeviceInfo&) const = default;
};

} // namespace quorvel
