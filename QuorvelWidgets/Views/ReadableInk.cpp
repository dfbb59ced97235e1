/*
 * Chooses text colours by their contrast on the worst of several background colours. Inks may be
 * translucent, so each is blended over a plate before it is measured there. The preferred ink wins
 * whenever it passes the threshold, and white or black replaces it otherwise.
 */
#include "QuorvelWidgets/Views/ReadableInk.h"

#include "QuorvelWidgets/Views/SystemColors.h"

#include <algorithm>

namespace quorvel {

QColor laidOver(const QColor& color, const QColor& background)
{
    const double a = color.alphaF();
    return QColor::fromRgbF(float(color.redF() * a + background.redF() * (1 - a)),
                            float(color.greenF() * a + background.greenF() * (1 - a)),
                            float(color.blueF() * a + background.blueF() * (1 - a)));
}

namespace {

double worstOn(const QColor& ink, const QList<QColor>& plates)
{
    // 21 is the highest contrast ratio there is, that of black on white, so an empty plate list
    // counts as readable.
    double lowest = 21;
    for (const QColor& plate : plates)
        lowest = std::min(lowest, contrastRatio(laidOver(ink, plate), plate));
    return lowest;
}

// A margin over 4.5:1: a shaded fill passes through colours between the ones listed.
constexpr double readable = 4.8;

} // namespace

bool readsOnPlates(const QColor& ink, const QList<QColor>& plates)
{
    return worstOn(ink, plates) >= readable;
}

QColor inkOverPlates(const QColor& preferred, const QList<QColor>& plates)
{
    if (readsOnPlates(preferred, plates))
        return preferred;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // White wins a tie. The winner is the better of the two and may still be under the threshold.
    return worstOn(white, plates) >= worstOn(black, plates) ? white : black;
}

QColor haloBehind(const QColor& ink)
{
    // The ink itself serves as the plate here, flattened over white first because plates must be
    // opaque.
    return inkOverPlates(QColor(255, 255, 255), {laidOver(ink, QColor(255, 255, 255))});
}

} // namespace quorvel
