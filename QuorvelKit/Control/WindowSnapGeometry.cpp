/*
 * Cuts an area into halves, quarters and thirds by plain arithmetic, with no rounding, and mirrors
 * rectangles between upward and downward y.
 */
#include "QuorvelKit/Control/WindowSnapGeometry.h"

namespace quorvel {

QRectF WindowSnapGeometry::frame(SnapZone zone, const QRectF& area)
{
    // Returned before normalizing, so a negative width or height survives for this zone alone.
    if (zone == SnapZone::maximize)
        return area;
    const QRectF a = area.normalized();
    const double x = a.x();
    const double y = a.y();
    const double w = a.width();
    const double h = a.height();
    const double hw = w * 0.5;
    const double hh = 0.5 * h;
    // The last third is the remainder, not a third copy of t: a width of 100 gives 33.33, 33.33
    // and 100 - 66.67, which ends at the far edge despite rounding.
    const double t = w / 3;
    switch (zone) {
    case SnapZone::leftHalf:
        return {x, y, hw, h};
    case SnapZone::rightHalf:
        return {x + hw, y, w - hw, h};
    case SnapZone::topHalf:
        // With y growing upwards the top piece starts at the middle: an area from 0 to 900 gives
        // 450 to 900.
        return {x, y + hh, w, h - hh};
    case SnapZone::bottomHalf:
        return {x, y, w, hh};
    case SnapZone::topLeftQuarter:
        return {x, y + hh, hw, h - hh};
    case SnapZone::topRightQuarter:
        return {x + hw, y + hh, w - hw, h - hh};
    case SnapZone::bottomLeftQuarter:
        return {x, y, hw, hh};
    case SnapZone::bottomRightQuarter:
        return {x + hw, y, w - hw, hh};
    case SnapZone::leftThird:
        return {x, y, t, h};
    case SnapZone::centerThird:
        return {x + t, y, t, h};
    case SnapZone::rightThird:
        return {x + 2 * t, y, w - 2 * t, h};
    case SnapZone::maximize:
        break;
    }
    return area;
}

QRectF WindowSnapGeometry::flipped(const QRectF& rect, double primaryScreenHeight)
{
    const QRectF n = rect.normalized();
    // The height is subtracted because the origin corner changes from one horizontal edge to the
    // other: y 100, height 200 on a screen of 1000 gives 700, and 700 gives 100 again.
    return {rect.x(), primaryScreenHeight - rect.y() - n.height(), n.width(), n.height()};
}

} // namespace quorvel
