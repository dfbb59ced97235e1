#pragma once

#include "QuorvelWidgets/Views/BentoGlowAccent.h"
#include "QuorvelWidgets/Views/ColorScheme.h"

#include <QColor>
#include <QMargins>

#include <array>

namespace quorvel {

// Everything a bento card's frame paints, for one moment of its hover
// animation. `hover` runs from 0 (pointer away) to 1 (pointer over the card)
// and may overshoot slightly while the spring settles. Most effects follow the
// card being lit (hovered and clickable); the shadow follows hover alone.
struct BentoCardLook {
    static constexpr double cornerRadius = 16;
    static constexpr double padding = 12;
    static constexpr double spacing = 10;

    QColor fill;
    bool hasCornerGlow = false;
    double cornerGlowRadius = 0;
    QColor cornerGlowColor;  // the gradient's first stop (the accent), then accent at 0.01, then clear
    double borderWidth = 1;
    std::array<QColor, 3> borderStops;
    QColor shadowColor;
    double shadowRadius = 4;
    double shadowOffsetY = 2;
    double scale = 1;

    bool operator==(const BentoCardLook&) const = default;

    static BentoCardLook resolve(BentoGlowAccent glow, bool clickable, ColorScheme scheme, double hover);

    // Room kept around the plate for the shadow and the lit scale-up.
    static QMargins frameMargins();
};

// Linear blend of two colours (component-wise, alpha included); t is not clamped.
QColor mixColors(const QColor& a, const QColor& b, double t);

} // namespace quorvel
