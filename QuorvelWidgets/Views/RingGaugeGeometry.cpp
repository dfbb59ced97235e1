#include "QuorvelWidgets/Views/RingGaugeGeometry.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>

namespace quorvel {

RingGaugeGeometry RingGaugeGeometry::make(double fraction, QSizeF size)
{
    RingGaugeGeometry g;
    const double f = clampedOrLow(fraction, 0.0, 1.0);
    const double w = std::max(size.width() - 2 * inset, 0.0);
    const double h = std::max(size.height() - 2 * inset, 0.0);
    g.track = QRectF(inset, inset, w, h);
    g.center = g.track.center();
    g.radius = std::min(w, h) / 2;
    if (f > 0)
        g.endDegrees = f * 360 - 90;
    g.gradientLine = QLineF(g.track.topLeft(), g.track.bottomRight());
    return g;
}

} // namespace quorvel
