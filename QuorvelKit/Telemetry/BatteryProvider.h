#pragma once

#include "QuorvelKit/Platform/BatterySource.h"
#include "QuorvelKit/Telemetry/BatteryReading.h"

#include <memory>
#include <optional>

namespace quorvel {

// The machine's internal battery. Every read takes one power-supply reading
// and works out both the sample and the diagnostics from it. A machine
// without a battery yields nothing.
class BatteryProvider {
public:
    explicit BatteryProvider(std::shared_ptr<BatterySource> source);

    std::optional<BatteryReading> read() const;

    // Absent without a charge level (the gauge's percent, else charge now over
    // a positive full charge).
    static std::optional<BatterySample> sampleFrom(const PowerSupplyReading& reading);
    // Absent without a positive design capacity or a cycle count.
    static std::optional<BatteryDiagnostics> diagnosticsFrom(const PowerSupplyReading& reading);

private:
    std::shared_ptr<BatterySource> m_source;
};

} // namespace quorvel
