#pragma once

#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"

#include <QList>
#include <QPointF>
#include <QRectF>

namespace quorvel {

// Where the battery health chart puts its marks, apart from any painting.
// Health runs on a fixed scale from 50 to 105 percent: a value outside it
// lies outside the plot (the painter clips it) and never widens the scale.
// The horizontal scale is the points' date or cycle count, from the smallest
// to the largest; a single value sits in the middle.
namespace healthPlot {

enum class Axis { date, cycleCount };

inline constexpr double healthLow = 50.0;
inline constexpr double healthHigh = 105.0;

// The vertical position of a health figure in `plot`.
double yFor(double health, const QRectF& plot);

// One position per point, in the given order (the line joins them in it).
QList<QPointF> positions(const QList<BatteryHistoryPoint>& points, Axis axis, const QRectF& plot);

// Health figures given a grid line and a label, inside the scale.
QList<double> gridValues();

} // namespace healthPlot
} // namespace quorvel
