#pragma once

#include "QuorvelWidgets/Views/ColorScheme.h"

#include <QColor>

namespace quorvel {

// The desktop's named colours for one colour scheme: foreground levels, the
// accent and the hues the views name (blue, teal, cyan...). Views resolve them
// for the scheme in force, the way a dynamic system colour would.
struct SystemColors {
    QColor primary;    // main text and strokes
    QColor secondary;  // secondary text, tracks and ticks (already partly transparent)
    QColor accent;     // the desktop's highlight colour
    QColor red, orange, yellow, green, mint, teal, cyan, blue, indigo, purple, pink;

    bool operator==(const SystemColors&) const = default;

    // Accent from the application palette's highlight; hues fixed per scheme.
    static SystemColors forScheme(ColorScheme scheme);
};

// `color` with its alpha multiplied by `opacity`.
QColor withOpacity(QColor color, double opacity);

// The contrast between two opaque colours, from 1:1 to 21:1 (relative luminance, sRGB).
double contrastRatio(const QColor& a, const QColor& b);
// `ink` made darker or lighter (away from `background`), keeping its hue, until it
// reaches `ratio` against `background`; unchanged when it already does.
QColor readableOn(const QColor& ink, const QColor& background, double ratio = 4.5);
// A hue of the scheme deep enough (light) or bright enough (dark) to be read as
// text on the scheme's cards and on chips tinted with a hue.
QColor textHue(const QColor& hue, ColorScheme scheme);
// A fill deep enough that white text on it reads (a solid coloured chip or button).
QColor fillUnderWhite(const QColor& fill);

} // namespace quorvel
