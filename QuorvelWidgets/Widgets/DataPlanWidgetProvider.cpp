/*
 * Builds the made-up plan behind the placeholder entry; only its time stamp varies.
 */
#include "QuorvelWidgets/Widgets/DataPlanWidgetProvider.h"

namespace quorvel {

SharedDataPlanSnapshot DataPlanWidgetProvider::placeholderPlan(Date now)
{
    constexpr qint64 gib = 1073741824;
    SharedDataPlanSnapshot plan;
    plan.capturedAt = now;
    plan.planSizeGB = 20;
    plan.usedCellularBytes = 7 * gib;
    plan.usedWifiBytes = 25 * gib;
    plan.billingCycleStartDay = 1;
    plan.daysRemainingInCycle = 14;
    // Later than the 14 days left, so the projection shows in green.
    plan.daysUntilLimitProjection = 18;
    plan.carrierName = QStringLiteral("Carrier");
    return plan;
}

} // namespace quorvel
