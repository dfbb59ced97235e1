/*
 * Turns the facts about a session into the two permission states, along one path for Wayland and
 * one for X11. The callbacks in the facts run inside this call, on the caller's thread, and only
 * those of the session's own path are used.
 */
#include "Quorvel/Settings/SessionPermissionProbe.h"

#include "QuorvelKit/Foundation/KitLocalization.h"


namespace quorvel {

PermissionStates probeSessionPermissions(const SessionFacts& facts)
{
    PermissionStates states;
    if (facts.wayland) {
        states.accessibility = {
            PermissionState::Kind::unavailable,
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable on Wayland (window snapping and global shortcuts are off)."))};
        // An unset callback counts as no portal. The portal comes before the token, so a kept
        // token without a portal gives unavailable, not granted.
        if (!facts.hasScreenCastPortal || !facts.hasScreenCastPortal())
            states.screenRecording = {PermissionState::Kind::unavailable,
                                      kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable (no screen-sharing portal)."))};
        else if (facts.hasRestoreToken)
            states.screenRecording = {PermissionState::Kind::granted, {}};
        else
            states.screenRecording = {
                PermissionState::Kind::notGranted,
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The desktop asks once which screen Quorvel may record."))};
        return states;
    }
    // An unset callback counts as no problem.
    const std::optional<QString> problem = facts.windowManagerProblem ? facts.windowManagerProblem() : std::nullopt;
    if (problem)
        states.accessibility = {PermissionState::Kind::notGranted, *problem};
    else
        states.accessibility = {PermissionState::Kind::granted, {}};
    // X11 lets every client of the display read the screen.
    states.screenRecording = {PermissionState::Kind::granted, {}};
    return states;
}

} // namespace quorvel
