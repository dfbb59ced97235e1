/*
 * Turns a speed-test result into the stored record, and that record into JSON and back. The key
 * strings of toJson and fromJson must stay the same.
 */
#include "QuorvelKit/Stores/SpeedTestHistoryRecord.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/SpeedTestRecords.h"

namespace quorvel {

SpeedTestHistoryRecord SpeedTestHistoryRecord::fromRecord(const SpeedTestRecord& record)
{
    // The values are matched to the fields by position, so their order must follow the
    // declaration. pingMillis becomes latencyMs, and the server name is the fixed default.
    return SpeedTestHistoryRecord{record.id,
                                  record.timestamp,
                                  record.downloadMbps,
                                  record.uploadMbps,
                                  record.pingMillis,
                                  QString::fromLatin1(defaultServerName),
                                  record.connectionType,
                                  record.connectionName};
}

QJsonObject SpeedTestHistoryRecord::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("timestamp", timestamp)
        .put("downloadMbps", downloadMbps)
        .put("uploadMbps", uploadMbps)
        .put("latencyMs", latencyMs)
        .put("serverName", serverName)
        .put("interfaceType", interfaceType)
        .put("connectionName", connectionName)
        .take();
}

SpeedTestHistoryRecord SpeedTestHistoryRecord::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Also filled by position. Only the latency and the connection name may be absent; a new field
    // read with required would refuse records stored before it existed.
    return SpeedTestHistoryRecord{
        r.required<QUuid>("id"),
        r.required<Date>("timestamp"),
        r.required<double>("downloadMbps"),
        r.required<double>("uploadMbps"),
        r.optional<double>("latencyMs"),
        r.required<QString>("serverName"),
        r.required<QString>("interfaceType"),
        r.optional<QString>("connectionName"),
    };
}

} // namespace quorvel
