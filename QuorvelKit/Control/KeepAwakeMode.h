#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QHashFunctions>
#include <QString>

#include <array>

namespace quorvel {

// What a keep-awake session holds awake: the display and the system, or the
// system only (the screen may still blank and lock).
enum class KeepAwakeMode { displayAndSystem, systemOnly };

template <>
struct EnumTraits<KeepAwakeMode> {
    static constexpr std::array<EnumCase<KeepAwakeMode>, 2> cases{{
        {KeepAwakeMode::displayAndSystem, "displayAndSystem", QT_TRANSLATE_NOOP("Quorvel", "Display & System")},
        {KeepAwakeMode::systemOnly, "systemOnly", QT_TRANSLATE_NOOP("Quorvel", "System Only (Allow Screen Sleep)")},
    }};
};

inline QString id(KeepAwakeMode mode) { return rawValue(mode); }
// The title: "Display & System", "System Only (Allow Screen Sleep)".
inline QString title(KeepAwakeMode mode) { return displayName(mode); }
// "Display + System", "System Only", in the current language.
QString shortTitle(KeepAwakeMode mode);
// Whether the hold also keeps the screen from blanking.
inline bool preventsDisplaySleep(KeepAwakeMode mode) { return mode == KeepAwakeMode::displayAndSystem; }

inline size_t qHash(KeepAwakeMode mode, size_t seed = 0) noexcept { return ::qHash(rawValue(mode), seed); }

} // namespace quorvel
