#include "QuorvelKit/Control/WindowSnapRules.h"

#include "QuorvelKit/Control/WindowSnapGeometry.h"

#include <cmath>

namespace quorvel {

std::optional<SnapZone> WindowSnapRules::zoneAt(QPointF point, const QRectF& area)
{
    const QRectF a = area.normalized();
    const bool left = point.x() <= a.left() + edgeThreshold;
    const bool right = point.x() >= a.left() + a.width() - edgeThreshold;
    const bool top = point.y() <= a.top() + edgeThreshold;
    const bool bottom = point.y() >= a.top() + a.height() - edgeThreshold;
    if (left && top)
        return SnapZone::topLeftQuarter;
    if (right && top)
        return SnapZone::topRightQuarter;
    if (left && bottom)
        return SnapZone::bottomLeftQuarter;
    if (right && bottom)
        return SnapZone::bottomRightQuarter;
    if (left)
        return SnapZone::leftHalf;
    if (right)
        return SnapZone::rightHalf;
    if (top)
        return SnapZone::maximize;
    if (bottom)
        return SnapZone::bottomHalf;
    return std::nullopt;
}

QRect WindowSnapRules::frame(SnapZone zone, const QRect& area)
{
    // WindowSnapGeometry works with y growing upwards: the area is mirrored
    // about y = 0, split there and mirrored back. Its splits do not depend on
    // where the area lies, so the mirror line can be any.
    const QRectF upwards = WindowSnapGeometry::flipped(QRectF(area), 0);
    const QRectF piece = WindowSnapGeometry::flipped(WindowSnapGeometry::frame(zone, upwards), 0);
    // Edges rounded on their own, so neighbouring pieces share an edge.
    const int left = static_cast<int>(std::lround(piece.left()));
    const int top = static_cast<int>(std::lround(piece.top()));
    const int right = static_cast<int>(std::lround(piece.left() + piece.width()));
    const int bottom = static_cast<int>(std::lround(piece.top() + piece.height()));
    return QRect(left, top, right - left, bottom - top);
}

std::optional<qsizetype> WindowSnapRules::monitorAt(QPoint point, const QList<QRect>& monitors)
{
    for (qsizetype i = 0; i < monitors.size(); ++i)
        if (monitors[i].contains(point))
            return i;
    return std::nullopt;
}

std::optional<qsizetype> WindowSnapRules::monitorOf(const QRect& window, const QList<QRect>& monitors)
{
    for (qsizetype i = 0; i < monitors.size(); ++i)
        if (monitors[i].intersects(window))
            return i;
    return std::nullopt;
}

bool SnapEvaluationThrottle::admit(double now)
{
    if (m_last && now - *m_last < intervalSeconds) {
        m_pendingDue = *m_last + intervalSeconds;
        return false;
    }
    m_last = now;
    m_pendingDue.reset();
    return true;
}

} // namespace quorvel
