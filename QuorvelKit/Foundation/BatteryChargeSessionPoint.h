#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

// One finished charge session of one device. Identified by id. The display
// texts are fixed (not translated): "2h 30m", "≈20% ➔ 80%", "+60%".
struct BatteryChargeSessionPoint {
    QUuid id;
    Date startDate;
    Date endDate;
    qint64 startPercentage = 0;
    qint64 endPercentage = 0;
    std::optional<QString> deviceModel;
    std::optional<QString> deviceName;
    std::optional<QString> osVersion;
    std::optional<QString> deviceID;
    // Whether the plug-in moment was seen; absent in sessions recorded without the flag.
    std::optional<bool> startObserved;
    // Whether the session ended shortly after its last charging reading; absent likewise.
    std::optional<bool> endObserved;

    bool operator==(const BatteryChargeSessionPoint&) const = default;

    // endPercentage − startPercentage (saturating on corrupt values).
    qint64 deltaPercentage() const;
    // Seconds from start to end, at least 1.
    double duration() const;
    QString formattedDuration() const;
    QString displayFlow() const;
    QString formattedDelta() const;

    QJsonObject toJson() const;
    static BatteryChargeSessionPoint fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
