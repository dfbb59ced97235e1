#pragma once

#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Stores/DailyAverage.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace quorvel::networkUsageFigures {

// What the usage history sheet and its chart show, as pure functions of the
// loaded days: the ranges and filters, the chart's bars and average line,
// its axis, and the usage per network name.

enum class Range { days7, days30, days90, year1, years5 };
QList<Range> allRanges();
QString rangeLabel(Range range);  // "7D" ... "5Y", never translated
int dayCount(Range range);        // 7, 30, 90, 365, 1825
bool isMonthly(Range range);      // 1Y and 5Y draw one bar per month

enum class Filter { all, wifi, cellular };
QList<Filter> allFilters();
QString filterLabel(Filter filter); // "All" and "Cellular" translated, "Wi-Fi" never

// Whether any day moved cellular bytes.
bool hasCellularData(const QList<DailyNetworkUsagePoint>& days);
// The filter the chart draws with: the chosen one when there is cellular
// data, else Wi-Fi alone.
Filter chartFilter(Filter chosen, bool hasCellular);

// One bar group: its day (or month) and the stacked series it draws, Wi-Fi
// below cellular; a series the filter leaves out is 0.
struct Bar {
    Date position;
    qint64 wifi = 0;
    qint64 cellular = 0;
    qint64 height() const;
    bool operator==(const Bar&) const = default;
};
// One bar per day, oldest first.
QList<Bar> dailyBars(const QList<DailyNetworkUsagePoint>& points, Filter filter);
// One bar per calendar month in `calendar` that holds a point, oldest first.
QList<Bar> monthlyBars(const QList<DailyNetworkUsagePoint>& points, Filter filter, const QTimeZone& calendar);
// The date under a bar: its day ("14 Jun") or, for a monthly bar, its month
// with the full year ("Jun 2024"), so a month never reads as a day of it.
QString barLabel(Date position, bool monthly, const QTimeZone& calendar, const QLocale& locale);
// The seven-point moving average of the filter's figure, oldest first.
QList<DailyAverage> averageLine(const QList<DailyNetworkUsagePoint>& points, Filter filter);
// Fewer than two points draw no chart.
bool drawsChart(const QList<DailyNetworkUsagePoint>& points);

// The vertical axis: from 0 to a round top at or above `highest`, in about
// four steps of 1, 2 or 5 times a power of 1024 or 10 bytes.
QList<qint64> axisTicks(double highest);

// Bytes per network name over the days, largest first.
struct NetworkShare {
    QString name;
    qint64 bytes = 0;
    bool operator==(const NetworkShare&) const = default;
};
QList<NetworkShare> perNetwork(const QList<DailyNetworkUsagePoint>& days);
// The share of `bytes` in `total`, 0 when there is no total.
double share(qint64 bytes, double total);
// The row's symbol and colour from its name's whole words.
enum class RowHue { blue, purple, orange };
struct RowStyle {
    QString symbol;
    RowHue hue;
    bool operator==(const RowStyle&) const = default;
};
RowStyle rowStyle(const QString& name);

// The file name the export suggests: "Quorvel-NetworkUsage.csv".
QString exportFileName();

} // namespace quorvel::networkUsageFigures
