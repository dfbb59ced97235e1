/*
 * Converts raw window property values into margins and panel strips, then does rectangle
 * arithmetic with them. The fromValues() functions clean the numbers first, so the geometry
 * functions work on plain ints. visibleFrame() and clientFor() apply the same margins with
 * opposite signs, and workArea() trims one monitor by the strips that touch it.
 */
#include "QuorvelKit/Platform/Linux/X11/EwmhGeometry.h"

#include <algorithm>

namespace quorvel::ewmh {

namespace {

// Larger than any desktop: what a client writes beyond it is nonsense.
constexpr std::uint32_t largestExtent = 1 << 15;

int valueAt(const QList<std::uint32_t>& values, qsizetype i)
{
    // The limit also keeps the cast within int; 32768 itself is still accepted.
    if (i >= values.size() || values[i] > largestExtent)
        return 0;
    return static_cast<int>(values[i]);
}

// Whether [start, end] (ends included) meets [low, high).
bool rangeMeets(int start, int end, int low, int high)
{
    return end >= start && start < high && end >= low;
}

} // namespace

FrameExtents FrameExtents::fromValues(const QList<std::uint32_t>& values)
{
    return {valueAt(values, 0), valueAt(values, 1), valueAt(values, 2), valueAt(values, 3)};
}

Strut Strut::fromValues(const QList<std::uint32_t>& values, QSize desktop)
{
    Strut s;
    s.left = valueAt(values, 0);
    s.right = valueAt(values, 1);
    s.top = valueAt(values, 2);
    s.bottom = valueAt(values, 3);
    if (values.size() >= 12) {
        s.leftStartY = valueAt(values, 4);
        s.leftEndY = valueAt(values, 5);
        s.rightStartY = valueAt(values, 6);
        s.rightEndY = valueAt(values, 7);
        s.topStartX = valueAt(values, 8);
        s.topEndX = valueAt(values, 9);
        s.bottomStartX = valueAt(values, 10);
        s.bottomEndX = valueAt(values, 11);
    } else {
        // Range ends are inclusive, hence the -1: a desktop 1080 high gives 0 to 1079. The starts
        // keep their default of 0.
        s.leftEndY = s.rightEndY = desktop.height() - 1;
        s.topEndX = s.bottomEndX = desktop.width() - 1;
    }
    return s;
}

// A client at (100, 100) sized 800 × 600 with a 30-pixel title bar shows as (100, 70), 800 × 630.
// Toolkit margins shrink the result instead, as they lie inside the client.
QRect visibleFrame(const QRect& client, const FrameExtents& manager, const FrameExtents& toolkit)
{
    return client.adjusted(-manager.left, -manager.top, manager.right, manager.bottom)
        .adjusted(toolkit.left, toolkit.top, -toolkit.right, -toolkit.bottom);
}

QRect clientFor(const QRect& frame, const FrameExtents& manager, const FrameExtents& toolkit)
{
    return frame.adjusted(manager.left, manager.top, -manager.right, -manager.bottom)
        .adjusted(-toolkit.left, -toolkit.top, toolkit.right, toolkit.bottom);
}

QRect workArea(const QRect& monitor, QSize desktop, const QList<Strut>& struts)
{
    // Edges as half-open bounds: [left, right) × [top, bottom).
    const int mLeft = monitor.left();
    const int mTop = monitor.top();
    const int mRight = monitor.left() + monitor.width();
    const int mBottom = monitor.top() + monitor.height();
    int left = mLeft, top = mTop, right = mRight, bottom = mBottom;
    for (const Strut& s : struts) {
        // The tests use the monitor's original edges, so the order of struts does not matter, and
        // max keeps the deepest strip instead of adding them up. For a second monitor starting at
        // 1920, a left strut of 1970 moves its edge to 1970; the first monitor, ending at 1920,
        // ignores it.
        if (s.left > 0 && s.left > mLeft && s.left <= mRight && rangeMeets(s.leftStartY, s.leftEndY, mTop, mBottom))
            left = std::max(left, s.left);
        // Right and bottom strips are measured from the desktop's far edge: 50 on a 3840-wide
        // desktop puts the inner edge at 3790.
        const int rightEdge = desktop.width() - s.right;
        if (s.right > 0 && rightEdge >= mLeft && rightEdge < mRight
            && rangeMeets(s.rightStartY, s.rightEndY, mTop, mBottom))
            right = std::min(right, rightEdge);
        if (s.top > 0 && s.top > mTop && s.top <= mBottom && rangeMeets(s.topStartX, s.topEndX, mLeft, mRight))
            top = std::max(top, s.top);
        const int bottomEdge = desktop.height() - s.bottom;
        if (s.bottom > 0 && bottomEdge >= mTop && bottomEdge < mBottom
            && rangeMeets(s.bottomStartX, s.bottomEndX, mLeft, mRight))
            bottom = std::min(bottom, bottomEdge);
    }
    if (right <= left || bottom <= top)
        return monitor;
    return QRect(left, top, right - left, bottom - top);
}

} // namespace quorvel::ewmh
