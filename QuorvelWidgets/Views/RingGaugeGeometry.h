#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace quorvel {

// The thin progress ring: a track ellipse in the view inset by 3 points and an
// arc from the top, clockwise, over `fraction` of the circle. The arc's radius
// is half the inset width; in a view wider than tall it shrinks to half the
// inset height, so the circle never leaves the view.
struct RingGaugeGeometry {
    static constexpr double lineWidth = 6;
    static constexpr double inset = 3;

    QRectF track;                       // the ellipse
    QPointF center;
    double radius = 0;
    std::optional<double> endDegrees;   // absent when the fraction is 0; starts at −90
    QLineF gradientLine;                // top-left to bottom-right of the track's box

    static RingGaugeGeometry make(double fraction, QSizeF size);
};

} // namespace quorvel
