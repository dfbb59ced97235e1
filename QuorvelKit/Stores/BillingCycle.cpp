/*
 * Works out the billing cycle around an instant. The instant first becomes a calendar date in the
 * given zone, the month arithmetic runs on that date, and only the result turns back into an
 * instant at the start of its day. daysRemaining builds on nextCycleStart and counts between
 * dates, so a day of 23 or 25 hours still counts as one.
 */
#include "QuorvelKit/Stores/BillingCycle.h"

#include <QDate>

namespace quorvel::BillingCycle {
namespace {

QDate localDate(Date instant, const QTimeZone& calendar)
{
    return instant.toDateTime().toTimeZone(calendar).date();
}

Date startOf(QDate day, const QTimeZone& calendar)
{
    return Date::fromDateTime(day.startOfDay(calendar));
}

// The calendar date on which the cycle containing `today` began.
QDate cycleStartDate(qint64 startDay, QDate today)
{
    const int day = static_cast<int>(clampStartDay(startDay));
    int year = today.year();
    int month = today.month();
    // With start day 15, 10 January 2025 belongs to the cycle of 15 December 2024, while 15
    // January already opens a new one.
    if (today.day() < day) {
        if (--month < 1) { // January rolls back into December of the previous year
            month = 12;
            --year;
        }
    }
    return QDate(year, month, day);
}

} // namespace

qint64 clampStartDay(qint64 day)
{
    return day < 1 ? 1 : (day > 28 ? 28 : day);
}

Date currentCycleStart(qint64 startDay, Date today, const QTimeZone& calendar)
{
    const QDate local = localDate(today, calendar);
    const QDate start = cycleStartDate(startDay, local);
    if (!start.isValid() || !start.startOfDay(calendar).isValid())
        return startOf(local, calendar);
    return startOf(start, calendar);
}

Date nextCycleStart(qint64 startDay, Date today, const QTimeZone& calendar)
{
    const QDate local = localDate(today, calendar);
    const QDate start = cycleStartDate(startDay, local);
    // The start day is at most 28 and so exists in every month; addMonths never has to shorten it.
    const QDate next = start.addMonths(1);
    if (!next.isValid())
        return currentCycleStart(startDay, today, calendar);
    return startOf(next, calendar);
}

qint64 daysRemaining(qint64 startDay, Date today, const QTimeZone& calendar)
{
    const QDate local = localDate(today, calendar);
    const QDate next = localDate(nextCycleStart(startDay, today, calendar), calendar);
    if (!local.isValid() || !next.isValid())
        return 0;
    const qint64 days = local.daysTo(next);
    return days < 1 ? 0 : days;
}

} // namespace quorvel::BillingCycle
