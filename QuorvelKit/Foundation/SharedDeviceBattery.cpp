/*
 * Converts one battery entry to a JSON object and back, with the field names as keys. Both
 * directions must use the same keys, or entries already written no longer match.
 */
#include "QuorvelKit/Foundation/SharedDeviceBattery.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject SharedDeviceBattery::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("name", name)
        .put("iconName", iconName)
        .put("percentage", percentage)
        .put("isCharging", isCharging)
        .put("isLocal", isLocal)
        .take();
}

SharedDeviceBattery SharedDeviceBattery::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Values fill the fields by position, so this order must follow the struct's declaration;
    // swapping two of the strings would still compile.
    return SharedDeviceBattery{
        r.required<QString>("id"),
        r.required<QString>("name"),
        r.required<QString>("iconName"),
        r.required<qint64>("percentage"),
        r.required<bool>("isCharging"),
        r.required<bool>("isLocal"),
    };
}

} // namespace quorvel
