#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// What identifies the battery of a phone or tablet across readings: its raw
// product type ("iPhone17,1"), system build and storage tier.
struct BatteryDeviceFingerprint {
    QString productType;
    std::optional<QString> buildVersion;
    std::optional<int> storageTierGB;

    bool operator==(const BatteryDeviceFingerprint&) const = default;
};

} // namespace quorvel
