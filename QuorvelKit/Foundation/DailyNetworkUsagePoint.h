#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

struct DailyNetworkUsage;

// One day of one computer's network use, as every reader outside the network usage
// store sees it. Identified by id (the row's, or a fresh one for unsaved
// counters and days without data).
struct DailyNetworkUsagePoint {
    QUuid id;
    Date day;
    qint64 wifiDownloaded = 0;
    qint64 wifiUploaded = 0;
    qint64 cellularDownloaded = 0;
    qint64 cellularUploaded = 0;
    std::optional<QString> deviceModel;
    std::optional<QString> deviceName;
    std::optional<QString> deviceSerial;
    QMap<QString, qint64> networkBreakdown;

    static DailyNetworkUsagePoint fromRecord(const DailyNetworkUsage& record);

    bool operator==(const DailyNetworkUsagePoint&) const = default;

    // Sums saturate instead of wrapping (only corrupt rows come near the limit).
    qint64 totalDownloaded() const;
    qint64 totalUploaded() const;
    qint64 total() const;
};

} // namespace quorvel
