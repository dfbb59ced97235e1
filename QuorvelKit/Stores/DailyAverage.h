#pragma once

#include "QuorvelKit/Foundation/Date.h"

namespace quorvel {

// The moving average of a per-day figure at the point that ends the window.
struct DailyAverage {
    Date id; // equals day
    Date day;
    double average = 0.0;

    DailyAverage() = default;
    DailyAverage(Date day_, double average_) : id(day_), day(day_), average(average_) {}

    bool operator==(const DailyAverage&) const = default;
};

} // namespace quorvel
