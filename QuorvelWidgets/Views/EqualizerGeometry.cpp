/*
 * Lays the bars out from the left, each centred on the strip's middle height, and gives each its
 * tone.
 */
#include "QuorvelWidgets/Views/EqualizerGeometry.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {

EqualizerGeometry EqualizerGeometry::make(double fraction, QSizeF size)
{
    EqualizerGeometry g;
    const double W = std::max(size.width(), 0.0);
    const double H = size.height();
    const double f = clampedOrLow(fraction, 0.0, 1.0);
    const double gaps = gap * (barCount - 1);  // 52.5
    double spacing = gap;
    g.barWidth = (W - gaps) / barCount;
    // At width 60 the bars would be about 0.34 wide, so they get 2 and the gaps become (60 − 44) /
    // 21, about 0.76.
    if (g.barWidth < minimumBarWidth) {
        // Too narrow for the full gaps: keep 2-point bars and shrink the gaps, then the bars.
        g.barWidth = std::min(minimumBarWidth, W / barCount);
        spacing = std::max((W - g.barWidth * barCount) / (barCount - 1), 0.0);
    }
    g.pitch = g.barWidth + spacing;
    // A fraction of 0.02 gives 0.44, which rounds to 0 and is raised to 1.
    g.litCount = std::max(saturatingRound<int>(barCount * f), f > 0.01 ? 1 : 0);
    for (int i = 0; i < barCount; ++i) {
        const double t = double(i) / (barCount - 1);
        const double h = std::max((0.62 + 0.38 * std::sin(std::numbers::pi * t)) * H, 6.0);
        Tone tone = Tone::unlit;
        // t is i / 21, so among lit bars 0 to 11 are first, 12 to 16 last and 17 to 21 red.
        if (i < g.litCount)
            tone = t > 0.8 ? Tone::red : (t > 0.55 ? Tone::last : Tone::first);
        g.bars.append({QRectF(g.pitch * i, (H - h) / 2, g.barWidth, h), tone});
    }
    return g;
}

} // namespace quorvel
