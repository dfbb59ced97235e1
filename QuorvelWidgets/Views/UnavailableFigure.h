#pragma once

#include <QLocale>
#include <QString>

namespace quorvel {

// The word a screen shows where a figure cannot be read ("Unavailable", translated).
QString unavailableText();

// `value` with `decimals` and `unit` (C style: a full stop, no grouping), or
// the unavailable word when the reading is not a number.
QString figureOrUnavailable(double value, int decimals, const char* unit);
// The same in `locale`'s digits.
QString figureOrUnavailable(double value, int decimals, const char* unit, const QLocale& locale);

} // namespace quorvel
