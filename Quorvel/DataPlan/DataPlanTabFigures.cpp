/*
 * Works out the screen's numbers and texts in one pass, keeping no state between calls. The start
 * of the billing cycle comes first, because the bytes counted and the days kept for the chart both
 * begin there; the bytes then give the share of the plan, which gives the ring, its colour and the
 * percentage. The projection is a separate branch that adds the recent daily average and may yield
 * nothing.
 */
#include "Quorvel/DataPlan/DataPlanTabFigures.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Stores/BillingCycle.h"
#include "QuorvelKit/Stores/DataPlanProjection.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

double DataPlanTabFigures::fractionOf(qint64 used, qint64 plan)
{
    if (plan < 1)
        return 0;
    // Both sides become double first, as whole-number division would turn 5 of 20 into 0 instead
    // of 0.25.
    const double fraction = double(used) / double(plan);
    if (!std::isfinite(fraction))
        return 0;
    return std::clamp(fraction, 0.0, largestFraction);
}

DataPlanTabFigures::RingHue DataPlanTabFigures::hueFor(double fraction)
{
    if (fraction < warningFraction)
        return RingHue::green;
    if (fraction < limitFraction)
        return RingHue::orange;
    return RingHue::red;
}

QString DataPlanTabFigures::projectionText(qint64 days)
{
    if (days == 0)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "You may exceed your plan today at this rate."));
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "At this rate, you'll reach your limit in about %n days."), days);
}

DataPlanTabFigures DataPlanTabFigures::make(const DataPlanPreferences& preferences,
                                            const QList<DailyNetworkUsagePoint>& days, Date now,
                                            const QTimeZone& calendar)
{
    DataPlanTabFigures f;
    const qint64 startDay = preferences.billingCycleStartDay;
    f.cycleStart = BillingCycle::currentCycleStart(startDay, now, calendar);
    f.daysLeft = BillingCycle::daysRemaining(startDay, now, calendar);
    f.cycleUsedBytes = NetworkUsageSummary::cellularTotal(days, f.cycleStart, now);
    f.planBytes = preferences.planSizeBytes();
    f.usedFraction = fractionOf(f.cycleUsedBytes, f.planBytes);
    f.ringFraction = std::clamp(f.usedFraction, 0.0, 1.0);
    f.ringHue = hueFor(f.usedFraction);
    // The percentage text stops at 100.
    f.centerLabel = Format::percent(f.usedFraction * 100.0, 0);
    // A negative count is raised to 0 before the cast, since quint64 would wrap it to a huge
    // number.
    f.usageLine = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ of %@"),
                          {Format::bytes(quint64(std::max<qint64>(0, f.cycleUsedBytes))),
                           Format::bytes(quint64(std::max<qint64>(0, f.planBytes)))});
    f.daysLeftLine = kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n days left in this cycle"), f.daysLeft);
    // The whole list goes in, not just the cycle's days, so early in a cycle the average can still
    // draw on the days before it.
    const double average = NetworkUsageSummary::averageDailyCellular(days, averageDays, now, calendar);
    f.projectedDaysUntilLimit = DataPlanProjection::daysUntilLimit(f.cycleUsedBytes, f.planBytes, average);
    // Without a projection the line stays unset, and the view hides its label.
    if (f.projectedDaysUntilLimit)
        f.projectionLine = projectionText(*f.projectedDaysUntilLimit);
    for (const DailyNetworkUsagePoint& point : days) {
        if (point.day < f.cycleStart)
            continue;
        f.cycleDays.append(point);
        if (point.cellularDownloaded > 0 || point.cellularUploaded > 0)
            f.hasCellularUse = true;
    }
    return f;
}

} // namespace quorvel
