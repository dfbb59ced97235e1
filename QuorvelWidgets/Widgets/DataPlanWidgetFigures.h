#pragma once

#include "QuorvelKit/Stores/SharedDataPlanSnapshot.h"

#include <QString>

#include <optional>

namespace quorvel {

// What the data-plan widget shows of one plan, worked out before drawing.
struct DataPlanWidgetFigures {
    enum class Gradient { normal, nearLimit, overLimit };  // purple, orange, red
    enum class Tone { purple, orange, red, green };

    // The plan size the figures use: 0…1e12 GB, 0 when not a finite number,
    // so no size can overflow the byte count.
    static double clampedPlanSizeGB(double planSizeGB);

    double planSizeGB = 0;     // clamped
    qint64 planBytes = 0;
    double usedFraction = 0;   // 0…1; 0 for a plan under one byte
    int usedPercent = 0;       // nearest, halves away from zero
    double gigabytesLeft = 0;  // exact plan bytes less used, never below 0
    qint64 wholeQuotaGB = 0;   // the plan size truncated
    QString usedText;          // the used bytes, 0 when negative
    qint64 daysRemaining = 0;
    qint64 billingCycleStartDay = 1;
    std::optional<qint64> daysUntilLimit;
    std::optional<QString> carrierName;

    Gradient gradient = Gradient::normal;
    Tone statusDot = Tone::purple;
    Tone projectionTone = Tone::green;

    static DataPlanWidgetFigures from(const SharedDataPlanSnapshot& plan);
};

} // namespace quorvel
