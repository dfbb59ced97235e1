#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

namespace quorvel {

// How long a manual keep-awake session lasts. The stored string is also the
// case's id and the English key of its title.
enum class KeepAwakeDuration { fifteenMinutes, thirtyMinutes, oneHour, twoHours, fourHours, eightHours, indefinite };

template <>
struct EnumTraits<KeepAwakeDuration> {
    static constexpr std::array<EnumCase<KeepAwakeDuration>, 7> cases{{
        {KeepAwakeDuration::fifteenMinutes, "15 Minutes", QT_TRANSLATE_NOOP("Quorvel", "15 Minutes")},
        {KeepAwakeDuration::thirtyMinutes, "30 Minutes", QT_TRANSLATE_NOOP("Quorvel", "30 Minutes")},
        {KeepAwakeDuration::oneHour, "1 Hour", QT_TRANSLATE_NOOP("Quorvel", "1 Hour")},
        {KeepAwakeDuration::twoHours, "2 Hours", QT_TRANSLATE_NOOP("Quorvel", "2 Hours")},
        {KeepAwakeDuration::fourHours, "4 Hours", QT_TRANSLATE_NOOP("Quorvel", "4 Hours")},
        {KeepAwakeDuration::eightHours, "8 Hours", QT_TRANSLATE_NOOP("Quorvel", "8 Hours")},
        {KeepAwakeDuration::indefinite, "Indefinite", QT_TRANSLATE_NOOP("Quorvel", "Indefinite")},
    }};
};

inline QString id(KeepAwakeDuration duration) { return rawValue(duration); }
// "15m" ... "8h", "∞", in the current language.
QString shortLabel(KeepAwakeDuration duration);
// Seconds; absent for `indefinite`.
std::optional<double> timeInterval(KeepAwakeDuration duration);

inline size_t qHash(KeepAwakeDuration duration, size_t seed = 0) noexcept { return ::qHash(rawValue(duration), seed); }

} // namespace quorvel
