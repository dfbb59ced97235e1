#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QtGlobal>
#include <optional>

namespace quorvel {

// Full-scale ceiling of the network card's rate gauge. `automatic` is stored
// as "auto" (a reserved word in C++).
enum class ThresholdSetting { automatic, ceiling5Mbps, ceiling10Mbps, ceiling50Mbps, ceiling100Mbps, ceiling500Mbps };

template <>
struct EnumTraits<ThresholdSetting> {
    static constexpr std::array<EnumCase<ThresholdSetting>, 6> cases{{
        {ThresholdSetting::automatic, "auto", QT_TRANSLATE_NOOP("Quorvel", "Auto")},
        {ThresholdSetting::ceiling5Mbps, "ceiling5Mbps", QT_TRANSLATE_NOOP("Quorvel", "5 Mbps")},
        {ThresholdSetting::ceiling10Mbps, "ceiling10Mbps", QT_TRANSLATE_NOOP("Quorvel", "10 Mbps")},
        {ThresholdSetting::ceiling50Mbps, "ceiling50Mbps", QT_TRANSLATE_NOOP("Quorvel", "50 Mbps")},
        {ThresholdSetting::ceiling100Mbps, "ceiling100Mbps", QT_TRANSLATE_NOOP("Quorvel", "100 Mbps")},
        {ThresholdSetting::ceiling500Mbps, "ceiling500Mbps", QT_TRANSLATE_NOOP("Quorvel", "500 Mbps")},
    }};
};

// Rate in bytes per second at the top of the scale (megabits x 1,000,000 / 8);
// absent for `automatic`, which scales to the data.
std::optional<double> bytesPerSecondCeiling(ThresholdSetting setting);

} // namespace quorvel
