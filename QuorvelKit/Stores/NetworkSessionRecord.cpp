/*
 * Turns a session record into a JSON object and back, under the same nine keys in both directions;
 * a key renamed on one side must be renamed on the other.
 */
#include "QuorvelKit/Stores/NetworkSessionRecord.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject NetworkSessionRecord::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("startDate", startDate)
        .put("endDate", endDate)
        .put("interfaceType", interfaceType)
        .put("localIP", localIP)
        .put("totalDownloadBytes", totalDownloadBytes)
        .put("totalUploadBytes", totalUploadBytes)
        .put("peakDownloadBytesPerSecond", peakDownloadBytesPerSecond)
        .put("peakUploadBytesPerSecond", peakUploadBytesPerSecond)
        .take();
}

NetworkSessionRecord NetworkSessionRecord::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // The initializers are positional and must keep the order of the struct's fields. Two
    // neighbours of one type, such as the two byte totals, could be swapped without a compile
    // error.
    return NetworkSessionRecord{
        r.required<QUuid>("id"),
        r.required<Date>("startDate"),
        r.optional<Date>("endDate"),
        r.required<QString>("interfaceType"),
        r.optional<QString>("localIP"),
        r.required<quint64>("totalDownloadBytes"),
        r.required<quint64>("totalUploadBytes"),
        r.required<double>("peakDownloadBytesPerSecond"),
        r.required<double>("peakUploadBytesPerSecond"),
    };
}

} // namespace quorvel
