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

} // namespace quorvel
