#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/RemoteCommandAction.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

namespace quorvel {

// A command another program of the group queued for one of the user's Macs
// ("shared_pending_mac_commands.json").
struct PendingComputerCommand {
    QUuid id;
    RemoteCommandAction action = RemoteCommandAction::toggleKeepAwake;
    QString targetDeviceID;
    QString targetDeviceName;
    Date queuedAt;

    bool operator==(const PendingComputerCommand&) const = default;

    QJsonObject toJson() const;
    static PendingComputerCommand fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
