/*
 * Adds up each day's download and upload counts per connection kind and shapes the sums into bars,
 * an average line and axis ticks; a separate pass totals the bytes by network name. Daily and
 * monthly bars both end in filtered(), so an excluded series and a negative total become 0 in one
 * place. Byte sums go through saturatingAdd(), because overflow of a plain signed addition is
 * undefined. No function keeps state between calls.
 */
#include "Quorvel/Parts/NetworkUsageFigures.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Stores/NetworkNameClass.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace quorvel::networkUsageFigures {
namespace {

qint64 wifiOf(const DailyNetworkUsagePoint& p)
{
    return saturatingAdd(p.wifiDownloaded, p.wifiUploaded);
}

qint64 cellularOf(const DailyNetworkUsagePoint& p)
{
    return saturatingAdd(p.cellularDownloaded, p.cellularUploaded);
}

Bar filtered(Date position, qint64 wifi, qint64 cellular, Filter filter)
{
    // With the filter on all, 500 Wi-Fi and -20 cellular give a bar of 500 and 0, so a negative
    // count cannot pull the stack down.
    return Bar{position, filter == Filter::cellular ? 0 : std::max<qint64>(0, wifi),
               filter == Filter::wifi ? 0 : std::max<qint64>(0, cellular)};
}

} // namespace

QList<Range> allRanges()
{
    return {Range::days7, Range::days30, Range::days90, Range::year1, Range::years5};
}

QString rangeLabel(Range range)
{
    switch (range) {
    case Range::days7:
        return QStringLiteral("7D");
    case Range::days30:
        return QStringLiteral("30D");
    case Range::days90:
        return QStringLiteral("90D");
    case Range::year1:
        return QStringLiteral("1Y");
    case Range::years5:
        return QStringLiteral("5Y");
    }
    return {};
}

int dayCount(Range range)
{
    switch (range) {
    case Range::days7:
        return 7;
    case Range::days30:
        return 30;
    case Range::days90:
        return 90;
    case Range::year1:
        return 365;
    case Range::years5:
        return 1825;
    }
    // Reached only by a value outside the enumeration, which is treated as 30 days.
    return 30;
}

bool isMonthly(Range range)
{
    return range == Range::year1 || range == Range::years5;
}

QList<Filter> allFilters()
{
    return {Filter::all, Filter::wifi, Filter::cellular};
}

QString filterLabel(Filter filter)
{
    switch (filter) {
    case Filter::all:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All"));
    case Filter::wifi:
        return QStringLiteral("Wi-Fi");
    case Filter::cellular:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cellular"));
    }
    return {};
}

bool hasCellularData(const QList<DailyNetworkUsagePoint>& days)
{
    return std::any_of(days.cbegin(), days.cend(), [](const DailyNetworkUsagePoint& p) { return cellularOf(p) > 0; });
}

Filter chartFilter(Filter chosen, bool hasCellular)
{
    // Without cellular data the choice is ignored, even when it was cellular, so the chart is not
    // filtered down to an empty series.
    return hasCellular ? chosen : Filter::wifi;
}

qint64 Bar::height() const
{
    return saturatingAdd(wifi, cellular);
}

QList<Bar> dailyBars(const QList<DailyNetworkUsagePoint>& points, Filter filter)
{
    QList<DailyNetworkUsagePoint> sorted = points;
    // Sorts a copy, so the caller's list keeps its order. Points with an equal day stay in their
    // given order, and each still gets its own bar.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.day.secondsSinceReferenceDate() < b.day.secondsSinceReferenceDate(); });
    QList<Bar> bars;
    for (const DailyNetworkUsagePoint& p : sorted)
        bars.append(filtered(p.day, wifiOf(p), cellularOf(p), filter));
    return bars;
}

QList<Bar> monthlyBars(const QList<DailyNetworkUsagePoint>& points, Filter filter, const QTimeZone& calendar)
{
    QList<Bar> bars;
    // Nothing is sorted here: the bars take the order in which monthlyTotals() returns the months.
    for (const MonthlyNetworkUsageSummary& month : NetworkUsageSummary::monthlyTotals(points, calendar))
        bars.append(filtered(month.month, month.wifiTotal, month.cellularTotal, filter));
    return bars;
}

QString barLabel(Date position, bool monthly, const QTimeZone& calendar, const QLocale& locale)
{
    // The zone must be applied before the date is taken: 23:30 UTC on 13 June is already 14 June
    // two hours further east.
    const QDate day = position.toDateTime().toTimeZone(calendar).date();
    return locale.toString(day, monthly ? QStringLiteral("MMM yyyy") : QStringLiteral("d MMM"));
}

QList<DailyAverage> averageLine(const QList<DailyNetworkUsagePoint>& points, Filter filter)
{
    return NetworkUsageSummary::movingAverage(points, 7, [filter](const DailyNetworkUsagePoint& p) {
        switch (filter) {
        case Filter::wifi:
            return wifiOf(p);
        case Filter::cellular:
            return cellularOf(p);
        case Filter::all:
            break;
        }
        return saturatingAdd(wifiOf(p), cellularOf(p));
    });
}

bool drawsChart(const QList<DailyNetworkUsagePoint>& points)
{
    return points.size() >= 2;
}

QList<qint64> axisTicks(double highest)
{
    // The negated comparison also catches NaN, which a plain test for <= 0 would let through. The
    // list is never empty, so callers may read its last tick.
    if (!(highest > 0) || !std::isfinite(highest))
        return {0};
    // Steps in binary units, so the labels read whole KiB, MiB or GiB.
    double unit = 1;
    // Moves up a unit while the figure is 4096 or more of the current one. For 10,000,000 bytes
    // that passes KiB (9765.6) and stops at MiB (9.54).
    while (highest / unit >= 1024.0 * 4 && unit < std::pow(1024.0, 6))
        unit *= 1024;
    const double raw = highest / unit / 4.0;
    // The largest power of ten not above the raw step, so one of the factors up to 10 reaches it.
    // The 9.54 MiB give a raw step of 2.38 and a magnitude of 1; 1 and 2 fall short, 5 fits, and
    // the ticks are 0, 5 and 10 MiB.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= raw)
            break;
    }
    // Ticks are whole bytes, so smaller steps would repeat values. A highest of 2 gives a step of
    // 0.5, raised to 1, and ticks 0, 1 and 2.
    step = std::max(1.0, step * unit);
    QList<qint64> ticks;
    for (double value = 0; ; value += step) {
        ticks.append(saturatingCast<qint64>(value));
        // The first tick at or above the highest figure ends the axis; the size check bounds the
        // loop at 13 ticks.
        if (value >= highest || ticks.size() > 12)
            break;
    }
    return ticks;
}

QList<NetworkShare> perNetwork(const QList<DailyNetworkUsagePoint>& days)
{
    QHash<QString, qint64> totals;
    // Hash iteration has no defined order, so first appearance is recorded here. With the stable
    // sort it settles ties: A 5, B 9, C 5 come out as B, A, C.
    QStringList order;
    for (const DailyNetworkUsagePoint& day : days) {
        for (auto it = day.networkBreakdown.cbegin(); it != day.networkBreakdown.cend(); ++it) {
            if (!totals.contains(it.key()))
                order.append(it.key());
            totals[it.key()] = saturatingAdd(totals.value(it.key()), it.value());
        }
    }
    QList<NetworkShare> list;
    for (const QString& name : std::as_const(order))
        list.append(NetworkShare{name, totals.value(name)});
    std::stable_sort(list.begin(), list.end(), [](const NetworkShare& a, const NetworkShare& b) { return a.bytes > b.bytes; });
    return list;
}

double share(qint64 bytes, double total)
{
    return total > 0 ? double(bytes) / total : 0.0;
}

RowStyle rowStyle(const QString& name)
{
    const NetworkNameClass kind = NetworkNameClass::of(name);
    // Wired is tested first, so a name that is both wired and cellular gets the cable symbol but
    // keeps the cellular orange.
    if (kind.wired)
        return {QStringLiteral("cable.connector"), kind.cellular ? RowHue::orange : RowHue::purple};
    if (kind.cellular)
        return {QStringLiteral("antenna.radiowaves.left.and.right"), RowHue::orange};
    return {QStringLiteral("wifi"), RowHue::blue};
}

QString exportFileName()
{
    return QStringLiteral("Quorvel-NetworkUsage.csv");
}

} // namespace quorvel::networkUsageFigures
