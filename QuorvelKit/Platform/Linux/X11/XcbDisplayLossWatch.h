#pragma once

#include <functional>

class QGuiApplication;

namespace quorvel {

// Turns the loss of the X server (the session ending at logout, a server that
// crashed) into the program's orderly end, as a termination signal does.
//
// Left alone, Qt's X11 platform ends the process with status 1 wherever it
// first meets the broken connection, and no shutdown step runs: when it is to
// handle X events over xcb, or when Xlib, which it drives beside xcb, fails to
// write. While a watch lives:
// - Qt handles X events in a GLib source of its own on the main loop. Its
//   dispatch is wrapped: once the server has hung up or the connection broke,
//   the event loop quits (status 0) instead of Qt being handed the events,
//   then and whenever events are processed afterwards. This is the usual way
//   out: the program's steps after the event loop run as after any quit.
// - Qt's reader thread can meet the end with no event left to hand over, and
//   Qt's source is then never dispatched: a watch on the connection's socket
//   quits the event loop the same way when the server hangs up.
// - Xlib may still meet the loss first, when the server goes while Qt is
//   handling its last events. Qt cannot be returned to from there, so
//   `finishHere` runs the program's shutdown steps in place and the process
//   ends right after with status 0.
//
// Does nothing where the application does not run on X11 or Qt's source is
// not found (its events do not run through GLib: QT_NO_GLIB); Qt's own
// handling then stays. One watch at a time, made on the main thread right
// before the application enters its event loop.
class XcbDisplayLossWatch {
public:
    XcbDisplayLossWatch(QGuiApplication& app, std::function<void()> finishHere);
    // From here a loss met by Xlib ends the process without `finishHere`; the
    // wrapped dispatch stays (it only ever quits the event loop).
    ~XcbDisplayLossWatch();
    XcbDisplayLossWatch(const XcbDisplayLossWatch&) = delete;
    XcbDisplayLossWatch& operator=(const XcbDisplayLossWatch&) = delete;
};

} // namespace quorvel
