#pragma once

#include "QuorvelKit/Foundation/EcosystemSecurityAlertKind.h"
#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>

namespace quorvel {

// The two devices the camera and microphone guard watches, stored as their raw text.
enum class GuardedDevice { camera, microphone };

template <>
struct EnumTraits<GuardedDevice> {
    static constexpr std::array<EnumCase<GuardedDevice>, 2> cases{{
        {GuardedDevice::camera, "camera", QT_TRANSLATE_NOOP("Quorvel", "Camera")},
        {GuardedDevice::microphone, "microphone", QT_TRANSLATE_NOOP("Quorvel", "Microphone")},
    }};
};

// Localized name, looked up anew on every call.
inline QString label(GuardedDevice device) { return displayName(device); }

// Symbol name of the device.
inline QString icon(GuardedDevice device)
{
    return device == GuardedDevice::camera ? QStringLiteral("camera.fill") : QStringLiteral("mic.fill");
}

// The kind of security alert an activation of the device raises.
constexpr EcosystemSecurityAlertKind securityAlertKind(GuardedDevice device)
{
    return device == GuardedDevice::camera ? EcosystemSecurityAlertKind::cameraAccess
                                           : EcosystemSecurityAlertKind::microphoneAccess;
}

} // namespace quorvel
