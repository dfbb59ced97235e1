/*
 * Turns three kinds of history into CSV text. Each method works on its own copy of the records,
 * sorts it by time, then builds a header line and one line per record and joins them. The helpers
 * at the top decide how missing or non-finite values appear in a cell, so the same rule holds
 * wherever they are used. Column order is fixed twice, in the header and in the row, and the two
 * lists must be changed together.
 */
#include "QuorvelKit/Stores/HistoryCSVExporter.h"

#include "QuorvelKit/Foundation/Csv.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvel {

namespace {

// A non-finite reading has no meaningful figure: an empty cell rather than "nan".
QString csvExporterDecimal(double value, int decimals)
{
    return std::isfinite(value) ? csvNumber(value, decimals) : QString();
}

// The name wins over the model, and with neither the cell is empty. Only absence makes it fall
// back: a name that is present but empty still hides the model.
QString csvExporterDevice(const std::optional<QString>& name, const std::optional<QString>& model)
{
    if (name)
        return csvTextCell(*name);
    if (model)
        return csvTextCell(*model);
    return {};
}

QString csvExporterObserved(const std::optional<bool>& observed)
{
    // An absent flag does not compare equal to false, so a record without one is written as "yes";
    // only an explicit false gives "no".
    return observed == false ? QStringLiteral("no") : QStringLiteral("yes");
}

} // namespace

QString HistoryCSVExporter::batteryHealthCSV(const QList<BatteryHistoryPoint>& points)
{
    // The parameter is const, so the sort needs its own list; the caller's order stays as it was.
    QList<BatteryHistoryPoint> sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BatteryHistoryPoint& a, const BatteryHistoryPoint& b) { return a.date < b.date; });

    QStringList lines;
    lines.reserve(sorted.size() + 1);
    lines.append(csvLine({QStringLiteral("Date"), QStringLiteral("Cycle Count"), QStringLiteral("Health %"),
                          QStringLiteral("Design Capacity mAh"), QStringLiteral("Full Charge Capacity mAh"),
                          QStringLiteral("Device"), QStringLiteral("OS")}));
    // The const view keeps the loop from detaching the Qt list, which could copy it.
    for (const BatteryHistoryPoint& p : std::as_const(sorted)) {
        lines.append(csvLine({p.date.toIso8601(), QString::number(p.cycleCount), csvExporterDecimal(p.health, 1),
                              QString::number(p.designCapacity), QString::number(p.fullChargeCapacity),
                              csvExporterDevice(p.deviceName, p.deviceModel),
                              p.osVersion ? csvTextCell(*p.osVersion) : QString()}));
    }
    // With no points, only the header line is returned.
    return lines.join(QLatin1Char('\n'));
}

QString HistoryCSVExporter::chargeSessionsCSV(const QList<BatteryChargeSessionPoint>& sessions)
{
    QList<BatteryChargeSessionPoint> sorted = sessions;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BatteryChargeSessionPoint& a, const BatteryChargeSessionPoint& b) {
                         return a.startDate < b.startDate;
                     });

    QStringList lines;
    lines.reserve(sorted.size() + 1);
    lines.append(csvLine({QStringLiteral("Start"), QStringLiteral("End"), QStringLiteral("Start %"),
                          QStringLiteral("End %"), QStringLiteral("Gained %"), QStringLiteral("Duration Minutes"),
                          QStringLiteral("Device"), QStringLiteral("Start Observed"),
                          QStringLiteral("End Observed")}));
    for (const BatteryChargeSessionPoint& s : std::as_const(sorted)) {
        // duration() is at least one second, so a reversed session counts 0 minutes.
        const qint64 minutes = saturatingRound<qint64>(s.duration() / 60.0);
        // Dividing by 60.0 rather than 60 keeps the fraction for the rounding; a session of 5400
        // seconds gives 90 minutes.
        lines.append(csvLine({s.startDate.toIso8601(), s.endDate.toIso8601(), QString::number(s.startPercentage),
                              QString::number(s.endPercentage), QString::number(s.deltaPercentage()),
                              QString::number(minutes), csvExporterDevice(s.deviceName, s.deviceModel),
                              csvExporterObserved(s.startObserved), csvExporterObserved(s.endObserved)}));
    }
    return lines.join(QLatin1Char('\n'));
}

QString HistoryCSVExporter::metricsCSV(const MetricHistory& history)
{
    // The points are flattened into pairs first, because one sort across every metric needs each
    // point to carry its kind.
    std::vector<std::pair<MetricKind, HistoryPoint>> rows;
    for (auto it = history.cbegin(); it != history.cend(); ++it) {
        for (const HistoryPoint& p : it.value())
            rows.emplace_back(it.key(), p);
    }
    // The map is walked in key order and the sort is stable, so points of different metrics with
    // the same timestamp stay in key order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second.timestamp < b.second.timestamp; });

    QStringList lines;
    lines.reserve(qsizetype(rows.size()) + 1);
    lines.append(csvLine({QStringLiteral("Timestamp"), QStringLiteral("Metric"), QStringLiteral("Value")}));
    for (const auto& [kind, point] : rows)
        lines.append(csvLine({point.timestamp.toIso8601(), rawValue(kind), csvExporterDecimal(point.value, 2)}));
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorvel
