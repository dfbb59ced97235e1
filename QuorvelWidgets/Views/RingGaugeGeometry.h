#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace quorvel {

// The thin progress ring: one circle, centred in the view and as large as its
// shorter side allows (inset by 3 points), carrying the track, an arc from
// the top, clockwise, over `fraction` of the circle, and the centre label. In
// a frame wider or taller than square the three still share that circle.
struct RingGaugeGeometry {
    static constexpr double lineWidth = 6;
    static constexpr double inset = 3;

    QRectF track;                       // the circle's bounding square
    QPointF center;
    double radius = 0;
    std::optional<double> endDegrees;   // absent when the fraction is 0; starts at −90
    QLineF gradientLine;                // top-left to bottom-right of the track's square
    QRectF labelBox;                    // where the centre label is fitted: the square, 1 point in

    static RingGaugeGeometry make(double fraction, QSizeF size);
};

} // namespace quorvel
