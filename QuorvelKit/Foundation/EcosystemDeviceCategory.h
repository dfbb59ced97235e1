#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>
#include <QtGlobal>

namespace quorvel {

// Group of the devices screen. The stored values are the English titles
// themselves (so "Peripherals" for accessories, "Devices" for computers and
// phones); the case names are never accepted in their place.
enum class EcosystemDeviceCategory { all, audio, accessories, computerAndMobile };

template <>
struct EnumTraits<EcosystemDeviceCategory> {
    static constexpr std::array<EnumCase<EcosystemDeviceCategory>, 4> cases{{
        {EcosystemDeviceCategory::all, "All Devices", QT_TRANSLATE_NOOP("Quorvel", "All Devices")},
        {EcosystemDeviceCategory::audio, "Audio", QT_TRANSLATE_NOOP("Quorvel", "Audio")},
        {EcosystemDeviceCategory::accessories, "Peripherals", QT_TRANSLATE_NOOP("Quorvel", "Peripherals")},
        {EcosystemDeviceCategory::computerAndMobile, "Devices", QT_TRANSLATE_NOOP("Quorvel", "Devices")},
    }};
};

// The stored value looked up anew in the kit catalogue on every call.
inline QString localizedTitle(EcosystemDeviceCategory category) { return displayName(category); }

} // namespace quorvel
