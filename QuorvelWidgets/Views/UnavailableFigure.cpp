/*
 * Formats a reading as text and puts one translated word in place of NaN and infinities.
 */
#include "QuorvelWidgets/Views/UnavailableFigure.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <cmath>

namespace quorvel {

QString unavailableText()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable"));
}

QString figureOrUnavailable(double value, int decimals, const char* unit)
{
    if (!std::isfinite(value))
        return unavailableText();
    // The unit is joined on as it is, so any space must be part of it: 3.14159 with 1 decimal and
    // " W" gives "3.1 W".
    return QString::number(value, 'f', decimals) + QString::fromUtf8(unit);
}

QString figureOrUnavailable(double value, int decimals, const char* unit, const QLocale& locale)
{
    if (!std::isfinite(value))
        return unavailableText();
    return locale.toString(value, 'f', decimals) + QString::fromUtf8(unit);
}

} // namespace quorvel
