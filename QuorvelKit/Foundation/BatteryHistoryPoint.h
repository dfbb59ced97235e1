#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

struct BatteryHistoryRecord;

// An immutable copy of one battery-health history entry: what the battery
// history store hands out, mirrors as JSON and exports as CSV. Identified by id.
struct BatteryHistoryPoint {
    QUuid id;
    Date date;
    qint64 cycleCount = 0;
    double health = 0; // percent
    qint64 designCapacity = 0;
    qint64 fullChargeCapacity = 0;
    std::optional<QString> deviceModel;
    std::optional<QString> deviceName;
    std::optional<QString> osVersion;
    std::optional<QString> batterySerial;
    std::optional<QString> deviceSerial;

    static BatteryHistoryPoint fromRecord(const BatteryHistoryRecord& record);

    bool operator==(const BatteryHistoryPoint&) const = default;

    // A non-finite health cannot be written: check with isFiniteJson before storing.
    QJsonObject toJson() const;
    static BatteryHistoryPoint fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
