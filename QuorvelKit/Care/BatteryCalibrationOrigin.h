#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <array>

namespace quorvel {

// Where a stored battery calibration came from; the raw value is what is stored.
enum class BatteryCalibrationOrigin { manual, analytics, system };

template <>
struct EnumTraits<BatteryCalibrationOrigin> {
    static constexpr std::array<EnumCase<BatteryCalibrationOrigin>, 3> cases{{
        {BatteryCalibrationOrigin::manual, "manual"},
        {BatteryCalibrationOrigin::analytics, "analytics"},
        {BatteryCalibrationOrigin::system, "system"},
    }};
};

// Values read from the battery itself or from its analytics, not typed in by the user.
constexpr bool isSystemVerified(BatteryCalibrationOrigin origin)
{
    return origin != BatteryCalibrationOrigin::manual;
}

} // namespace quorvel
