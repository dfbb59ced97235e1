/*
 * Maps battery points to plot coordinates. The vertical scale is fixed, while the horizontal one
 * is measured afresh from the points given, so adding a point outside their range moves the
 * others.
 */
#include "QuorvelWidgets/Views/HealthPlotGeometry.h"

#include <algorithm>
#include <cmath>

namespace quorvel::healthPlot {

namespace {

double xValue(const BatteryHistoryPoint& p, Axis axis)
{
    return axis == Axis::date ? p.date.secondsSinceReferenceDate() : double(p.cycleCount);
}

} // namespace

double yFor(double health, const QRectF& plot)
{
    // A NaN or infinite health is placed at 50, on the base line.
    const double h = std::isfinite(health) ? health : healthLow;
    // Widget y grows downwards: with the bottom at 104 and height 98, health 77.5 is halfway, at
    // 55.
    return plot.bottom() - (h - healthLow) / (healthHigh - healthLow) * plot.height();
}

QList<QPointF> positions(const QList<BatteryHistoryPoint>& points, Axis axis, const QRectF& plot)
{
    QList<QPointF> out;
    if (points.isEmpty())
        return out;
    double lo = xValue(points.front(), axis);
    double hi = lo;
    for (const BatteryHistoryPoint& p : points) {
        lo = std::min(lo, xValue(p, axis));
        hi = std::max(hi, xValue(p, axis));
    }
    for (const BatteryHistoryPoint& p : points) {
        // Counts 100, 150 and 300 land at 0, a quarter and the full width; equal values would
        // divide by zero, so they take the centre.
        const double x = hi > lo ? plot.left() + (xValue(p, axis) - lo) / (hi - lo) * plot.width() : plot.center().x();
        out.append(QPointF(x, yFor(p.health, plot)));
    }
    return out;
}

QList<double> gridValues()
{
    return {60.0, 70.0, 80.0, 90.0, 100.0};
}

} // namespace quorvel::healthPlot
