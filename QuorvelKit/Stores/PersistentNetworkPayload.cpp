/*
 * Converts the stored network sessions and speed tests to JSON and back, keeping both lists in
 * their given order.
 */
#include "QuorvelKit/Stores/PersistentNetworkPayload.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject PersistentNetworkPayload::toJson() const
{
    return json::ObjectWriter()
        .put("sessions", sessions)
        .put("speedTests", speedTests)
        .put("lastUpdated", lastUpdated)
        .take();
}

PersistentNetworkPayload PersistentNetworkPayload::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Nothing is optional here: each list must be present, even when it has no entries.
    return PersistentNetworkPayload{
        r.required<QList<NetworkSessionRecord>>("sessions"),
        r.required<QList<SpeedTestHistoryRecord>>("speedTests"),
        r.required<Date>("lastUpdated"),
    };
}

} // namespace quorvel
