#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QUuid>

#include <optional>

namespace quorvel {

// One stretch of time on external power, with the charge levels at its start
// and at its latest reading (or its close).
struct ChargingSessionRecord {
    QUuid id;
    Date startDate;              // the first charging reading
    std::optional<Date> endDate; // absent while open
    qint64 startPercentage = 0;
    qint64 endPercentage = 0;
    double totalDurationSeconds = 0.0; // start to the latest update or the close
    std::optional<double> chargerWatts; // the adapter's rating when the session opened

    bool operator==(const ChargingSessionRecord&) const = default;

    QJsonObject toJson() const;
    static ChargingSessionRecord fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
