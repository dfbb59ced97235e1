/*
 * Groups points by local calendar month in one pass, then averages each group and sorts the
 * months. The input may be in any order.
 */
#include "QuorvelKit/Stores/BatteryHistorySummary.h"

#include <QDate>
#include <QHash>

namespace quorvel::BatteryHistorySummary {
namespace {

// Maps each date in a month to the same instant, which serves as the grouping key. A date that
// can't be converted is returned unchanged and so forms its own group.
Date monthStart(Date date, const QTimeZone& calendar)
{
    const QDate local = date.toDateTime().toTimeZone(calendar).date();
    if (!local.isValid())
        return date;
    // startOfDay gives the first valid moment, even where a clock change skips midnight.
    const QDateTime start = QDate(local.year(), local.month(), 1).startOfDay(calendar);
    return start.isValid() ? Date::fromDateTime(start) : date;
}

struct Group {
    Date month;
    double healthSum = 0;
    qsizetype count = 0;
    Date latestDate;
    qint64 latestCycleCount = 0;
};

} // namespace

QList<MonthlyBatterySummary> monthlyAverages(const QList<BatteryHistoryPoint>& points, const QTimeZone& calendar)
{
    QList<Group> groups;
    // Holds positions in groups, which stay valid as the list grows.
    QHash<double, qsizetype> indexByMonth;
    for (const BatteryHistoryPoint& point : points) {
        const Date month = monthStart(point.date, calendar);
        const auto found = indexByMonth.constFind(month.secondsSinceReferenceDate());
        if (found == indexByMonth.cend()) {
            indexByMonth.insert(month.secondsSinceReferenceDate(), groups.size());
            groups.append(Group{month, point.health, 1, point.date, point.cycleCount});
            continue;
        }
        Group& group = groups[*found];
        group.healthSum += point.health;
        ++group.count;
        if (point.date > group.latestDate) { // strictly later: the first of equal dates stays
            group.latestDate = point.date;
            group.latestCycleCount = point.cycleCount;
        }
    }

    QList<MonthlyBatterySummary> out;
    out.reserve(groups.size());
    // A group starts with one point, so count is never zero. Healths of 90 and 80 average to 85.
    for (const Group& group : groups)
        out.append(MonthlyBatterySummary(group.month, group.healthSum / static_cast<double>(group.count),
                                         group.latestCycleCount));
    std::sort(out.begin(), out.end(),
              [](const MonthlyBatterySummary& a, const MonthlyBatterySummary& b) { return a.month > b.month; });
    return out;
}

} // namespace quorvel::BatteryHistorySummary
