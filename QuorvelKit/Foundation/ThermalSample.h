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
    // False when no sensor could judge the state (no thermal zone with a
    // temperature and trip points): the state is then the nominal default,
    // not a reading, and no screen or finding claims the machine is cool.
    bool isStateReported = true;

    bool operator==(const ThermalSample&) const = default;

    // The processor's temperature or the state was measured: something can be
    // said about the machine's heat.
    bool hasReading() const { return isStateReported || cpuTemperature.has_value(); }

    // Both processor and graphics temperatures are present; screens show the
    // thermal state otherwise.
    bool isMeasured() const { return cpuTemperature.has_value() && gpuTemperature.has_value(); }
};

} // namespace quorvel
