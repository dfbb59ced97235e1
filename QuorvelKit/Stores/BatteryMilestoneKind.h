#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QtGlobal>

#include <array>

namespace quorvel {

// A notable battery level one of the user's devices reached.
enum class BatteryMilestoneKind {
    targetReached, // the charge level reached the user's charge target
    fullyCharged,  // charging finished at 100 %
    lowBattery,    // the level dropped to the low threshold
    criticallyLow, // the level dropped to the critical level
};

template <>
struct EnumTraits<BatteryMilestoneKind> {
    static constexpr std::array<EnumCase<BatteryMilestoneKind>, 4> cases{{
        {BatteryMilestoneKind::targetReached, "targetReached"},
        {BatteryMilestoneKind::fullyCharged, "fullyCharged"},
        {BatteryMilestoneKind::lowBattery, "lowBattery"},
        {BatteryMilestoneKind::criticallyLow, "criticallyLow"},
    }};
};

inline size_t qHash(BatteryMilestoneKind kind, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(kind), seed);
}

} // namespace quorvel
