/*
 * Works out a card's colours, border, shadow and scale for one hover value, with no state kept
 * between calls. Each quantity is blended between a resting and a lit end, so calling resolve for
 * every step of the animation gives a continuous change. Hover may run past 1: opacities blended
 * from it are clamped, while lengths and scale follow the overshoot.
 */
#include "QuorvelWidgets/Views/BentoCardLook.h"

#include "QuorvelWidgets/Views/SystemColors.h"

#include <algorithm>

namespace quorvel {

namespace {
double mix(double a, double b, double t) { return a + (b - a) * t; }
QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, float(std::clamp(opacity, 0.0, 1.0))); }
} // namespace

// Each component is clamped after blending, so a t outside 0...1 still gives a valid colour.
QColor mixColors(const QColor& a, const QColor& b, double t)
{
    const auto c = [t](float x, float y) { return float(std::clamp(double(x) + (double(y) - double(x)) * t, 0.0, 1.0)); };
    return QColor::fromRgbF(c(a.redF(), b.redF()), c(a.greenF(), b.greenF()), c(a.blueF(), b.blueF()), c(a.alphaF(), b.alphaF()));
}

BentoCardLook BentoCardLook::resolve(BentoGlowAccent glow, bool clickable, ColorScheme scheme, double hover)
{
    // A card that cannot be clicked stays at its resting look, except for the shadow's size and
    // offset below.
    const double lit = clickable ? hover : 0.0;
    const bool glows = glow != BentoGlowAccent::none;
    const QColor accent = color(glow);
    BentoCardLook look;

    if (scheme == ColorScheme::dark) {
        // Halfway lit, the dark plate is grey 0.14 at opacity 0.9.
        const double level = mix(0.12, 0.16, lit);
        look.fill = QColor::fromRgbF(float(level), float(level), float(level), float(std::clamp(mix(0.85, 0.95, lit), 0.0, 1.0)));
    } else {
        look.fill = white(mix(0.92, 1.0, lit));
    }

    look.hasCornerGlow = glows;
    look.cornerGlowRadius = mix(140, 170, lit);
    look.cornerGlowColor = glows ? withOpacity(accent, std::clamp(mix(0.14, 0.22, lit), 0.0, 1.0)) : QColor(0, 0, 0, 0);

    look.borderWidth = mix(1.0, 1.25, lit);
    look.borderStops = {
        white(mix(glows ? 0.28 : 0.14, 0.45, lit)),
        white(0.04),
        glows ? withOpacity(accent, std::clamp(mix(0.18, 0.35, lit), 0.0, 1.0)) : white(0.02),
    };

    const QColor restingShadow = QColor::fromRgbF(0, 0, 0, scheme == ColorScheme::dark ? 0.25f : 0.05f);
    look.shadowColor = glows ? mixColors(restingShadow, withOpacity(accent, 0.2), std::clamp(lit, 0.0, 1.0)) : restingShadow;
    // Uses hover itself, so cards that cannot be clicked lift too, though less: halfway the radius
    // is 6 for them and 7 for clickable ones.
    look.shadowRadius = mix(4, clickable ? 10 : 8, hover);
    look.shadowOffsetY = mix(2, 4, hover);
    look.scale = mix(1.0, 1.01, lit);
    return look;
}

QMargins BentoCardLook::frameMargins()
{
    // Shadow of radius 10 at 4 down at most, plus a little for the 1 % scale-up.
    return QMargins(12, 8, 12, 16);
}

} // namespace quorvel
