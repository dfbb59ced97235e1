#pragma once

#include "QuorvelKit/Foundation/BatteryChargeSessionPoint.h"
#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"
#include "QuorvelKit/Stores/MetricHistory.h"

#include <QList>
#include <QString>

namespace quorvel {

// The one exporter of the battery-health history, the charge sessions and the
// recent metric samples as CSV text (the device report writes each to a file of
// its own). Pure functions of their argument: no state, no files, no failure.
//
// Every text is a header line plus one line per record, oldest first (stable
// sort), joined by line feeds with none after the last line. Fields follow
// RFC 4180 quoting; outside text (device names, OS versions) is formula-safe;
// numbers use a point whatever the locale; times are ISO 8601 UTC with Z.
class HistoryCSVExporter {
public:
    HistoryCSVExporter() = delete;

    // Date, Cycle Count, Health % (one decimal), Design/Full Charge Capacity mAh, Device, OS.
    static QString batteryHealthCSV(const QList<BatteryHistoryPoint>& points);

    // Start, End, Start %, End %, Gained %, Duration Minutes, Device, Start/End Observed.
    static QString chargeSessionsCSV(const QList<BatteryChargeSessionPoint>& sessions);

    // Timestamp, Metric (its stored name), Value (two decimals), every metric's
    // points in one list ordered by time.
    static QString metricsCSV(const MetricHistory& history);
};

} // namespace quorvel
