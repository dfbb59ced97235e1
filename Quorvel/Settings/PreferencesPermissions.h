#pragma once

#include <QString>

namespace quorvel {

// What the session allows one feature group, as the Privacy tab shows it.
struct PermissionState {
    enum class Kind {
        checking,   // the probe has not answered yet
        granted,    // works in this session
        notGranted, // could work once the user allows it (or sets the session up)
        unavailable, // cannot work in this session
        unknown,    // the probe did not answer in time
    };
    Kind kind = Kind::checking;
    // Why, for notGranted and unavailable; shown under the row's title.
    QString detail;

    bool operator==(const PermissionState&) const = default;
};

// The two the desktop features depend on: "Accessibility" (window snapping,
// global shortcuts, the keyboard lock: an X11 session with a standard window
// manager) and "Screen Recording" (free on X11; on Wayland the desktop
// portal's remembered grant).
struct PermissionStates {
    PermissionState accessibility;
    PermissionState screenRecording;

    bool operator==(const PermissionStates&) const = default;
};

} // namespace quorvel
