#pragma once

#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Stores/DailyAverage.h"
#include "QuorvelKit/Stores/MonthlyNetworkUsageSummary.h"
#include "QuorvelKit/Stores/NetworkUsageRollup.h"

#include <QList>
#include <QTimeZone>

#include <functional>

namespace quorvel {

// Computations over daily usage points shared by the usage screens, the data
// plan and the sync rollup. Points may come in any order. A date range
// [start, through] includes both ends. Operations that start from "today"
// compare against starts of days in `calendar`. Sums saturate at the 64-bit
// limits instead of wrapping.
class NetworkUsageSummary {
public:
    NetworkUsageSummary() = delete;

    using Metric = std::function<qint64(const DailyNetworkUsagePoint&)>;

    static NetworkUsageRollup rollup(const QList<DailyNetworkUsagePoint>& points, Date today,
                                     const QTimeZone& calendar);
    // Oldest month first; months without points do not appear.
    static QList<MonthlyNetworkUsageSummary> monthlyTotals(const QList<DailyNetworkUsagePoint>& points,
                                                           const QTimeZone& calendar);
    // One average per point, oldest first. The window counts points, not
    // calendar days; a window below 1 counts as 1.
    static QList<DailyAverage> movingAverage(const QList<DailyNetworkUsagePoint>& points, int window,
                                             const Metric& metric);
    static qint64 cellularTotal(const QList<DailyNetworkUsagePoint>& points, Date start, Date through);
    static qint64 wifiTotal(const QList<DailyNetworkUsagePoint>& points, Date start, Date through);
    // Cellular bytes of the last `days` days divided by the number of points
    // found there (not by `days`); 0 without points.
    static double averageDailyCellular(const QList<DailyNetworkUsagePoint>& points, int days, Date today,
                                       const QTimeZone& calendar);

    static qint64 totalBytes(const QList<DailyNetworkUsagePoint>& points, Date start, Date through);
    static qint64 downloadedBytes(const QList<DailyNetworkUsagePoint>& points, Date start, Date through);
    static qint64 uploadedBytes(const QList<DailyNetworkUsagePoint>& points, Date start, Date through);
    static Date monthStart(const DailyNetworkUsagePoint& point, const QTimeZone& calendar);

    // Start of the day containing `instant`, and that start moved by whole days.
    static Date startOfDay(Date instant, const QTimeZone& calendar);
    static Date addingDays(Date dayStart, qint64 days, const QTimeZone& calendar);
};

} // namespace quorvel
