/*
 * Turns a fill fraction, a size and a phase into two wave outlines that share level, amplitude and
 * sample count and differ only by a fixed shift.
 */
#include "QuorvelWidgets/Views/LiquidWaveGeometry.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {

LiquidWaveGeometry LiquidWaveGeometry::make(double fraction, QSizeF size, double phase)
{
    LiquidWaveGeometry g;
    const double W = size.width();
    const double H = size.height();
    const double f = clampedOrLow(fraction, 0.0, 1.0);
    // 0.5 gives 0.5 of the height and 0.02 gives 0.94, so a little liquid still shows; from 0.96
    // up the level stays at 0.04.
    const double level = f < 0.96 ? 1 - std::max(f, 0.06) : 0.04;
    g.surfaceY = level * H;
    g.amplitude = (f > 0.03 && f < 0.98) ? 4.5 : 1.5;
    g.sampleCount = std::max(saturatingCast<int>(W / 3), 20);
    const double twoPi = 2 * std::numbers::pi;
    const double phi = std::isfinite(phase) ? std::fmod(phase, twoPi) : 0.0;
    auto wave = [&](double shift) {
        QPolygonF poly;
        // N + 1 samples, both edges included, plus the two bottom corners.
        poly.reserve(g.sampleCount + 3);
        poly.append(QPointF(0, H));
        for (int i = 0; i <= g.sampleCount; ++i) {
            const double x = W * i / g.sampleCount;
            const double arg = W > 0 ? twoPi * x / W : 0.0;
            poly.append(QPointF(x, g.amplitude * std::sin(arg + phi + shift) + g.surfaceY));
        }
        poly.append(QPointF(W, H));
        return poly;
    };
    g.back = wave(3 * std::numbers::pi / 4);
    g.front = wave(0);
    return g;
}

} // namespace quorvel
