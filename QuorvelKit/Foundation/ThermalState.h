#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <array>

namespace quorvel {

// The system's thermal pressure, mildest first. Linux has no system-wide
// signal for it; the thermal provider derives it from the thermal zones.
enum class ThermalState { nominal, fair, serious, critical };

template <>
struct EnumTraits<ThermalState> {
    static constexpr std::array<EnumCase<ThermalState>, 4> cases{{
        {ThermalState::nominal, "nominal"},
        {ThermalState::fair, "fair"},
        {ThermalState::serious, "serious"},
        {ThermalState::critical, "critical"},
    }};
};

} // namespace quorvel
