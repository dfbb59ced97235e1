#pragma once

#include <QRectF>
#include <QSizeF>

namespace quorvel {

// The battery drawing: a 34-high rounded cell as wide as the row allows, a
// fill bar 3 points in from its edges, max((CW − 6) × fraction, 14) wide but
// never wider than the cell's inside, and a 4 × 14 terminal cap 4 points to
// the right of the cell.
struct BatteryCellGeometry {
    static constexpr double cellHeight = 34;
    static constexpr double capWidth = 4;
    static constexpr double capHeight = 14;
    static constexpr double spacing = 4;

    QRectF cell;
    QRectF fill;
    QRectF cap;
    bool lowCharge = false;   // below 20 %: the fill runs red to orange
    bool lightText = false;   // above 35 %: white percentage with a dark shadow

    static BatteryCellGeometry make(double fraction, QSizeF size);
};

} // namespace quorvel
