/*
 * Measures the text at full size, shrinks the font by the ratio needed, and elides only what still
 * overflows at the smallest scale.
 */
#include "QuorvelWidgets/Views/FitText.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QFontMetricsF>

#include <algorithm>

namespace quorvel {

FitText FitText::fit(const QString& text, const QFont& font, double width, double minimumScale)
{
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural <= width || text.isEmpty())
        return {font, text, 1.0};
    const double size = QuorvelFont::sizeOf(font);
    // std::clamp needs minimumScale to be at most 1. A width of 150 for a natural width of 200
    // gives 0.75; a minimum of 0.8 wins, and the text is cut below if it still runs over.
    double scale = std::clamp(width / natural, minimumScale, 1.0);
    QFont shrunk = QuorvelFont::resized(font, size * scale);
    // Glyph widths do not scale exactly with the size: step down until it fits.
    while (scale > minimumScale && QFontMetricsF(shrunk).horizontalAdvance(text) > width) {
        scale = std::max(minimumScale, scale - 0.02);
        shrunk = QuorvelFont::resized(font, size * scale);
    }
    const QFontMetricsF metrics(shrunk);
    QString shown = text;
    if (metrics.horizontalAdvance(text) > width)
        shown = metrics.elidedText(text, Qt::ElideRight, std::max(width, 0.0));
    return {shrunk, shown, scale};
}

} // namespace quorvel
