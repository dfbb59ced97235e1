#pragma once

#include "Quorvel/Settings/PreferencesPermissions.h"

#include <QDBusConnection>

#include <functional>
#include <optional>

namespace quorvel {

// What the Privacy tab's permission rows are read from. On X11 nothing is
// asked of the user: "Accessibility" holds when a standard window manager
// runs (it moves windows and lets us grab keys), and the screen can always be
// read. On Wayland global shortcuts and window placement are the
// compositor's, and the screen is the desktop portal's to hand out: it is
// granted while the portal's remembered choice (its restore token) is kept.
struct SessionFacts {
    bool wayland = false;
    // Why the window manager cannot place windows, none when it can (X11).
    std::function<std::optional<QString>()> windowManagerProblem;
    // Whether a desktop portal offers screen casting (Wayland).
    std::function<bool()> hasScreenCastPortal;
    // Whether the portal's restore token is kept (Wayland).
    bool hasRestoreToken = false;
};

// Blocking (it may ask the X server and the session bus): run it away from the main thread.
PermissionStates probeSessionPermissions(const SessionFacts& facts);

} // namespace quorvel
