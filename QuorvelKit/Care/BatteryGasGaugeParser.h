#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace quorvel {

struct PowerSupplyReading;

// Turns a battery's property dictionary (the figures of its gas gauge, with
// optional "BatteryData" and "GasGauge" sub-dictionaries) into diagnostics:
// the full-charge capacity is checked against the design capacity, a reported
// maximum-capacity percentage stands in when they disagree, and the gauge's
// raw units (centi-degrees, millivolts, milliamperes) become °C, V and A.
// Stateless; callable from any thread.
class BatteryGasGaugeParser {
public:
    // Capacities below this many mAh are no figure at all.
    static constexpr qint64 minimumCapacity = 200;
    static constexpr qint64 maximumCycleCount = 10000;

    // Absent when the dictionary holds no usable capacity, cycle count or
    // percentage. `fallbackDesignCapacity` (mAh) stands in for a missing
    // design capacity.
    static std::optional<BatteryDiagnostics> parse(const QVariantMap& properties,
                                                   std::optional<qint64> fallbackDesignCapacity = std::nullopt);

    // The property dictionary of a power-supply reading in the gauge's units
    // (mAh, centi-degrees, mV, mA, W), each figure only when the battery
    // reports it; what this machine's battery hands the parser.
    static QVariantMap properties(const PowerSupplyReading& reading);

    // The first whole number under one of `keys`, looked up key by key in the
    // dictionary, then its battery data, then its gas gauge; a real number is
    // cut toward zero (one that is not finite or does not fit 64 bits counts
    // as absent).
    static std::optional<qint64> firstIntegerValue(const QStringList& keys, const QVariantMap& properties,
                                                   const QVariantMap& batteryData, const QVariantMap& gasGauge);
};

} // namespace quorvel
