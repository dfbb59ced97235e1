/*
 * Rounds each axis to the nearest grid step, then pulls the result back inside the area.
 */
#include "QuorvelWidgets/Host/WidgetSnap.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

int snap(int value, int origin, int grid)
{
    // With origin 10 and grid 8, value 21 is 11 away; 11 / 8 rounds to 1, giving 18.
    return origin + static_cast<int>(std::lround(static_cast<double>(value - origin) / grid)) * grid;
}

// Keeps [value, value + length) inside [low, high): the last grid step that fits.
int keepInside(int value, int length, int low, int high, int grid)
{
    if (length >= high - low)
        return low;
    // Integer division rounds down: low 0, high 100, length 30 and grid 8 give 64, not 70.
    const int last = low + ((high - low - length) / grid) * grid;
    return std::clamp(value, low, last);
}

} // namespace

QPoint snappedWidgetPosition(QPoint topLeft, QSize size, const QRect& available, int grid)
{
    if (grid < 1)
        grid = 1;
    const int right = available.left() + available.width();
    const int bottom = available.top() + available.height();
    return {keepInside(snap(topLeft.x(), available.left(), grid), size.width(), available.left(), right, grid),
            keepInside(snap(topLeft.y(), available.top(), grid), size.height(), available.top(), bottom, grid)};
}

} // namespace quorvel
