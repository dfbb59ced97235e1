/*
 * Turns the gauge's ceiling choice into bytes per second, with no value meaning no fixed ceiling.
 */
#include "QuorvelKit/Foundation/ThresholdSetting.h"

namespace quorvel {

namespace {
// Megabits are decimal here: 5 gives 5,000,000 bits, or 625,000 bytes per second.
constexpr double bytesPerSecondForMegabits(double megabits) { return megabits * 1'000'000.0 / 8.0; }
} // namespace

std::optional<double> bytesPerSecondCeiling(ThresholdSetting setting)
{
    switch (setting) {
    case ThresholdSetting::automatic: return std::nullopt;
    case ThresholdSetting::ceiling5Mbps: return bytesPerSecondForMegabits(5);
    case ThresholdSetting::ceiling10Mbps: return bytesPerSecondForMegabits(10);
    case ThresholdSetting::ceiling50Mbps: return bytesPerSecondForMegabits(50);
    case ThresholdSetting::ceiling100Mbps: return bytesPerSecondForMegabits(100);
    case ThresholdSetting::ceiling500Mbps: return bytesPerSecondForMegabits(500);
    }
    // Reached only by a value outside the enumerators, which is then treated like `automatic`.
    return std::nullopt;
}

} // namespace quorvel
