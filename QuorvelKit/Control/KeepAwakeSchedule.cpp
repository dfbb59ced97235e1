/*
 * Tests whether a moment falls inside a weekly keep-awake window, writes that window as text, and
 * converts the schedule to and from JSON.
 */
#include "QuorvelKit/Control/KeepAwakeSchedule.h"

#include "QuorvelKit/Foundation/Json.h"

#include <QDateTime>

#include <algorithm>

namespace quorvel {

KeepAwakeSchedule KeepAwakeSchedule::defaultSchedule()
{
    return {false, {2, 3, 4, 5, 6}, 540, 1080};
}

QString KeepAwakeSchedule::summaryText() const
{
    // Integer division and remainder as C does them, also for odd stored values.
    return QString::asprintf("%02d:%02d\u2013%02d:%02d", startMinutes / 60, startMinutes % 60, endMinutes / 60,
                             endMinutes % 60);
}

bool KeepAwakeSchedule::contains(Date date, const QTimeZone& zone) const
{
    if (!isEnabled || weekdays.isEmpty())
        return false;
    // Weekday and minute must both come from the time in `zone`, since one instant can fall on
    // different days in different zones.
    const QDateTime local = date.toDateTime().toTimeZone(zone);
    if (!local.isValid())
        return false;
    // Qt counts Monday = 1 ... Sunday = 7; the schedule counts Sunday = 1.
    const int weekday = local.date().dayOfWeek() % 7 + 1;
    const int minute = local.time().hour() * 60 + local.time().minute();
    // An equal start and end give an empty window: no minute is both at least 540 and below 540.
    if (endMinutes >= startMinutes)
        return weekdays.contains(weekday) && startMinutes <= minute && minute < endMinutes;
    if (minute >= startMinutes)
        return weekdays.contains(weekday);
    // The morning part of a night window belongs to the day before. With 1320 to 360, Monday 02:00
    // (weekday 2, minute 120) looks for Sunday, 1, and a Sunday morning looks for 7.
    if (minute < endMinutes)
        return weekdays.contains(weekday == 1 ? 7 : weekday - 1);
    return false;
}

QJsonObject KeepAwakeSchedule::toJson() const
{
    // A QSet has no fixed order, so the days are sorted to give equal schedules the same array.
    QList<int> days(weekdays.cbegin(), weekdays.cend());
    std::sort(days.begin(), days.end());
    return json::ObjectWriter()
        .put("isEnabled", isEnabled)
        .put("weekdays", days)
        .put("startMinutes", startMinutes)
        .put("endMinutes", endMinutes);
}

KeepAwakeSchedule KeepAwakeSchedule::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    const auto days = r.required<QList<int>>("weekdays");
    return {r.required<bool>("isEnabled"), QSet<int>(days.cbegin(), days.cend()), r.required<int>("startMinutes"),
            r.required<int>("endMinutes")};
}

} // namespace quorvel
