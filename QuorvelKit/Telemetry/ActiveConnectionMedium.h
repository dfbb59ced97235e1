#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <array>

namespace quorvel {

// How the machine is connected. The stored strings are also the display texts.
enum class ActiveConnectionMedium { wifi, cellular, ethernet, other };

template <>
struct EnumTraits<ActiveConnectionMedium> {
    static constexpr std::array<EnumCase<ActiveConnectionMedium>, 4> cases{{
        {ActiveConnectionMedium::wifi, "Wi-Fi", QT_TRANSLATE_NOOP("Quorvel", "Wi-Fi")},
        {ActiveConnectionMedium::cellular, "Cellular", QT_TRANSLATE_NOOP("Quorvel", "Cellular")},
        {ActiveConnectionMedium::ethernet, "Ethernet", QT_TRANSLATE_NOOP("Quorvel", "Ethernet")},
        {ActiveConnectionMedium::other, "Network", QT_TRANSLATE_NOOP("Quorvel", "Network")},
    }};
};

} // namespace quorvel
