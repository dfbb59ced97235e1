#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"

#include <optional>

namespace quorvel {

// The battery's live figures and, when the battery reports them, its health figures.
struct BatteryReading {
    BatterySample sample;
    std::optional<BatteryDiagnostics> diagnostics;

    bool operator==(const BatteryReading&) const = default;
};

} // namespace quorvel
