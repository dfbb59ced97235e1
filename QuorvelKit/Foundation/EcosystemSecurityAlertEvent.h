#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertKind.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace quorvel {

// One security alert raised on one device and relayed to the user's other
// devices, where it becomes a user notification. Its JSON form crosses
// devices: the keys are a wire format and all seven are required.
//
// Device name, title and detail are written by another device. They are plain
// text and the notification texts built from them stay plain text: a notifier
// whose server interprets body markup must escape them, and a label shows
// them with Qt::PlainText.
struct EcosystemSecurityAlertEvent {
    QString id; // receivers drop events whose id they have already seen
    QString sourceDeviceID;
    QString sourceDeviceName;
    EcosystemSecurityAlertKind kind = EcosystemSecurityAlertKind::cameraAccess;
    QString title;
    QString detail;
    Date timestamp;

    bool operator==(const EcosystemSecurityAlertEvent&) const = default;

    // "<source device name>: <title>" (plain text).
    QString notificationTitle() const;
    // The detail unchanged (plain text).
    QString notificationBody() const;

    QJsonObject toJson() const;
    static EcosystemSecurityAlertEvent fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
