/*
 * Maps each glow accent to its fixed colour, the same in light and dark schemes.
 */
#include "QuorvelWidgets/Views/BentoGlowAccent.h"

namespace quorvel {

QColor color(BentoGlowAccent accent)
{
    switch (accent) {
    case BentoGlowAccent::none:
        return QColor(0, 0, 0, 0);
    case BentoGlowAccent::emerald:
        return QColor::fromRgbF(0.0f, 0.9f, 0.46f);
    case BentoGlowAccent::cyan:
        return QColor::fromRgbF(0.0f, 0.82f, 1.0f);
    case BentoGlowAccent::amber:
        return QColor::fromRgbF(1.0f, 0.57f, 0.0f);
    case BentoGlowAccent::crimson:
        return QColor::fromRgbF(1.0f, 0.09f, 0.27f);
    case BentoGlowAccent::violet:
        return QColor::fromRgbF(0.49f, 0.3f, 1.0f);
    case BentoGlowAccent::blue:
        return QColor::fromRgbF(0.16f, 0.5f, 0.98f);
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers
    // that check enum switches can report a missing case.
    return QColor(0, 0, 0, 0);
}

} // namespace quorvel
