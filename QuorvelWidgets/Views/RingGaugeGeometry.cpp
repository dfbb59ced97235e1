/*
 * Derives the ring's circle, arc end, gradient line and label box from a fraction and a view size.
 */
#include "QuorvelWidgets/Views/RingGaugeGeometry.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>

namespace quorvel {

RingGaugeGeometry RingGaugeGeometry::make(double fraction, QSizeF size)
{
    RingGaugeGeometry g;
    const double f = clampedOrLow(fraction, 0.0, 1.0);
    // The inset is half the line width, so the stroke's outer edge just touches the frame: a
    // 64-point side gives a circle of 58.
    const double side = std::max(std::min(size.width(), size.height()) - 2 * inset, 0.0);
    g.center = QPointF(size.width() / 2, size.height() / 2);
    g.track = QRectF(g.center.x() - side / 2, g.center.y() - side / 2, side, side);
    g.radius = side / 2;
    if (f > 0)
        g.endDegrees = f * 360 - 90;
    g.gradientLine = QLineF(g.track.topLeft(), g.track.bottomRight());
    // At a side of 2 or less the 1-point margins would leave nothing or a negative size, so the
    // box is empty.
    g.labelBox = side > 2 ? g.track.adjusted(1, 1, -1, -1) : QRectF(g.center, QSizeF(0, 0));
    return g;
}

} // namespace quorvel
