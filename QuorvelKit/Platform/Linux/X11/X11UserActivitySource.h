#pragma once

#include "QuorvelKit/Platform/UserActivitySource.h"

#include <QByteArray>
#include <QProcessEnvironment>

#include <optional>

struct xcb_connection_t;

namespace quorvel {

// Idle time and activity through the X server: the screen saver extension's
// time since the last input, a screen saver reset, and a pointer motion of
// zero distance through XTest, which the server counts as input. Connects on
// first use and again after the connection broke. A Wayland session gives
// clients neither its idle time nor input injection: there, and without an X
// server, everything answers "unavailable".
class X11UserActivitySource final : public UserActivitySource {
public:
    // `display`: the X display to use ($DISPLAY); empty when there is none.
    // `waylandSession`: the desktop runs on Wayland (X clients there see only
    // other X clients' input).
    X11UserActivitySource(QByteArray display, bool waylandSession);
    ~X11UserActivitySource() override;
    X11UserActivitySource(const X11UserActivitySource&) = delete;
    X11UserActivitySource& operator=(const X11UserActivitySource&) = delete;

    // From XDG_SESSION_TYPE, else WAYLAND_DISPLAY.
    static bool isWaylandSession(const QProcessEnvironment& environment);

    std::optional<double> idleSeconds() override;
    bool declareUserActivity() override;
    bool postZeroDistancePointerMove() override;

private:
    bool connectIfNeeded();
    void disconnect();

    QByteArray m_display;
    bool m_wayland;
    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    bool m_hasScreenSaver = false;
    bool m_hasXTest = false;
};

} // namespace quorvel
