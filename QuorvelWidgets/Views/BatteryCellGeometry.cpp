/*
 * Places the battery's cell, fill bar and cap for one widget size, and sets the two flags that
 * steer the painter's colours.
 */
#include "QuorvelWidgets/Views/BatteryCellGeometry.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>

namespace quorvel {

BatteryCellGeometry BatteryCellGeometry::make(double fraction, QSizeF size)
{
    BatteryCellGeometry g;
    const double f = clampedOrLow(fraction, 0.0, 1.0);
    const double top = (size.height() - cellHeight) / 2;
    const double cellWidth = std::max(size.width() - spacing - capWidth, 0.0);
    g.cell = QRectF(0, top, cellWidth, cellHeight);
    const double inside = std::max(cellWidth - 6, 0.0);
    // At 160 wide the inside is 152 − 6 = 146: a fraction of 0.5 gives 73, while 0.05 gives 7.3
    // and is raised to 14.
    g.fill = QRectF(3, top + 3, std::min(std::max(inside * f, 14.0), inside), cellHeight - 6);
    g.cap = QRectF(cellWidth + spacing, top + (cellHeight - capHeight) / 2, capWidth, capHeight);
    g.lowCharge = f < 0.2;
    g.lightText = f > 0.35;
    return g;
}

} // namespace quorvel
