#pragma once

#include "QuorvelKit/Foundation/Date.h"

namespace quorvel {

// One calendar month of the battery-health history, for the monthly table.
struct MonthlyBatterySummary {
    Date id;    // always the month
    Date month; // start of the calendar month
    double averageHealth = 0;
    qint64 latestCycleCount = 0;

    MonthlyBatterySummary(Date month_, double averageHealth_, qint64 latestCycleCount_)
        : id(month_), month(month_), averageHealth(averageHealth_), latestCycleCount(latestCycleCount_)
    {
    }

    bool operator==(const MonthlyBatterySummary&) const = default;
};

} // namespace quorvel
