#pragma once

#include "QuorvelKit/Foundation/NetworkDisplayUnit.h"

#include <QString>

namespace quorvel {

// Figure texts of the cards that never show a measurement that is not a
// number as if it were one: such a figure reads as a dash.
class CardFigureText {
public:
    CardFigureText() = delete;

    static QString unavailable() { return QStringLiteral("—"); }
    // Format::percent of a finite value.
    static QString percent(double value, int decimals);
    // Format::rate of a finite rate.
    static QString rate(double bytesPerSecond, NetworkDisplayUnit unit);
};

} // namespace quorvel
