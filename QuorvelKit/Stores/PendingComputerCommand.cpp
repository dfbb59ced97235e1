/*
 * Converts a queued command to a JSON object and back, under key names that both directions share.
 */
#include "QuorvelKit/Stores/PendingComputerCommand.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject PendingComputerCommand::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("action", action)
        .put("targetDeviceID", targetDeviceID)
        .put("targetDeviceName", targetDeviceName)
        .put("queuedAt", queuedAt)
        .take();
}

PendingComputerCommand PendingComputerCommand::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Values fill the fields in declaration order. The target's id and name are both strings, so
    // only their position keeps them apart.
    return PendingComputerCommand{
        r.required<QUuid>("id"),
        r.required<RemoteCommandAction>("action"),
        r.required<QString>("targetDeviceID"),
        r.required<QString>("targetDeviceName"),
        r.required<Date>("queuedAt"),
    };
}

} // namespace quorvel
