#pragma once

#include "QuorvelKit/Platform/PowerSupplyReading.h"

#include <optional>

namespace quorvel {

// Reads the machine's internal battery. May block briefly (a bus round trip
// with its deadline): call it from the telemetry executor.
class BatterySource {
public:
    virtual ~BatterySource() = default;
    // Absent when the machine has no battery.
    virtual std::optional<PowerSupplyReading> read() = 0;
};

} // namespace quorvel
