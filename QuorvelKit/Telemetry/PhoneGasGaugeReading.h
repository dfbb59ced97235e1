#pragma once

#include <QVariantMap>

#include <optional>

namespace quorvel {

// The battery part of a phone's I/O registry as its diagnostics relay returns it.
struct PhoneGasGaugeReading {
    std::optional<int> cycleCount;
    std::optional<int> designCapacityMah;
    std::optional<int> fullChargeCapacityMah;
    std::optional<double> healthPercent;

    bool operator==(const PhoneGasGaugeReading&) const = default;

    // Each key is looked up in the registry entry, then in its "BatteryData"
    // dictionary. Cycle counts 0...9999, capacities of at least 201 mAh and a
    // maximum-capacity percentage of 1...100 count; the health is else computed
    // from the capacities (at most 100). None when cycle count, full-charge
    // capacity and health are all absent.
    static std::optional<PhoneGasGaugeReading> parse(const QVariantMap& ioRegistry);
};

} // namespace quorvel
