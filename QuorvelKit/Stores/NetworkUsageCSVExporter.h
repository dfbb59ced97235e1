#pragma once

#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"

#include <QList>
#include <QString>
#include <QTimeZone>

namespace quorvel {

// The daily usage as CSV: a header line, then one line per point, oldest day
// first, lines joined by a line feed with none after the last.
class NetworkUsageCSVExporter {
public:
    NetworkUsageCSVExporter() = delete;

    static constexpr const char* header =
        "Date,WiFi Downloaded,WiFi Uploaded,Cellular Downloaded,Cellular Uploaded,Total";

    // Days are written as yyyy-MM-dd in `calendar` (the local zone by default).
    static QString makeCSV(const QList<DailyNetworkUsagePoint>& points,
                           const QTimeZone& calendar = QTimeZone::systemTimeZone());
};

} // namespace quorvel
