#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/NetworkSample.h"

#include <QtGlobal>
#include <utility>

namespace quorvel {

// Which interfaces the network card counts.
enum class InterfaceFilter { all, wifi, cellular };

template <>
struct EnumTraits<InterfaceFilter> {
    static constexpr std::array<EnumCase<InterfaceFilter>, 3> cases{{
        {InterfaceFilter::all, "all", QT_TRANSLATE_NOOP("Quorvel", "All")},
        // Every interface that is not cellular, so wired links too.
        {InterfaceFilter::wifi, "wifi", QT_TRANSLATE_NOOP("Quorvel", "Wi-Fi and wired")},
        {InterfaceFilter::cellular, "cellular", QT_TRANSLATE_NOOP("Quorvel", "Cellular")},
    }};
};

// The (download, upload) rates of a sample counted over the interfaces of the
// filter, in bytes per second.
std::pair<double, double> rate(const NetworkSample& sample, InterfaceFilter filter);

} // namespace quorvel
