#pragma once

#include "QuorvelKit/Platform/ContinuousClock.h"

#include <ctime>

namespace quorvel {

// CLOCK_BOOTTIME: monotonic, and counting on while the computer is suspended.
class BootTimeClock final : public ContinuousClock {
public:
    double nowSeconds() const override
    {
        timespec ts{};
        clock_gettime(CLOCK_BOOTTIME, &ts);
        return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
    }
};

} // namespace quorvel
