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
// the text sizes) shrinks to fit. The line width never changes. A caption
// wider than the hole of `size` (a long word of another language) widens the
// ring, up to widestGrowth times `size`, so it stands whole; the texts keep
// the sizes of `size`.
struct NeonGaugeGeometry {
    static constexpr double glowRadius = 6;
    static constexpr double subtitleSpacing = 6;
    // The most a ring widens past its size for its caption.
    static constexpr double widestGrowth = 1.25;

    double ringSize = 0;  // the diameter drawn
    QRectF frame;         // ringSize × ringSize
    QPointF center;
    std::optional<double> endDegrees;  // the arc runs from −90 to here; absent when empty
    double valueFontSize = 0;          // 0.22 × ringSize (of `size` at most)
    double titleFontSize = 0;          // 0.1 × ringSize (of `size` at most)
    QRectF subtitleRect;               // empty without a subtitle

    // Room around the frame for the stroke's outer half and the glow.
    static double margin(double strokeWidth) { return strokeWidth / 2 + glowRadius; }
    // The width inside the ring that a caption may take: the diameter of the
    // clear disc within the ring.
    static double hole(double ringSize, double strokeWidth);
    // The width a caption's line may take when its far edge lies `below` the
    // centre: the chord there of the disc 2 points inside the ring, no wider
    // than the hole (the line sits under the value, where the ring closes in).
    static double captionRoom(double ringSize, double strokeWidth, double below);
    // The diameter whose disc holds a caption `captionWidth` wide, its line
    // reaching `reach` below the centre: `size`, or wider up to widestGrowth × `size`.
    static double ringFor(double size, double strokeWidth, double captionWidth, double reach = 0);
    // The widget size that shows the ring at full `size` (widened for the caption).
    static QSizeF preferredSize(double size, double strokeWidth, double subtitleHeight, double captionWidth = 0,
                                double captionBelow = 0);

    static NeonGaugeGeometry make(double value, double size, double strokeWidth, double subtitleHeight, QSizeF available,
                                  double captionWidth = 0, double captionBelow = 0);
};

} // namespace quorvel
