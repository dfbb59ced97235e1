#include "QuorvelKit/Stores/PendingAppGroupMacCommand.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject PendingAppGroupMacCommand::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("action", action)
        .put("targetDeviceID", targetDeviceID)
        .put("targetDeviceName", targetDeviceName)
        .put("queuedAt", queuedAt)
        .take();
}

PendingAppGroupMacCommand PendingAppGroupMacCommand::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    return PendingAppGroupMacCommand{
        r.required<QUuid>("id"),
        r.required<RemoteCommandAction>("action"),
        r.required<QString>("targetDeviceID"),
        r.required<QString>("targetDeviceName"),
        r.required<Date>("queuedAt"),
    };
}

} // namespace quorvel
