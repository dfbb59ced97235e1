#include "QuorvelWidgets/Views/ArcGaugeGeometry.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>

namespace quorvel {

ArcGaugeGeometry ArcGaugeGeometry::make(double fraction, QSizeF size)
{
    ArcGaugeGeometry g;
    const double W = size.width();
    const double H = size.height();
    const double f = clampedOrLow(fraction, 0.0, 1.0);
    g.center = QPointF(W / 2, H / 2);
    // Ticks reach 8 beyond the radius: keep them inside the height too.
    const double byWidth = (W - 2 * inset) / 2;
    const double byHeight = H / 2 - 8;
    g.radius = std::min(byWidth, byHeight);
    g.drawable = g.radius >= 1.0;
    g.labelColumn = QRectF((W - 0.46 * W) / 2, 0, 0.46 * W, std::max(H - 6, 0.0));
    if (!g.drawable) {
        g.radius = 0;
        return g;
    }
    for (int i = 0; i < tickCount; ++i) {
        const double a = startDegrees + double(i) / (tickCount - 1) * sweepDegrees;
        g.ticks.append(QLineF(paint::polar(g.center, g.radius + 4, a), paint::polar(g.center, g.radius + 8, a)));
    }
    if (f > 0)
        g.fillEndDegrees = startDegrees + sweepDegrees * f;
    // The gradient spans the inset rectangle; when the radius had to shrink, the arc's own square.
    const QRectF box = g.radius < byWidth
        ? QRectF(g.center.x() - g.radius, g.center.y() - g.radius, 2 * g.radius, 2 * g.radius)
        : QRectF(inset, inset, W - 2 * inset, H - 2 * inset);
    g.gradientLine = QLineF(box.bottomLeft(), box.topRight());
    return g;
}

} // namespace quorvel
