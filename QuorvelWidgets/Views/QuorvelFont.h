#pragma once

#include <QFont>

namespace quorvel {

// The five font roles and the caption style of the views. Sizes are in points
// of the layout (device-independent pixels), like every other length. The
// rounded design becomes the desktop's own font, the monospaced design the
// desktop's fixed-width font.
class QuorvelFont {
public:
    enum class Design { standard, rounded, monospaced };

    QuorvelFont() = delete;

    // Built once on first use and shared afterwards.
    static const QFont& display();  // 44, semibold, rounded
    static const QFont& metric();   // 28, semibold, rounded
    static const QFont& unit();     // 13, medium
    static const QFont& label();    // 11, semibold
    static const QFont& mono();     // 13, regular, monospaced

    // The caption style: `label` with 0.6 points of extra space between letters.
    // Letter case and colour stay the caller's.
    static QFont labelStyle();

    // The smallest text the views set: captions, chips and badges smaller
    // than this are not readable on a desktop panel.
    static constexpr double smallestReadableSize = 11;

    // The desktop's font of `size` layout points (fractions allowed), never
    // smaller than smallestReadableSize. Text shrunk to fit a box goes
    // through resized(), which keeps the size asked for.
    static QFont system(double size, QFont::Weight weight, Design design = Design::standard);

    // Layout points of a font made by system() (or any font sized in points).
    static double sizeOf(const QFont& font);
    // `font` resized to `size` layout points, keeping family, weight and spacing.
    static QFont resized(QFont font, double size);
};

} // namespace quorvel
