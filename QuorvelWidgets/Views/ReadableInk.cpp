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

QColor inkOverPlates(const QColor& preferred, const QList<QColor>& plates)
{
    const auto worst = [&](const QColor& ink) {
        double lowest = 21;
        for (const QColor& plate : plates)
            lowest = std::min(lowest, contrastRatio(laidOver(ink, plate), plate));
        return lowest;
    };
    // A margin over 4.5:1: a shaded fill passes through colours between the
    // ones listed.
    if (worst(preferred) >= 4.8)
        return preferred;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    return worst(white) >= worst(black) ? white : black;
}

} // namespace quorvel
