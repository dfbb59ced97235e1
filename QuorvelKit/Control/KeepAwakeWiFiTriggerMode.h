#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QHashFunctions>

#include <array>

namespace quorvel {

// When being on Wi-Fi starts keep-awake by itself. The stored string is the
// English title.
enum class KeepAwakeWiFiTriggerMode { off, anyWiFi, specificSSIDs };

template <>
struct EnumTraits<KeepAwakeWiFiTriggerMode> {
    static constexpr std::array<EnumCase<KeepAwakeWiFiTriggerMode>, 3> cases{{
        {KeepAwakeWiFiTriggerMode::off, "Off", QT_TRANSLATE_NOOP("Quorvel", "Off")},
        {KeepAwakeWiFiTriggerMode::anyWiFi, "Any Wi-Fi", QT_TRANSLATE_NOOP("Quorvel", "Any Wi-Fi")},
        {KeepAwakeWiFiTriggerMode::specificSSIDs, "Specific Wi-Fi (Office / Home)",
         QT_TRANSLATE_NOOP("Quorvel", "Specific Wi-Fi (Office / Home)")},
    }};
};

inline size_t qHash(KeepAwakeWiFiTriggerMode mode, size_t seed = 0) noexcept { return ::qHash(rawValue(mode), seed); }

} // namespace quorvel
