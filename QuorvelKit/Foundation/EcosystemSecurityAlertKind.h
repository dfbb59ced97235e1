#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>
#include <QtGlobal>

namespace quorvel {

// What a relayed security alert is about. The title of each case is its
// category title.
enum class EcosystemSecurityAlertKind { cameraAccess, microphoneAccess, vpnDisconnected, highSwapUsage };

template <>
struct EnumTraits<EcosystemSecurityAlertKind> {
    static constexpr std::array<EnumCase<EcosystemSecurityAlertKind>, 4> cases{{
        {EcosystemSecurityAlertKind::cameraAccess, "cameraAccess", QT_TRANSLATE_NOOP("Quorvel", "Camera Guard Alert")},
        {EcosystemSecurityAlertKind::microphoneAccess, "microphoneAccess",
         QT_TRANSLATE_NOOP("Quorvel", "Microphone Guard Alert")},
        {EcosystemSecurityAlertKind::vpnDisconnected, "vpnDisconnected", QT_TRANSLATE_NOOP("Quorvel", "VPN Tunnel Dropped")},
        {EcosystemSecurityAlertKind::highSwapUsage, "highSwapUsage", QT_TRANSLATE_NOOP("Quorvel", "Critical Swap Pressure")},
    }};
};

// Localized category title, looked up anew on every call.
inline QString categoryTitle(EcosystemSecurityAlertKind kind) { return displayName(kind); }

// True for the camera and microphone guard alerts, which are threats rather
// than conditions of the machine.
constexpr bool isSecurityThreat(EcosystemSecurityAlertKind kind)
{
    return kind == EcosystemSecurityAlertKind::cameraAccess || kind == EcosystemSecurityAlertKind::microphoneAccess;
}

} // namespace quorvel
