#pragma once

#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"
#include "QuorvelKit/Stores/MonthlyBatterySummary.h"

#include <QList>
#include <QTimeZone>

namespace quorvel {

namespace BatteryHistorySummary {

// One summary per calendar month (in the calendar's time zone) that has points,
// latest month first: the mean health of its points and the cycle count of its
// latest point (the first of them in input order on a tie).
QList<MonthlyBatterySummary> monthlyAverages(const QList<BatteryHistoryPoint>& points, const QTimeZone& calendar);

} // namespace BatteryHistorySummary
} // namespace quorvel
