/*
 * Turns the charge session in progress into a JSON object and back, one key per field, with both
 * directions using the same key names.
 */
#include "QuorvelKit/Stores/PendingChargeSession.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject PendingChargeSession::toJson() const
{
    return json::ObjectWriter()
        .put("startDate", startDate)
        .put("lastChargingDate", lastChargingDate)
        .put("startPercentage", startPercentage)
        .put("peakPercentage", peakPercentage)
        .put("deviceModel", deviceModel)
        .put("deviceName", deviceName)
        .put("osVersion", osVersion)
        .put("deviceID", deviceID)
        .put("startObserved", startObserved)
        .take();
}

PendingChargeSession PendingChargeSession::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // The values are matched to the struct's fields by position, so they must follow its
    // declaration order. startPercentage and peakPercentage share a type, so swapping them would
    // still compile.
    return PendingChargeSession{
        r.required<Date>("startDate"),
        r.required<Date>("lastChargingDate"),
        r.required<qint64>("startPercentage"),
        r.required<qint64>("peakPercentage"),
        r.optional<QString>("deviceModel"),
        r.optional<QString>("deviceName"),
        r.optional<QString>("osVersion"),
        r.optional<QString>("deviceID"),
        r.optional<bool>("startObserved"),
    };
}

} // namespace quorvel
