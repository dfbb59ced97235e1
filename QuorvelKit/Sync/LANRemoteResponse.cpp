/*
 * Converts a LAN answer to and from JSON; both members are read as optional, so an object with
 * neither still gives a response.
 */
#include "QuorvelKit/Sync/LANRemoteResponse.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject LANRemoteResponse::toJson() const
{
    return json::ObjectWriter().put("ack", ack).put("errorMessage", errorMessage).take();
}

LANRemoteResponse LANRemoteResponse::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    return LANRemoteResponse(r.optional<RemoteCommandAck>("ack"), r.optional<QString>("errorMessage"));
}

} // namespace quorvel
