#pragma once

#include <optional>

namespace quorvel {

// Reads the processor's temperature. Called from the telemetry executor.
class ProcessorTemperatureSource {
public:
    virtual ~ProcessorTemperatureSource() = default;
    // Degrees Celsius; absent when the machine has no processor sensor.
    virtual std::optional<double> processorCelsius() = 0;
};

} // namespace quorvel
