/*
 * Converts a history point to a JSON object and back under the same two keys.
 */
#include "QuorvelKit/Foundation/HistoryPoint.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject HistoryPoint::toJson() const
{
    return json::ObjectWriter().put("timestamp", timestamp).put("value", value);
}

HistoryPoint HistoryPoint::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Braced values are read left to right, so a bad timestamp is reported first.
    return {r.required<Date>("timestamp"), r.required<double>("value")};
}

} // namespace quorvel
