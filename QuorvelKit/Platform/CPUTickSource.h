#pragma once

#include "QuorvelKit/Platform/CPUTicks.h"

#include <optional>

namespace quorvel {

// Reads the cumulative processor counters.
class CPUTickSource {
public:
    virtual ~CPUTickSource() = default;
    // Absent when the machine-wide counters cannot be read.
    virtual std::optional<CPUTickReading> read() = 0;
};

} // namespace quorvel
