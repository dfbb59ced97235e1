#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Stores/BatteryMilestoneKind.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace quorvel {

// One device of the user reached a battery milestone. The relay publishes it
// to the user's other devices, which show it as a notification. The texts are
// fixed English and name the device as received (plain text, never markup).
struct BatteryMilestoneEvent {
    QString id;
    QString deviceID;
    QString deviceName;
    QString deviceType = QStringLiteral("mac");
    BatteryMilestoneKind kind = BatteryMilestoneKind::targetReached;
    qint64 percentage = 0;
    qint64 threshold = 0; // the level the milestone refers to (the charge target for targetReached)
    Date timestamp;

    bool operator==(const BatteryMilestoneEvent&) const = default;

    QString systemImageName() const;
    QString notificationTitle() const;
    QString notificationBody() const;
    QString shortSummary() const;

    // Missing "deviceType" reads as "mac", missing "threshold" as the percentage.
    // An unknown "kind" fails with a DecodeError on "kind".
    QJsonObject toJson() const;
    static BatteryMilestoneEvent fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
