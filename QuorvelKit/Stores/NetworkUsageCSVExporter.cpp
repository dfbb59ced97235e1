/*
 * Writes usage points as CSV text: it sorts a copy by day and turns each point into one line, its
 * fields in the order of the header's columns.
 */
#include "QuorvelKit/Stores/NetworkUsageCSVExporter.h"

#include "QuorvelKit/Foundation/Csv.h"

#include <QStringList>

#include <algorithm>

namespace quorvel {

QString NetworkUsageCSVExporter::makeCSV(const QList<DailyNetworkUsagePoint>& points, const QTimeZone& calendar)
{
    QList<DailyNetworkUsagePoint> sorted = points;
    // Stable, so points of the same day keep the caller's order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.day < b.day; });
    QStringList lines{QString::fromLatin1(header)};
    for (const auto& point : sorted) {
                // The day is an instant, so its date depends on the zone: 23:30 UTC is already the
                // next date one hour further east.
                const QString day = point.day.toDateTime().toTimeZone(calendar).date().toString(QStringLiteral("yyyy-MM-dd"));
        lines.append(csvLine(QStringList{day, QString::number(point.wifiDownloaded), QString::number(point.wifiUploaded),
                                 QString::number(point.cellularDownloaded), QString::number(point.cellularUploaded),
                                 QString::number(point.total())}));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorvel
