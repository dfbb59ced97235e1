/*
 * Formats card figures through Format after testing them with std::isfinite, so that NaN and both
 * infinities come out as the dash instead.
 */
#include "Quorvel/Dashboard/CardFigureText.h"

#include "QuorvelKit/Foundation/Format.h"

#include <cmath>

namespace quorvel {

QString CardFigureText::percent(double value, int decimals)
{
    return std::isfinite(value) ? Format::percent(value, decimals) : unavailable();
}

QString CardFigureText::rate(double bytesPerSecond, NetworkDisplayUnit unit)
{
    return std::isfinite(bytesPerSecond) ? Format::rate(bytesPerSecond, unit) : unavailable();
}

} // namespace quorvel
