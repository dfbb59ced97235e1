#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace quorvel {

// The arc gauge's figure for one size: a 240° arc open at the bottom (150° to
// 390°, clockwise on screen), nine ticks 4 to 8 points outside it, and the
// filled part up to 150 + 240 × fraction degrees.
//
// The radius is half the inset width, (W − 20) / 2, as long as the whole
// figure (ticks included) fits the height; in a view wider than that the
// radius shrinks until it does, so nothing is drawn outside the view.
struct ArcGaugeGeometry {
    static constexpr double startDegrees = 150;
    static constexpr double sweepDegrees = 240;
    static constexpr int tickCount = 9;
    static constexpr double lineWidth = 8;
    static constexpr double inset = 10;

    QPointF center;
    double radius = 0;
    bool drawable = false;             // false when the view is too small for any arc
    QList<QLineF> ticks;
    std::optional<double> fillEndDegrees;  // absent for an empty gauge
    QLineF gradientLine;               // bottom-left to top-right of the arc's box
    QRectF labelColumn;                // where the value and unit stack, bottom-aligned, 6 above the edge

    static ArcGaugeGeometry make(double fraction, QSizeF size);
};

} // namespace quorvel
