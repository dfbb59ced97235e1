#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace quorvel {

// The neon gauge's layout: a ring of diameter `size` (its stroke centred on
// the circle, so half of it lies outside), its 6-point glow, the value and
// caption inside, and an optional subtitle 6 points below the ring's frame.
//
// The widget keeps room for the stroke's outer half and the glow around the
// ring; when it is given less room than `size` needs, the ring (and with it
// the text sizes) shrinks to fit. The line width never changes.
struct NeonGaugeGeometry {
    static constexpr double glowRadius = 6;
    static constexpr double subtitleSpacing = 6;

    double ringSize = 0;  // the diameter drawn
    QRectF frame;         // ringSize × ringSize
    QPointF center;
    std::optional<double> endDegrees;  // the arc runs from −90 to here; absent when empty
    double valueFontSize = 0;          // 0.22 × ringSize
    double titleFontSize = 0;          // 0.1 × ringSize
    QRectF subtitleRect;               // empty without a subtitle

    // Room around the frame for the stroke's outer half and the glow.
    static double margin(double strokeWidth) { return strokeWidth / 2 + glowRadius; }
    // The widget size that shows the ring at full `size`.
    static QSizeF preferredSize(double size, double strokeWidth, double subtitleHeight);

    static NeonGaugeGeometry make(double value, double size, double strokeWidth, double subtitleHeight, QSizeF available);
};

} // namespace quorvel
