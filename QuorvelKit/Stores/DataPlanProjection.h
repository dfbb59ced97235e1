#pragma once

#include <QtGlobal>

#include <optional>

namespace quorvel {

// How long the rest of a data plan lasts at the recent daily use.
namespace DataPlanProjection {

// Days until the plan is used up, rounded up; 0 when it already is; absent when
// there is no recent use to project from (an average of 0, below 0 or NaN).
std::optional<qint64> daysUntilLimit(qint64 usedBytes, qint64 limitBytes, double recentDailyAverageBytes);

} // namespace DataPlanProjection
} // namespace quorvel
