#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QtGlobal>

namespace quorvel {

// How often a card takes a new figure. The stored value is a whole number of
// seconds; followApp (-1) takes every figure the application receives.
enum class RefreshInterval { off, oneSecond, threeSeconds, tenSeconds, oneMinute, fiveMinutes, oneHour, followApp };

template <>
struct EnumTraits<RefreshInterval> {
    static constexpr std::array<IntEnumCase<RefreshInterval>, 8> cases{{
        {RefreshInterval::off, 0, QT_TRANSLATE_NOOP("Quorvel", "Off")},
        {RefreshInterval::oneSecond, 1, QT_TRANSLATE_NOOP("Quorvel", "1s")},
        {RefreshInterval::threeSeconds, 3, QT_TRANSLATE_NOOP("Quorvel", "3s")},
        {RefreshInterval::tenSeconds, 10, QT_TRANSLATE_NOOP("Quorvel", "10s")},
        {RefreshInterval::oneMinute, 60, QT_TRANSLATE_NOOP("Quorvel", "1m")},
        {RefreshInterval::fiveMinutes, 300, QT_TRANSLATE_NOOP("Quorvel", "5m")},
        {RefreshInterval::oneHour, 3600, QT_TRANSLATE_NOOP("Quorvel", "1h")},
        {RefreshInterval::followApp, -1, QT_TRANSLATE_NOOP("Quorvel", "Auto")},
    }};
};

} // namespace quorvel
