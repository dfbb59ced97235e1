/*
 * Converts a charging session to and from a JSON object; both directions must keep the same keys,
 * since one reads what the other writes.
 */
#include "QuorvelKit/Stores/ChargingSessionRecord.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject ChargingSessionRecord::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("startDate", startDate)
        .put("endDate", endDate)
        .put("startPercentage", startPercentage)
        .put("endPercentage", endPercentage)
        .put("totalDurationSeconds", totalDurationSeconds)
        .put("chargerWatts", chargerWatts)
        .take();
}

ChargingSessionRecord ChargingSessionRecord::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // The values fill the members by position, so their order must follow the declaration.
    // Swapping the two percentages would still compile.
    return ChargingSessionRecord{
        r.required<QUuid>("id"),
        r.required<Date>("startDate"),
        r.optional<Date>("endDate"),
        r.required<qint64>("startPercentage"),
        r.required<qint64>("endPercentage"),
        r.required<double>("totalDurationSeconds"),
        r.optional<double>("chargerWatts"),
    };
}

} // namespace quorvel
