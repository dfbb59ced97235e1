#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

namespace quorvel {

// Clipboard text one device offers the user's other devices. The text and the
// names come from another device: plain text.
struct RemoteClipboardEntry {
    QUuid id;
    QString text;
    QString sourceDeviceID;
    QString sourceDeviceName;
    Date copiedAt;

    bool operator==(const RemoteClipboardEntry&) const = default;

    QJsonObject toJson() const;
    static RemoteClipboardEntry fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
