#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace quorvel {

// A top-level window of a program as the window manager shows it.
struct PlacedWindow {
    quint32 id = 0;            // the program's own window (not the manager's frame around it)
    std::optional<qint64> pid; // the process that says it owns the window, when it says so
    // What the user sees, in desktop pixels: the manager's title bar and
    // borders included, a toolkit's drawn shadow left out.
    QRect frame;
    bool isMaximized = false;     // maximized in either direction, or full screen
    bool isDesktopOrDock = false; // the desktop's own background or a panel

    bool operator==(const PlacedWindow&) const = default;
};

// A monitor and the part of it windows may fill (without the panels docked on it).
struct MonitorArea {
    QRect frame;
    QRect workArea;

    bool operator==(const MonitorArea&) const = default;
};

// The windows of other programs, read and placed through the window manager.
// Every call answers within a short deadline; a window that went away reads
// as none. Main thread only.
class WindowPlacement {
public:
    virtual ~WindowPlacement() = default;

    // Why windows cannot be placed in this session (a Wayland session, a
    // window manager that does not take such requests), in words for the
    // user; none when they can.
    virtual std::optional<QString> unavailableReason() = 0;
    // The window that has the focus; none when no program's window has it.
    virtual std::optional<PlacedWindow> activeWindow() = 0;
    // The top-most window under `point`.
    virtual std::optional<PlacedWindow> windowAt(QPoint point) = 0;
    virtual std::optional<PlacedWindow> window(quint32 id) = 0;
    // The monitors in the window system's order.
    virtual QList<MonitorArea> monitors() = 0;
    // Asks the window manager to take the window out of its maximized and
    // full-screen states; it does so in its own time.
    virtual void restore(quint32 id) = 0;
    // Asks the window manager to move and size the window so that its frame
    // (as PlacedWindow::frame) becomes `frame`; false when it could not be asked.
    virtual bool place(quint32 id, const QRect& frame) = 0;
    // Whether a compositor draws windows, so a window may be see-through.
    virtual bool hasCompositor() = 0;
};

} // namespace quorvel
