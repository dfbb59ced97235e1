#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace quorvel {

// The segmented gauge's figure: 24 radial bars from 140° to 400° (a 100°
// opening at the bottom), the first round(24 × fraction) of them lit.
//
// The outer radius is 0.46 × the shorter side; in a view so small that the
// glow stroke (6 wide, round caps) would cross the edge, it shrinks to fit,
// and the bars never reach past the centre.
struct RadialSegmentsGeometry {
    static constexpr int segmentCount = 24;
    static constexpr double segmentLength = 11;
    static constexpr double coreWidth = 3.2;
    static constexpr double glowWidth = 6;

    enum class Tone { unlit, first, last };
    struct Segment {
        QLineF line;
        Tone tone;
        bool operator==(const Segment&) const = default;
    };

    QPointF center;
    double outerRadius = 0;
    int litCount = 0;
    QList<Segment> segments;
    QRectF labelBlock;  // the value and unit column, centred, with 4 points of top padding inside

    static RadialSegmentsGeometry make(double fraction, QSizeF size, bool oneColor);
};

} // namespace quorvel
