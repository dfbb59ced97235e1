#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Stores/ChargingSessionRecord.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// What the device cache keeps about this computer: hardware and system facts,
// the last battery readings seen, the time spent on the charger and the
// closed charging sessions.
struct PersistentDeviceSnapshot {
    QString deviceModel;
    QString osVersion;
    std::optional<QString> buildNumber; // nothing sets it; kept when read
    QString cpuBrand;
    quint64 totalMemoryBytes = 0;
    qint64 coreCount = 0; // logical cores
    std::optional<qint64> lastSeenBatteryPercentage;
    // Full-charge over design capacity: a ratio, 1.0 = as designed.
    std::optional<double> lastSeenBatteryHealth;
    std::optional<qint64> lastSeenCycleCount;
    double totalChargingSeconds = 0.0;
    QList<ChargingSessionRecord> chargingSessions; // closed sessions, oldest first
    std::optional<double> lastShutdownUptime; // seconds since boot at the last hardware update
    Date lastUpdated;

    bool operator==(const PersistentDeviceSnapshot&) const = default;

    // The cache's content when its file cannot be loaded.
    static PersistentDeviceSnapshot defaults(Date now);

    QJsonObject toJson() const;
    static PersistentDeviceSnapshot fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
