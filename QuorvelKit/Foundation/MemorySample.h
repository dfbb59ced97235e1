#pragma once

#include "QuorvelKit/Foundation/MemoryPressure.h"

#include <QtGlobal>

namespace quorvel {

// Physical memory and swap at one instant, sizes in bytes.
struct MemorySample {
    quint64 total = 0;
    quint64 wired = 0;
    quint64 active = 0;
    quint64 inactive = 0;
    quint64 compressed = 0;
    quint64 free = 0;
    quint64 app = 0;
    MemoryPressure pressure = MemoryPressure::normal;
    quint64 swapUsedBytes = 0;

    bool operator==(const MemorySample&) const = default;

    // active + wired + compressed (inactive, free and app take no part),
    // saturating rather than wrapping on absurd inputs.
    quint64 used() const;
    // used / total, 0 when total is 0; not clamped, so it may exceed 1.
    double usedFraction() const;
};

} // namespace quorvel
