#pragma once

#include <QString>

namespace quorvel {

// Which of Qt's window-system platforms the application runs on, worked out
// from the session before the application object exists.
//
// On a Wayland session that also offers an X server (XWayland, DISPLAY set)
// the program runs on X11: only there can it place its popover beside the
// tray icon and read the pointer outside its own windows. A platform the user
// chose (QT_QPA_PLATFORM) is always kept. Whether Qt can reach the platform is
// checked afterwards (WindowSystemProbe).
struct QtPlatformChoice {
    // The QT_QPA_PLATFORM to set; empty: leave it as it is.
    QString platformToSet;

    static QtPlatformChoice forSession(const QString& chosenPlatform, const QString& sessionType,
                                       const QString& display);
    // The same for this process's environment.
    static QtPlatformChoice forThisSession();
};

} // namespace quorvel
