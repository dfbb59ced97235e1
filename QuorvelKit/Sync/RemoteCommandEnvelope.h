#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/RemoteCommandAction.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

// One remote command, as every channel carries it (key-value entry
// "remote_cmd_" + target, a shared record, a LAN frame). `targetDisplayID`
// absent or 0 names the built-in display.
struct RemoteCommandEnvelope {
    QUuid commandID;
    QString targetDeviceID;
    QString targetDeviceName;
    QString senderDeviceName;
    RemoteCommandAction action = RemoteCommandAction::toggleKeepAwake;
    std::optional<double> numericValue;
    std::optional<QString> textPayload;
    std::optional<quint32> targetDisplayID;
    Date issuedAt;

    bool operator==(const RemoteCommandEnvelope&) const = default;

    QJsonObject toJson() const;
    static RemoteCommandEnvelope fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
