#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

// One entry of the long-term battery-health history as the battery history
// store keeps it in its database (table "BatteryHistoryRecord", one column per
// field in this order). A record stands for a stored row and belongs to the
// store's executor; everything outside the store sees BatteryHistoryPoint
// copies. Rows are told apart by the database's own row identity, so the type
// has no value equality.
struct BatteryHistoryRecord {
    static constexpr const char* entityName = "BatteryHistoryRecord";

    // The defaults a row gets when a column is missing.
    QUuid id = QUuid::createUuid();
    Date date = Date::now();
    qint64 cycleCount = 0;
    double health = 0;         // percent
    qint64 designCapacity = 0; // mAh
    qint64 fullChargeCapacity = 0;
    std::optional<QString> deviceModel;
    std::optional<QString> deviceName;
    std::optional<QString> osVersion;
    std::optional<QString> batterySerial;
    std::optional<QString> deviceSerial;

    BatteryHistoryRecord() = default;
    BatteryHistoryRecord(QUuid id, Date date, qint64 cycleCount, double health, qint64 designCapacity,
                         qint64 fullChargeCapacity, std::optional<QString> deviceModel,
                         std::optional<QString> deviceName, std::optional<QString> osVersion,
                         std::optional<QString> batterySerial, std::optional<QString> deviceSerial);
};

} // namespace quorvel
