#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QtGlobal>

namespace quorvel {

// Which interfaces the network card counts.
enum class InterfaceFilter { all, wifi, cellular };

template <>
struct EnumTraits<InterfaceFilter> {
    static constexpr std::array<EnumCase<InterfaceFilter>, 3> cases{{
        {InterfaceFilter::all, "all", QT_TRANSLATE_NOOP("Quorvel", "All")},
        {InterfaceFilter::wifi, "wifi", QT_TRANSLATE_NOOP("Quorvel", "Wi-Fi")},
        {InterfaceFilter::cellular, "cellular", QT_TRANSLATE_NOOP("Quorvel", "Cellular")},
    }};
};

} // namespace quorvel
