#pragma once

#include "QuorvelKit/Control/SnapZone.h"

#include <QHash>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace quorvel {

class WindowPlacement;
struct MonitorArea;
struct PlacedWindow;

// What a snap did. A snap that cannot work here at all (another session
// type, the module switched off) carries the words to tell the user; one that
// found no window to move carries none.
struct WindowSnapResult {
    bool moved = false;
    std::optional<QString> notice;

    bool operator==(const WindowSnapResult&) const = default;
};

// Moves and sizes other programs' windows into the snap zones of a monitor's
// work area, through the window manager. A maximized or full-screen window is
// first taken out of that state, and placed once the manager says it is out
// (or after a deadline). This program's own windows, the desktop's background
// and panels are never moved; nothing is moved while the module is switched
// off. Serves the drag monitor and the window-snapping shortcuts. Main thread.
class WindowSnapEngine : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        WindowPlacement* placement = nullptr;
        // The module switch ("Window Snapping").
        std::function<bool()> isEnabled;
        // Windows that name this process are this program's own.
        qint64 ownPid = 0;
    };

    // How long a window may take to leave its maximized state, and how often it is looked at meanwhile.
    static constexpr int restoreDeadlineMs = 2000;
    static constexpr int restorePollMs = 15;

    explicit WindowSnapEngine(Dependencies dependencies, QObject* parent = nullptr);
    ~WindowSnapEngine() override;

    // The instance the program's assembly installed.
    static WindowSnapEngine& shared();

    // The focused window into `zone` of the monitor its frame meets first
    // (in the monitors' order), else of the first monitor.
    WindowSnapResult snapFocusedWindow(SnapZone zone);
    // `window` into `zone` of `monitor`: what a drag released over a preview asks for.
    WindowSnapResult snapWindow(quint32 window, SnapZone zone, const MonitorArea& monitor);

    // Whether a window may be moved at all: another program's, not the
    // desktop's background or a panel.
    bool isSnappable(const PlacedWindow& window) const;
    // Why nothing can be snapped now, in words for the user; none when snapping works.
    std::optional<QString> notice();

signals:
    // The window was asked to take `frame` (desktop pixels).
    void placed(quint32 window, quorvel::SnapZone zone, QRect frame);

private:
    struct Pending {
        SnapZone zone;
        QRect frame;
        qint64 deadlineMs = 0;
    };

    WindowSnapResult snap(const PlacedWindow& window, SnapZone zone, const MonitorArea& monitor);
    void place(quint32 window, SnapZone zone, const QRect& frame);
    void pollRestored();

    Dependencies m_deps;
    // Windows waiting to leave their maximized state, with where they go then.
    QHash<quint32, Pending> m_pending;
    QTimer m_restorePoll;
};

} // namespace quorvel
