#pragma once

#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Stores/DataPlanPreferences.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace quorvel {

// What the data-plan screen shows, worked out from the plan, the stored daily
// usage, the moment and the calendar alone, so the view only lays it out.
// Texts are in the current language.
struct DataPlanTabFigures {
    enum class RingHue { green, orange, red };

    static constexpr double warningFraction = 0.8;
    static constexpr double limitFraction = 1.0;
    // Use beyond one and a half plans counts as one and a half.
    static constexpr double largestFraction = 1.5;
    // The recent daily average is taken over this many days.
    static constexpr int averageDays = 7;

    Date cycleStart;
    qint64 daysLeft = 0;
    qint64 cycleUsedBytes = 0; // cellular bytes from the cycle start through now
    qint64 planBytes = 0;
    double usedFraction = 0;   // used / plan, within 0…1.5
    double ringFraction = 0;   // the ring's share, within 0…1
    RingHue ringHue = RingHue::green;
    QString centerLabel;       // "0%" … "100%"
    QString usageLine;         // "1.5 GiB of 20 GiB"
    QString daysLeftLine;      // "12 days left in this cycle" ("1 day" for one)
    std::optional<qint64> projectedDaysUntilLimit;
    std::optional<QString> projectionLine;
    // The days of the cycle, in their stored order, for the chart.
    QList<DailyNetworkUsagePoint> cycleDays;
    // Whether any day of the cycle moved cellular bytes; without, the chart's
    // place says so instead.
    bool hasCellularUse = false;

    bool operator==(const DataPlanTabFigures&) const = default;

    static DataPlanTabFigures make(const DataPlanPreferences& preferences, const QList<DailyNetworkUsagePoint>& days,
                                   Date now, const QTimeZone& calendar);

    // Used over plan bytes: 0 for a plan under one byte or a share that is
    // not a finite number, at most largestFraction.
    static double fractionOf(qint64 used, qint64 plan);
    // Green below 0.8, orange below 1.0, red from there on.
    static RingHue hueFor(double fraction);
    // "You may exceed your plan today at this rate." for 0 days, else "At
    // this rate, you'll reach your limit in about N days." ("1 day" for one)
    static QString projectionText(qint64 days);
};

} // namespace quorvel
