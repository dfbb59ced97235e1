/*
 * Turns a percentage history into drawable paths in three steps: the newest points become
 * fractions, the fractions become positions, and the positions become a smoothed line and the area
 * under it.
 */
#include "QuorvelWidgets/Views/LiveAreaGeometry.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>

namespace quorvel {

LiveAreaGeometry LiveAreaGeometry::make(const QList<HistoryPoint>& points, int barCount, double fallbackFraction, QSizeF size)
{
    LiveAreaGeometry g;
    const double W = size.width();
    const double H = size.height();
    g.plotHeight = std::max(H - 10, 12.0);
    g.guideLines = {g.y(0.25), g.y(0.5), g.y(0.75)};

    // A barCount of 3 with 20 points still keeps 8, from index 12 on.
    const qsizetype keep = std::max(barCount, 8);
    const qsizetype first = std::max<qsizetype>(points.size() - keep, 0);
    if (points.size() - first < 2) {
        const double level = clampedOrLow(fallbackFraction, 0.0, 1.0);
        g.values = {level, level};
    } else {
        for (qsizetype i = first; i < points.size(); ++i) {
            const double v = points[i].value;
            // NaN and negatives are 0 %; anything above 100 is 100 %.
            g.values.append(std::isnan(v) || v < 0 ? 0.0 : std::min(v, 100.0) / 100.0);
        }
    }

    // Both branches above leave at least two values, so c - 1 is never zero.
    const qsizetype c = g.values.size();
    for (qsizetype i = 0; i < c; ++i)
        g.positions.append(QPointF(double(i) * W / double(c - 1), g.y(g.values[i])));

    g.line.moveTo(g.positions.front());
    // Each sample is the control point between neighbouring midpoints; the first curve starts on
    // its own control point and so runs straight.
    for (qsizetype k = 1; k < c; ++k) {
        const QPointF prev = g.positions[k - 1];
        const QPointF mid = (prev + g.positions[k]) / 2;
        g.line.quadTo(prev, mid);
    }
    g.line.lineTo(g.positions.back());

    g.area = g.line;
    g.area.lineTo(W, H);
    g.area.lineTo(0, H);
    g.area.closeSubpath();
    return g;
}

} // namespace quorvel
