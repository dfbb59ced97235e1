#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel::WindowSystemProbe {

// Makes sure, before the application object exists, that Qt can reach one of
// the window systems it is going to try. When it can reach none, Qt ends the
// program (abort) with advice to reinstall it; the programs say what is wrong
// instead.

// The facts of the session Qt picks its window system from.
struct Session {
    QString chosenPlatform; // QT_QPA_PLATFORM: one platform or a list tried in order ("xcb;wayland")
    QString sessionType;    // XDG_SESSION_TYPE
    QString display;        // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY

    static Session ofThisProcess();
};

// Why a window system cannot be used; nothing when it answered.
using Probe = std::function<std::optional<QString>()>;
struct Probes {
    Probe x11;     // the X server DISPLAY names
    Probe wayland; // the Wayland compositor
};

// The platforms Qt tries for the session, in order: the chosen ones (without
// their options), else the Wayland compositor where the session names one and
// then the X server.
QStringList platformsTried(const Session& session);

// Why none of the platforms Qt tries can be reached; nothing when one may be.
// Only X11 and Wayland are judged: any other platform (offscreen, vnc, ...)
// counts as reachable. The X11 probe is asked only when DISPLAY names a
// server, each probe only when Qt would get to its platform.
std::optional<QString> problem(const Session& session, const Probes& probes);

// The same for this process's environment: the X server has `x11DeadlineMs`
// to answer, the Wayland compositor is asked by connecting to its socket.
std::optional<QString> problemHere(int x11DeadlineMs);

// Why no Wayland compositor takes connections on the socket `waylandDisplay`
// names ("wayland-0" when empty; a relative name lies in `runtimeFolder`).
std::optional<QString> waylandProblem(const QString& waylandDisplay, const QString& runtimeFolder);

} // namespace quorvel::WindowSystemProbe
