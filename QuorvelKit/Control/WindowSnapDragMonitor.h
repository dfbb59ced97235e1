#pragma once

#include "QuorvelKit/Control/SnapZone.h"
#include "QuorvelKit/Control/WindowSnapRules.h"
#include "QuorvelKit/Platform/WindowPlacement.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class GlobalPointerWatch;
class SnapZonePreview;
class WindowSnapEngine;

// Snapping by drag: while the user drags another program's window by its
// title bar, a preview shows the zone it would fill once the pointer comes
// within 24 pixels of an edge or a corner of a monitor's work area; releasing
// the button there snaps the window into that zone of that monitor.
//
// The window is the one under the pointer when the button goes down (the
// window manager gives it the focus in its own time). A drag counts as a move
// only while the window keeps the size it had then: a drag that resizes it
// (from any edge) never previews and never snaps, and neither does one inside
// a window that does not move. A maximized window the manager restores as the
// drag begins keeps its restored size from then on. While the module is switched off a press arms
// nothing. Drags are looked at at most once per 1/30 s; the position the
// pointer rests at is looked at once the interval has passed, and again at
// that pace while it rests in a band and the window manager has not moved
// the window yet (a busy one moves it late). Main thread.
class WindowSnapDragMonitor : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        GlobalPointerWatch* pointer = nullptr;
        WindowPlacement* placement = nullptr;
        WindowSnapEngine* engine = nullptr;
        // Makes the preview, at the first drag; it is kept after.
        std::function<std::unique_ptr<SnapZonePreview>()> makePreview;
        // A monotonic clock in seconds.
        std::function<double()> clock;
        // The module switch ("Window Snapping").
        std::function<bool()> isEnabled;
    };

    explicit WindowSnapDragMonitor(Dependencies dependencies, QObject* parent = nullptr);
    ~WindowSnapDragMonitor() override;

    // Starts watching the pointer; false when it cannot be watched here.
    // Starting twice watches once.
    bool start();
    void stop();
    bool isWatching() const;

    // The zone and monitor the preview shows now; none while it is hidden.
    std::optional<SnapZone> highlightedZone() const;
    std::optional<MonitorArea> highlightedMonitor() const;

    // The handlers of the pointer's signals (also for tests).
    void handlePress();
    void handleDrag();
    void handleRelease();

signals:
    // A press armed a drag of `window`.
    void armed(quint32 window);
    // A press that armed nothing: over `window` (this program's own, the
    // desktop, a dock), or 0 when there is none to drag or the module is off.
    void passed(quint32 window);
    // The drag turned out to resize the window: it will not snap.
    void resizing(quint32 window);
    void previewShown(quorvel::SnapZone zone, QRect frame);
    void previewHidden();
    // The button went up; a snap it made has been asked for already.
    void released();

private:
    struct Highlight {
        SnapZone zone;
        MonitorArea monitor;
    };

    void evaluate();
    void showPreview(SnapZone zone, const MonitorArea& monitor);
    void hidePreview();
    void disarm();

    Dependencies m_deps;
    std::optional<PlacedWindow> m_dragged;
    QList<MonitorArea> m_monitors; // read when the drag began
    std::optional<Highlight> m_highlight;
    std::unique_ptr<SnapZonePreview> m_preview;
    SnapEvaluationThrottle m_throttle;
    // The evaluation an event dropped by the throttle leaves due.
    QTimer m_trailing;
    bool m_connected = false;
};

} // namespace quorvel
