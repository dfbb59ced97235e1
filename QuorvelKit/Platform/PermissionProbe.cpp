/*
 * Turns the facts of one probe into the set of usable permissions and into a line for the log.
 * Both methods only read the three optional parts; they differ in how an absent part shows:
 * granted() treats it like a refusal, while describe() keeps it apart as "unknown".
 */
#include "QuorvelKit/Platform/PermissionProbe.h"

namespace quorvel {

QSet<OnboardingPermission> PermissionFacts::granted() const
{
    QSet<OnboardingPermission> set;
    // An empty optional compares unequal to every value, so no has_value() test is needed: an
    // accessible camera with an absent microphone adds nothing.
    if (camera == Camera::accessible && microphone == Microphone::input)
        set.insert(OnboardingPermission::cameraAndMic);
    if (windowControl == WindowControl::x11WithEwmh)
        set.insert(OnboardingPermission::accessibility);
    return set;
}

QString PermissionFacts::describe() const
{
    const auto cameraText = [this]() -> QString {
        // Tested before the switch, because dereferencing an empty optional is undefined
        // behaviour.
        if (!camera)
            return QStringLiteral("unknown");
        switch (*camera) {
        case Camera::noDevice: return QStringLiteral("noDevice");
        case Camera::noAccess: return QStringLiteral("noAccess");
        case Camera::accessible: return QStringLiteral("accessible");
        }
        // Reached only for a value outside the enumerators. With no default label, compilers can
        // warn when a new enumerator is left out of the switch.
        return {};
    };
    const auto microphoneText = [this]() -> QString {
        if (!microphone)
            return QStringLiteral("unknown");
        switch (*microphone) {
        case Microphone::noSoundServer: return QStringLiteral("noSoundServer");
        case Microphone::noInput: return QStringLiteral("noInput");
        case Microphone::input: return QStringLiteral("input");
        }
        return {};
    };
    const auto windowText = [this]() -> QString {
        if (!windowControl)
            return QStringLiteral("unknown");
        switch (*windowControl) {
        case WindowControl::x11WithEwmh: return QStringLiteral("x11WithEwmh");
        case WindowControl::x11WithoutEwmh: return QStringLiteral("x11WithoutEwmh");
        case WindowControl::wayland: return QStringLiteral("wayland");
        case WindowControl::noWindowSystem: return QStringLiteral("noWindowSystem");
        }
        return {};
    };
    // The three texts go in through one arg() call, which fills the places in a single pass and
    // never rescans inserted text.
    return QStringLiteral("camera=%1 microphone=%2 windowControl=%3").arg(cameraText(), microphoneText(), windowText());
}

} // namespace quorvel
