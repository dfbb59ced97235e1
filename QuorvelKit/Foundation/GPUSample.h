#pragma once

namespace quorvel {

// Graphics-processor activity in percent.
struct GPUSample {
    // Clamps to 0...100; a value that is not a number becomes 0.
    explicit GPUSample(double utilization = 0.0);

    double utilization = 0.0;

    bool operator==(const GPUSample&) const = default;
};

} // namespace quorvel
