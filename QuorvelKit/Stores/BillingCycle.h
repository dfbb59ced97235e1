#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QTimeZone>

namespace quorvel {

// Billing-cycle dates of a data plan. A cycle starts at midnight of its start
// day (1…28; later days are taken as 28) in the calendar's time zone. All
// arithmetic is on calendar dates, so months of any length, leap years and
// daylight-saving changes come out right. The application passes the system
// time zone.
namespace BillingCycle {

qint64 clampStartDay(qint64 day);

// Midnight of the start day of the cycle that contains `today`.
Date currentCycleStart(qint64 startDay, Date today, const QTimeZone& calendar);
// The current cycle start plus one calendar month.
Date nextCycleStart(qint64 startDay, Date today, const QTimeZone& calendar);
// Whole calendar days from today to the next cycle start (the full cycle length
// on the start day itself); never below 0.
qint64 daysRemaining(qint64 startDay, Date today, const QTimeZone& calendar);

} // namespace BillingCycle
} // namespace quorvel
