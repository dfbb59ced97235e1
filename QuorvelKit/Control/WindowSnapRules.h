#pragma once

#include "QuorvelKit/Control/SnapZone.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <optional>

namespace quorvel {

// Where a drag snaps a window, in the window system's own coordinates (origin
// at the top-left corner of the desktop, y growing downwards): the zone a
// pointer position asks for near the edges of a monitor's work area, that
// zone's frame, and which monitor a point or a window belongs to. Pure, any
// thread.
class WindowSnapRules {
public:
    WindowSnapRules() = delete;

    // Width of the band along each edge of a work area.
    static constexpr double edgeThreshold = 24;

    // The zone `point` asks for on a monitor whose work area is `area`. A band
    // includes its inner edge (a point exactly 24 inside counts) and has no
    // outer limit, so a point over a panel still counts as near that edge.
    // Corners come first; the top edge maximizes and the bottom one takes the
    // bottom half; the middle asks for none.
    static std::optional<SnapZone> zoneAt(QPointF point, const QRectF& area);

    // The zone's frame inside `area`, split as WindowSnapGeometry splits it
    // (the right and bottom pieces take the odd pixel), in whole pixels.
    static QRect frame(SnapZone zone, const QRect& area);

    // The first monitor, in list order, whose frame holds `point`; none off every monitor.
    static std::optional<qsizetype> monitorAt(QPoint point, const QList<QRect>& monitors);
    // The first monitor, in list order, whose frame meets `window`: a window
    // across two monitors belongs to the earlier one. None when it meets none.
    static std::optional<qsizetype> monitorOf(const QRect& window, const QList<QRect>& monitors);
};

// At most one evaluation of a drag per interval, measured on a monotonic
// clock in seconds. An event that comes too soon is dropped, but the throttle
// then says when the next evaluation is due, so the position the pointer
// stopped at is still looked at once the interval has passed.
class SnapEvaluationThrottle {
public:
    static constexpr double intervalSeconds = 1.0 / 30;

    // True when an evaluation may run at `now` (and counts it as run).
    bool admit(double now);
    // When the next evaluation may run, after an event was dropped; none when
    // nothing is waiting.
    std::optional<double> pendingDue() const { return m_pendingDue; }
    // Forgets the waiting evaluation (the drag ended).
    void reset() { m_pendingDue.reset(); }

private:
    std::optional<double> m_last;
    std::optional<double> m_pendingDue;
};

} // namespace quorvel
