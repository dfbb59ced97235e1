#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QSet>
#include <QString>

#include <optional>

namespace quorvel {

// The access the first-run wizard explains, in the order it lists them.
// Linux has no per-program grant for most of them: what counts is whether
// the facility can be used by this user in this session. The last two are
// never reported.
enum class OnboardingPermission { fullDisk, location, cameraAndMic, accessibility, notifications, photos };

template <>
struct EnumTraits<OnboardingPermission> {
    static constexpr std::array<EnumCase<OnboardingPermission>, 6> cases{{
        {OnboardingPermission::fullDisk, "fullDisk"},
        {OnboardingPermission::location, "location"},
        {OnboardingPermission::cameraAndMic, "cameraAndMic"},
        {OnboardingPermission::accessibility, "accessibility"},
        {OnboardingPermission::notifications, "notifications"},
        {OnboardingPermission::photos, "photos"},
    }};
};

inline size_t qHash(OnboardingPermission permission, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(permission), seed);
}

// What one look at the session found. Each part is absent when it could not
// be told (its source did not answer in time).
struct PermissionFacts {
    // A video capture node under /dev, and whether this user may open it (the
    // "video" group, or the access list the login session puts on it).
    enum class Camera { noDevice, noAccess, accessible };
    // The sound server and its inputs (monitors of outputs do not count).
    enum class Microphone { noSoundServer, noInput, input };
    // Moving other programs' windows and taking global keys: an X11 session
    // whose window manager follows EWMH with the two requests window snapping
    // needs, else not possible from here.
    enum class WindowControl { x11WithEwmh, x11WithoutEwmh, wayland, noWindowSystem };

    std::optional<Camera> camera;
    std::optional<Microphone> microphone;
    std::optional<WindowControl> windowControl;

    bool operator==(const PermissionFacts&) const = default;

    // cameraAndMic when the camera may be opened and an input is listed (one
    // alone is not enough); accessibility on an X11 session with an EWMH
    // window manager. Nothing else is ever in the set: Linux needs no
    // permission for the disk or for the Wi-Fi name, and nothing here reads
    // the user's private files to find out.
    QSet<OnboardingPermission> granted() const;

    // "camera=noDevice microphone=input windowControl=x11WithEwmh" ("unknown"
    // for an absent part), for the log.
    QString describe() const;
};

// Looks at the session once. Blocking, bounded by the deadline of each
// source; called off the main thread, by one caller at a time.
class PermissionProbe {
public:
    virtual ~PermissionProbe() = default;
    virtual PermissionFacts probe() = 0;
};

} // namespace quorvel
