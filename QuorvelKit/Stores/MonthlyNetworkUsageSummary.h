#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QtGlobal>

namespace quorvel {

// Wi-Fi and cellular bytes (down and up) of one calendar month.
struct MonthlyNetworkUsageSummary {
    Date id; // equals month
    Date month; // start of the month
    qint64 wifiTotal = 0;
    qint64 cellularTotal = 0;

    MonthlyNetworkUsageSummary() = default;
    MonthlyNetworkUsageSummary(Date month_, qint64 wifiTotal_, qint64 cellularTotal_)
        : id(month_), month(month_), wifiTotal(wifiTotal_), cellularTotal(cellularTotal_)
    {
    }

    bool operator==(const MonthlyNetworkUsageSummary&) const = default;
};

} // namespace quorvel
