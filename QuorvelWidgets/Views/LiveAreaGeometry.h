#pragma once

#include "QuorvelKit/Foundation/HistoryPoint.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

namespace quorvel {

// The live area graph's figure: the newest max(barCount, 8) percentages placed
// evenly from the left edge to the right edge, between y = 6 (100 %) and
// y = 6 + b (0 %), b = max(H − 10, 12); a flat line at the fallback level when
// fewer than two points are available. Values above 100 draw at 100 %;
// negative values and values that are not numbers at 0 %.
struct LiveAreaGeometry {
    double plotHeight = 0;           // b
    QList<double> guideLines;        // y of the 25, 50 and 75 % lines, in drawing order
    QList<double> values;            // fractions 0...1, oldest first
    QList<QPointF> positions;
    QPainterPath line;               // through the midpoints, pulled towards the samples; exact ends
    QPainterPath area;               // the line closed down to the bottom edge

    double y(double fraction) const { return (1 - fraction) * plotHeight + 6; }

    static LiveAreaGeometry make(const QList<HistoryPoint>& points, int barCount, double fallbackFraction, QSizeF size);
};

} // namespace quorvel
