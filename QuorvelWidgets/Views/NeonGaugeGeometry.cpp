#include "QuorvelWidgets/Views/NeonGaugeGeometry.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>

namespace quorvel {

namespace {
// Height below the frame: the subtitle row, or the same margin as above.
double below(double strokeWidth, double subtitleHeight)
{
    return subtitleHeight > 0 ? std::max(NeonGaugeGeometry::subtitleSpacing + subtitleHeight, NeonGaugeGeometry::margin(strokeWidth))
                              : NeonGaugeGeometry::margin(strokeWidth);
}
} // namespace

QSizeF NeonGaugeGeometry::preferredSize(double size, double strokeWidth, double subtitleHeight)
{
    const double m = margin(strokeWidth);
    const double s = std::max(size, 0.0);
    return QSizeF(s + 2 * m, m + s + below(strokeWidth, subtitleHeight));
}

NeonGaugeGeometry NeonGaugeGeometry::make(double value, double size, double strokeWidth, double subtitleHeight, QSizeF available)
{
    NeonGaugeGeometry g;
    const double v = clampedOrLow(value, 0.0, 1.0);
    const double m = margin(strokeWidth);
    const double under = below(strokeWidth, subtitleHeight);
    g.ringSize = std::max(std::min({std::isfinite(size) ? size : 0.0, available.width() - 2 * m, available.height() - m - under}), 0.0);
    g.frame = QRectF((available.width() - g.ringSize) / 2, m, g.ringSize, g.ringSize);
    g.center = g.frame.center();
    if (v > 0)
        g.endDegrees = -90 + 360 * v;
    g.valueFontSize = 0.22 * g.ringSize;
    g.titleFontSize = 0.1 * g.ringSize;
    if (subtitleHeight > 0)
        g.subtitleRect = QRectF(0, g.frame.bottom() + subtitleSpacing, available.width(), subtitleHeight);
    return g;
}

} // namespace quorvel
