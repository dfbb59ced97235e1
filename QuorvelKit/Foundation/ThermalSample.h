#pragma once

#include "QuorvelKit/Foundation/ThermalState.h"

#include <optional>

namespace quorvel {

// Temperatures in °C (each absent when not measured) and the thermal state.
struct ThermalSample {
    std::optional<double> cpuTemperature;
    std::optional<double> gpuTemperature;
    std::optional<double> batteryTemperature;
    ThermalState thermalState = ThermalState::nominal;

    bool operator==(const ThermalSample&) const = default;

    // Both processor and graphics temperatures are present; screens show the
    // thermal state otherwise.
    bool isMeasured() const { return cpuTemperature.has_value() && gpuTemperature.has_value(); }
};

} // namespace quorvel
