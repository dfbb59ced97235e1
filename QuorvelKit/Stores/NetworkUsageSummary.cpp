/*
 * Reduces lists of daily usage points to range sums, averages and month buckets. The range sums
 * share one template, which filters points by day and adds up a figure chosen by the caller; the
 * rollup and the cellular average first turn "today" into day starts by calendar arithmetic.
 * Nothing is kept between calls, so they may come in any order. Days are compared as exact
 * instants, so points should carry day starts made with the same calendar that is passed in.
 */
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <QMap>

#include <algorithm>

namespace quorvel {
namespace {

bool usageSummaryInRange(const DailyNetworkUsagePoint& point, Date start, Date through)
{
    return start <= point.day && point.day <= through;
}

template <typename F>
qint64 usageSummarySum(const QList<DailyNetworkUsagePoint>& points, Date start, Date through, F figure)
{
    qint64 sum = 0;
    for (const auto& point : points) {
        if (usageSummaryInRange(point, start, through))
            sum = saturatingAdd(sum, figure(point));
    }
    return sum;
}

qint64 usageSummaryWifi(const DailyNetworkUsagePoint& p)
{
    return saturatingAdd(p.wifiDownloaded, p.wifiUploaded);
}

qint64 usageSummaryCellular(const DailyNetworkUsagePoint& p)
{
    return saturatingAdd(p.cellularDownloaded, p.cellularUploaded);
}

} // namespace

Date NetworkUsageSummary::startOfDay(Date instant, const QTimeZone& calendar)
{
    const QDateTime local = instant.toDateTime().toTimeZone(calendar);
    // This gives the first moment that exists on the date, which is later than 00:00 where a clock
    // change skips midnight. An instant without a valid day start comes back unchanged.
    const QDateTime start = local.date().startOfDay(calendar);
    return start.isValid() ? Date::fromDateTime(start) : instant;
}

Date NetworkUsageSummary::addingDays(Date dayStart, qint64 days, const QTimeZone& calendar)
{
    const QDateTime local = dayStart.toDateTime().toTimeZone(calendar);
    const QDate moved = local.date().addDays(days);
    if (!moved.isValid())
        return dayStart;
    // Moving the date and keeping the wall time, rather than adding 86,400 seconds per day, keeps
    // the result on a day boundary when a clock change makes a day 23 or 25 hours long.
    const QDateTime result(moved, local.time(), calendar);
    return result.isValid() ? Date::fromDateTime(result) : dayStart;
}

qint64 NetworkUsageSummary::totalBytes(const QList<DailyNetworkUsagePoint>& points, Date start, Date through)
{
    return usageSummarySum(points, start, through, [](const auto& p) { return p.total(); });
}

qint64 NetworkUsageSummary::downloadedBytes(const QList<DailyNetworkUsagePoint>& points, Date start, Date through)
{
    return usageSummarySum(points, start, through, [](const auto& p) { return p.totalDownloaded(); });
}

qint64 NetworkUsageSummary::uploadedBytes(const QList<DailyNetworkUsagePoint>& points, Date start, Date through)
{
    return usageSummarySum(points, start, through, [](const auto& p) { return p.totalUploaded(); });
}

NetworkUsageRollup NetworkUsageSummary::rollup(const QList<DailyNetworkUsagePoint>& points, Date today,
                                               const QTimeZone& calendar)
{
    // Today counts as one of the days, so a span of 7 reaches back 6 and a span of 30 reaches back
    // 29: for 30 March, w is 24 March and m is 1 March. Passing the same start and end picks out a
    // single day.
    const Date s = startOfDay(today, calendar);
    const Date y = addingDays(s, -1, calendar);
    const Date w = addingDays(s, -6, calendar);
    const Date m = addingDays(s, -29, calendar);
    return NetworkUsageRollup{totalBytes(points, s, s),       totalBytes(points, y, y),
                              totalBytes(points, w, s),       totalBytes(points, m, s),
                              downloadedBytes(points, s, s),  uploadedBytes(points, s, s)};
}

Date NetworkUsageSummary::monthStart(const DailyNetworkUsagePoint& point, const QTimeZone& calendar)
{
    // The month is read from the local date, so a point at 23:00 UTC on 31 January belongs to
    // February in a zone two hours ahead.
    const QDate local = point.day.toDateTime().toTimeZone(calendar).date();
    const QDate first(local.year(), local.month(), 1);
    const QDateTime start = first.startOfDay(calendar);
    return start.isValid() ? Date::fromDateTime(start) : point.day;
}

QList<MonthlyNetworkUsageSummary> NetworkUsageSummary::monthlyTotals(const QList<DailyNetworkUsagePoint>& points,
                                                                     const QTimeZone& calendar)
{
    // Points of one month share a bucket because monthStart gives them the identical instant,
    // which makes the floating-point key safe to look up exactly.
    QMap<double, MonthlyNetworkUsageSummary> months; // ordered by month start
    for (const auto& point : points) {
        const Date month = monthStart(point, calendar);
        auto it = months.find(month.secondsSinceReferenceDate());
        if (it == months.end())
            it = months.insert(month.secondsSinceReferenceDate(), MonthlyNetworkUsageSummary(month, 0, 0));
        it->wifiTotal = saturatingAdd(it->wifiTotal, usageSummaryWifi(point));
        it->cellularTotal = saturatingAdd(it->cellularTotal, usageSummaryCellular(point));
    }
    return months.values();
}

QList<DailyAverage> NetworkUsageSummary::movingAverage(const QList<DailyNetworkUsagePoint>& points, int window,
                                                       const Metric& metric)
{
    const qsizetype span = std::max(window, 1);
    QList<DailyNetworkUsagePoint> sorted = points;
    // Sorting works on a copy, so the caller's list keeps its order, and points with equal days
    // stay in the order they came.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.day < b.day; });
    QList<DailyAverage> result;
    result.reserve(sorted.size());
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        // The window is cut short at the front: with a span of 3, index 0 averages one point,
        // index 1 two, and index 4 the points 2 to 4. Dividing by the actual number of points
        // keeps the early averages from being pulled down.
        const qsizetype first = std::max<qsizetype>(0, i - span + 1);
        double sum = 0.0;
        for (qsizetype j = first; j <= i; ++j)
            sum += static_cast<double>(metric(sorted[j]));
        result.append(DailyAverage(sorted[i].day, sum / static_cast<double>(i - first + 1)));
    }
    return result;
}

qint64 NetworkUsageSummary::cellularTotal(const QList<DailyNetworkUsagePoint>& points, Date start, Date through)
{
    return usageSummarySum(points, start, through, usageSummaryCellular);
}

qint64 NetworkUsageSummary::wifiTotal(const QList<DailyNetworkUsagePoint>& points, Date start, Date through)
{
    return usageSummarySum(points, start, through, usageSummaryWifi);
}

double NetworkUsageSummary::averageDailyCellular(const QList<DailyNetworkUsagePoint>& points, int days, Date today,
                                                 const QTimeZone& calendar)
{
    const Date end = startOfDay(today, calendar);
    // For 7 days the range starts 6 days before today. For 0 days it starts after its own end, so
    // no point matches and the result is 0. Widening before the subtraction keeps the smallest int
    // from overflowing.
    const Date begin = addingDays(end, -(static_cast<qint64>(days) - 1), calendar);
    qint64 sum = 0;
    qint64 count = 0;
    for (const auto& point : points) {
        if (!usageSummaryInRange(point, begin, end))
            continue;
        sum = saturatingAdd(sum, usageSummaryCellular(point));
        ++count;
    }
    // Two points of 100 and 300 bytes within a 7-day range give 200, since days without a point do
    // not count.
    return count == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(count);
}

} // namespace quorvel
