/*
 * Gives each audited permission a raw text, a translatable name and a symbol name. The first two
 * sit in the EnumTraits table, while icon() keeps its own switch, so a new permission has to be
 * added to the enum, the table and the switch.
 */
#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>

namespace quorvel {

// The audited privacy permissions, in the order screens list them.
enum class PermissionService { camera, microphone, screenRecording, location, accessibility, fullDiskAccess };

template <>
struct EnumTraits<PermissionService> {
    // The size is written out by hand: a seventh row does not compile until the 6 is raised.
    static constexpr std::array<EnumCase<PermissionService>, 6> cases{{
        {PermissionService::camera, "camera", QT_TRANSLATE_NOOP("Quorvel", "Camera")},
        {PermissionService::microphone, "microphone", QT_TRANSLATE_NOOP("Quorvel", "Microphone")},
        {PermissionService::screenRecording, "screenRecording", QT_TRANSLATE_NOOP("Quorvel", "Screen Recording")},
        {PermissionService::location, "location", QT_TRANSLATE_NOOP("Quorvel", "Location")},
        {PermissionService::accessibility, "accessibility", QT_TRANSLATE_NOOP("Quorvel", "Accessibility")},
        {PermissionService::fullDiskAccess, "fullDiskAccess", QT_TRANSLATE_NOOP("Quorvel", "Full Disk Access")},
    }};
};

// Localized name, looked up anew on every call.
inline QString label(PermissionService service) { return displayName(service); }

// Symbol name of the permission.
inline QString icon(PermissionService service)
{
    // There is no default label, so compilers that warn about unhandled enum values can point out
    // a forgotten permission.
    switch (service) {
    case PermissionService::camera:
        return QStringLiteral("camera.fill");
    case PermissionService::microphone:
        return QStringLiteral("mic.fill");
    case PermissionService::screenRecording:
        return QStringLiteral("rectangle.inset.filled.and.person.filled");
    case PermissionService::location:
        return QStringLiteral("location.fill");
    case PermissionService::accessibility:
        return QStringLiteral("accessibility");
    case PermissionService::fullDiskAccess:
        return QStringLiteral("internaldrive.fill");
    }
    // Reached only by a value outside the named ones, such as a cast integer.
    return {};
}

} // namespace quorvel
