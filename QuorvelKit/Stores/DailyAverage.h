#pragma once

#include "QuorvelKit/Foundation/Date.h"

namespace quorvel {

// The moving average of a per-day figure at the point that ends the window.
struct DailyAverage {
    Date id; // equals day
    Date day;
    double average = 0.0;

    DailyAverage() = default;
    DailyAverage(Date day, double average) : id(day), day(day), average(average) {}

    bool operator==(const DailyAverage&) const = default;
};

} // namespace quorvel
