/*
 * Builds a history record from a finished speed test and carries it to and from JSON. A
 * measurement that could not be made stays absent through both steps instead of turning into a
 * zero.
 */
#include "QuorvelKit/Foundation/SpeedTestRecords.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

SpeedTestRecord SpeedTestRecord::fromResult(const QUuid& id, Date timestamp, const NetworkSpeedTestResult& result)
{
    // The id and time come from the caller; the rest is copied by position. Download and upload
    // are both doubles, so swapping them would compile unnoticed.
    return SpeedTestRecord{id,
                           timestamp,
                           result.downloadMbps,
                           result.uploadMbps,
                           result.pingMillis,
                           result.jitterMillis,
                           result.packetLossPercent,
                           result.connectionName,
                           result.connectionType,
                           result.connectionDetail};
}

QJsonObject SpeedTestRecord::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("timestamp", timestamp)
        .put("downloadMbps", downloadMbps)
        .put("uploadMbps", uploadMbps)
        .put("pingMillis", pingMillis)
        .put("jitterMillis", jitterMillis)
        .put("packetLossPercent", packetLossPercent)
        .put("connectionName", connectionName)
        .put("connectionType", connectionType)
        .put("connectionDetail", connectionDetail)
        .take();
}

SpeedTestRecord SpeedTestRecord::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // The order must follow the struct's fields. Figures that may be missing are read as optional,
    // matching what toJson leaves out: a loss of 0.0 is a measurement, no value means none was
    // made.
    return SpeedTestRecord{
        r.required<QUuid>("id"),
        r.required<Date>("timestamp"),
        r.required<double>("downloadMbps"),
        r.required<double>("uploadMbps"),
        r.optional<double>("pingMillis"),
        r.optional<double>("jitterMillis"),
        r.optional<double>("packetLossPercent"),
        r.required<QString>("connectionName"),
        r.required<QString>("connectionType"),
        r.optional<QString>("connectionDetail"),
    };
}

} // namespace quorvel
