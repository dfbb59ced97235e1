#pragma once

#include <QPolygonF>
#include <QSizeF>

namespace quorvel {

// The liquid of the wave gauge for one frame: two one-period sine waves across
// the full width over a level that follows the fraction (held between 6 % and
// 96 % of the height), the back wave three eighths of a period ahead.
struct LiquidWaveGeometry {
    double surfaceY = 0;   // y0 of the liquid surface (y grows downwards)
    double amplitude = 0;  // 4.5 in the middle range, 1.5 near empty or full
    int sampleCount = 0;   // N: max(W / 3, 20)
    QPolygonF back;        // closed outlines: (0, H), the wave, (W, H)
    QPolygonF front;

    // `phase` in radians: 2.4 × seconds since the reference date.
    static LiquidWaveGeometry make(double fraction, QSizeF size, double phase);
};

} // namespace quorvel
