#pragma once

#include "QuorvelKit/Sync/RemoteCommandAck.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace quorvel {

// What the server answers on the LAN remote channel: the command's
// acknowledgement, or why there is none. The server sets exactly one of them;
// each member is written only when set and read as absent when missing or null.
struct LANRemoteResponse {
    static constexpr const char* expiredCommandMessage = "Expired LAN command";
    static constexpr const char* handlerNotReadyMessage = "Command handler not ready";
    // The request names another device in its targetDeviceID: nothing ran.
    static constexpr const char* otherDeviceMessage = "Command for another device";

    std::optional<RemoteCommandAck> ack;
    std::optional<QString> errorMessage;

    LANRemoteResponse() = default;
    LANRemoteResponse(std::optional<RemoteCommandAck> acknowledgement, std::optional<QString> message)
        : ack(std::move(acknowledgement))
        , errorMessage(std::move(message))
    {
    }

    bool operator==(const LANRemoteResponse&) const = default;

    QJsonObject toJson() const;
    static LANRemoteResponse fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
