/*
 * Turns a fraction and a view size into the bars, their tones and the column for the text, with no
 * painting of its own.
 */
#include "QuorvelWidgets/Views/RadialSegmentsGeometry.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>

namespace quorvel {

RadialSegmentsGeometry RadialSegmentsGeometry::make(double fraction, QSizeF size, bool oneColor)
{
    RadialSegmentsGeometry g;
    const double W = size.width();
    const double H = size.height();
    const double m = std::min(W, H);
    const double f = clampedOrLow(fraction, 0.0, 1.0);
    g.center = QPointF(W / 2, H / 2);
    // The second limit takes over below a shorter side of 75, where 0.46 × 75 = 34.5 = 37.5 - 3.
    g.outerRadius = std::max(std::min(0.46 * m, m / 2 - glowWidth / 2), 0.0);
    g.litCount = saturatingRound<int>(segmentCount * f);
    const double inner = std::max(g.outerRadius - segmentLength, 0.0);
    for (int i = 0; i < segmentCount; ++i) {
        // Runs from 0 to 1 inclusive, so the last bar lands exactly on 400°. Bar 14 has t = 0.609
        // and bar 15 has t = 0.652, which puts the tone change at bar 15.
        const double t = double(i) / (segmentCount - 1);
        const double a = 140 + 260 * t;
        Tone tone = Tone::unlit;
        if (i < g.litCount)
            tone = (t > 0.65 && !oneColor) ? Tone::last : Tone::first;
        g.segments.append({QLineF(paint::polar(g.center, inner, a), paint::polar(g.center, g.outerRadius, a)), tone});
    }
    // The minimum of 24 leaves a text column 19.68 wide even when the bars reach the centre.
    const double d = std::max(2 * (g.outerRadius - segmentLength), 24.0);
    g.labelBlock = QRectF(g.center.x() - d * 0.82 / 2, 0, d * 0.82, H);
    return g;
}

} // namespace quorvel
