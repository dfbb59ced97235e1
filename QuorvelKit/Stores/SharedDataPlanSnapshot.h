#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace quorvel {

class AppGroupContainer;
class AppGroupWriter;

// The data-plan figures the application computes for the data-plan widget
// ("shared_data_plan_snapshot.json").
struct SharedDataPlanSnapshot {
    static constexpr const char* fileName = "shared_data_plan_snapshot.json";
    static constexpr double bytesPerGB = 1073741824.0;

    Date capturedAt;
    double planSizeGB = 0;
    qint64 usedCellularBytes = 0;
    qint64 usedWifiBytes = 0;
    qint64 billingCycleStartDay = 1;
    qint64 daysRemainingInCycle = 0;
    std::optional<qint64> daysUntilLimitProjection;
    std::optional<QString> carrierName;

    bool operator==(const SharedDataPlanSnapshot&) const = default;

    // Plan size in bytes, truncated toward zero (saturating outside the 64-bit range).
    qint64 planSizeBytes() const;
    // Cellular use as a fraction of the plan, 0…1; 0 for an empty plan. Wi-Fi use plays no part.
    double usedFraction() const;
    qint64 remainingBytes() const;
    bool isExceeded() const;

    QJsonObject toJson() const;
    static SharedDataPlanSnapshot fromJson(const QJsonValue& value, const QString& path = {});

    // A snapshot with a non-finite plan size is not written.
    static bool write(const AppGroupWriter& writer, const SharedDataPlanSnapshot& snapshot);
    // Absent when the file is missing or does not decode.
    static std::optional<SharedDataPlanSnapshot> read(const AppGroupContainer& container);
    static std::optional<SharedDataPlanSnapshot> read();
};

} // namespace quorvel
