#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace quorvel {

// The charge session in progress on this computer: kept across launches in the
// settings until charging ends, then turned into a BatteryChargeSessionPoint.
struct PendingChargeSession {
    Date startDate;        // first charging reading
    Date lastChargingDate; // latest charging reading
    qint64 startPercentage = 0;
    qint64 peakPercentage = 0; // highest charge of a charging reading
    std::optional<QString> deviceModel;
    std::optional<QString> deviceName;
    std::optional<QString> osVersion;
    std::optional<QString> deviceID;
    // True when the plug-in moment was seen (a not-charging reading at most
    // 300 s before the first charging reading).
    std::optional<bool> startObserved;

    bool operator==(const PendingChargeSession&) const = default;

    QJsonObject toJson() const;
    static PendingChargeSession fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
