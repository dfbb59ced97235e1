#include "QuorvelWidgets/Views/NeonGaugeGeometry.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {
// Height below the frame: the subtitle row, or the same margin as above.
double below(double strokeWidth, double subtitleHeight)
{
    return subtitleHeight > 0 ? std::max(NeonGaugeGeometry::subtitleSpacing + subtitleHeight, NeonGaugeGeometry::margin(strokeWidth))
                              : NeonGaugeGeometry::margin(strokeWidth);
}
} // namespace

double NeonGaugeGeometry::hole(double ringSize, double strokeWidth)
{
    return std::max(ringSize - 2 * strokeWidth - 4, 0.0);
}

double NeonGaugeGeometry::captionRoom(double ringSize, double strokeWidth, double below)
{
    // The chord of the disc 2 points inside the ring's inner edge, no wider
    // than the hole.
    const double radius = std::max(ringSize / 2 - strokeWidth / 2 - 2, 0.0);
    const double b = std::isfinite(below) ? std::abs(below) : radius;
    return b >= radius ? 0.0 : std::min(2 * std::sqrt(radius * radius - b * b), hole(ringSize, strokeWidth));
}

double NeonGaugeGeometry::ringFor(double size, double strokeWidth, double captionWidth, double reach)
{
    const double s = std::isfinite(size) ? std::max(size, 0.0) : 0.0;
    if (!std::isfinite(captionWidth) || !std::isfinite(reach) || captionRoom(s, strokeWidth, reach) >= captionWidth)
        return s;
    // A point to spare, so the caption measured at this width is not cut by rounding.
    const double half = (captionWidth + 1) / 2;
    const double acrossHole = captionWidth + 1 + 2 * strokeWidth + 4;
    const double belowCentre = 2 * (std::sqrt(half * half + reach * reach) + 2) + strokeWidth;
    return std::min(std::max(acrossHole, belowCentre), widestGrowth * s);
}

QSizeF NeonGaugeGeometry::preferredSize(double size, double strokeWidth, double subtitleHeight, double captionWidth, double captionBelow)
{
    const double m = margin(strokeWidth);
    const double s = ringFor(size, strokeWidth, captionWidth, captionBelow);
    return QSizeF(s + 2 * m, m + s + below(strokeWidth, subtitleHeight));
}

NeonGaugeGeometry NeonGaugeGeometry::make(double value, double size, double strokeWidth, double subtitleHeight, QSizeF available,
                                          double captionWidth, double captionBelow)
{
    NeonGaugeGeometry g;
    const double v = clampedOrLow(value, 0.0, 1.0);
    const double m = margin(strokeWidth);
    const double under = below(strokeWidth, subtitleHeight);
    const double nominal = std::isfinite(size) ? std::max(size, 0.0) : 0.0;
    g.ringSize = std::max(std::min({ringFor(size, strokeWidth, captionWidth, captionBelow), available.width() - 2 * m, available.height() - m - under}), 0.0);
    g.frame = QRectF((available.width() - g.ringSize) / 2, m, g.ringSize, g.ringSize);
    g.center = g.frame.center();
    if (v > 0)
        g.endDegrees = -90 + 360 * v;
    // A ring widened for its caption keeps the texts of its own size.
    const double textRing = std::min(g.ringSize, nominal);
    g.valueFontSize = 0.22 * textRing;
    g.titleFontSize = 0.1 * textRing;
    if (subtitleHeight > 0)
        g.subtitleRect = QRectF(0, g.frame.bottom() + subtitleSpacing, available.width(), subtitleHeight);
    return g;
}

} // namespace quorvel
