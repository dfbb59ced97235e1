#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QtGlobal>

#include <array>

namespace quorvel {

class Settings;

// How often this computer publishes its summary for the user's other devices.
// Stored (and compared) as its number of seconds.
enum class CrossDeviceSyncInterval { fiveMinutes, fifteenMinutes, thirtyMinutes, oneHour, threeHours, sixHours };

template <>
struct EnumTraits<CrossDeviceSyncInterval> {
    static constexpr std::array<IntEnumCase<CrossDeviceSyncInterval>, 6> cases{{
        {CrossDeviceSyncInterval::fiveMinutes, 300, QT_TRANSLATE_NOOP("Quorvel", "5 min")},
        {CrossDeviceSyncInterval::fifteenMinutes, 900, QT_TRANSLATE_NOOP("Quorvel", "15 min")},
        {CrossDeviceSyncInterval::thirtyMinutes, 1800, QT_TRANSLATE_NOOP("Quorvel", "30 min")},
        {CrossDeviceSyncInterval::oneHour, 3600, QT_TRANSLATE_NOOP("Quorvel", "1 hour")},
        {CrossDeviceSyncInterval::threeHours, 10800, QT_TRANSLATE_NOOP("Quorvel", "3 hours")},
        {CrossDeviceSyncInterval::sixHours, 21600, QT_TRANSLATE_NOOP("Quorvel", "6 hours")},
    }};
};

inline double seconds(CrossDeviceSyncInterval interval) { return static_cast<double>(rawValue(interval)); }

// The user's choice of interval in the settings ("crossDeviceSyncIntervalSeconds",
// the chosen number of seconds). Nothing is cached: every read asks the settings.
namespace CrossDeviceSyncPreference {

inline constexpr const char* intervalKey = "crossDeviceSyncIntervalSeconds";

// The stored number as an interval; nothing stored, or any number that is not
// one of the six, reads as one hour.
CrossDeviceSyncInterval interval(const Settings& settings);
void setInterval(Settings& settings, CrossDeviceSyncInterval interval);

} // namespace CrossDeviceSyncPreference
} // namespace quorvel
