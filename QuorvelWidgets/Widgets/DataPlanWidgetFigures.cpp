/*
 * Turns a stored data plan into the numbers, text and tones the widget shows, so that drawing
 * needs no arithmetic on bytes.
 */
#include "QuorvelWidgets/Widgets/DataPlanWidgetFigures.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <cmath>

namespace quorvel {

namespace {
constexpr double maximumPlanGB = 1e12;
} // namespace

double DataPlanWidgetFigures::clampedPlanSizeGB(double planSizeGB)
{
    // Infinity becomes 0 here, where clamping alone would have made it the largest plan.
    return std::isfinite(planSizeGB) ? clampedOrLow(planSizeGB, 0.0, maximumPlanGB) : 0.0;
}

DataPlanWidgetFigures DataPlanWidgetFigures::from(const SharedDataPlanSnapshot& plan)
{
    DataPlanWidgetFigures f;
    f.planSizeGB = clampedPlanSizeGB(plan.planSizeGB);
    f.planBytes = saturatingCast<qint64>(f.planSizeGB * SharedDataPlanSnapshot::bytesPerGB);
    // A plan under one byte would mean dividing by zero or by a negative size.
    f.usedFraction = f.planBytes < 1
        ? 0.0
        : clampedOrLow(static_cast<double>(plan.usedCellularBytes) / static_cast<double>(f.planBytes), 0.0, 1.0);
    f.usedPercent = saturatingRound<int>(f.usedFraction * 100.0);
    const qint64 left = saturatingSub(f.planBytes, plan.usedCellularBytes);
    f.gigabytesLeft = left < 1 ? 0.0 : static_cast<double>(left) / SharedDataPlanSnapshot::bytesPerGB;
    f.wholeQuotaGB = saturatingCast<qint64>(f.planSizeGB);
    // A negative count must become 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    f.usedText = Format::bytes(static_cast<quint64>(std::max<qint64>(plan.usedCellularBytes, 0)));
    f.daysRemaining = plan.daysRemainingInCycle;
    f.billingCycleStartDay = plan.billingCycleStartDay;
    f.daysUntilLimit = plan.daysUntilLimitProjection;
    f.carrierName = plan.carrierName;

    // The gradient turns orange at 0.8 itself, the dot below only above it.
    f.gradient = f.usedFraction >= 1.0 ? Gradient::overLimit
        : f.usedFraction >= 0.8        ? Gradient::nearLimit
                                       : Gradient::normal;
    f.statusDot = plan.usedCellularBytes >= f.planBytes ? Tone::red
        : f.usedFraction > 0.8                          ? Tone::orange
                                                        : Tone::purple;
    // Orange means the limit comes before the cycle ends: 10 days against 14 left. Equal days, or
    // no projection, stay green.
    f.projectionTone = f.daysUntilLimit && *f.daysUntilLimit < f.daysRemaining ? Tone::orange : Tone::green;
    return f;
}

} // namespace quorvel
