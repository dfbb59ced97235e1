/*
 * Converts one battery of a device to and from a flat JSON object with four keys.
 */
#include "QuorvelKit/Foundation/EcosystemSubBattery.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject EcosystemSubBattery::toJson() const
{
    return json::ObjectWriter().put("id", id).put("name", name).put("percentage", percentage).put("iconName", iconName).take();
}

EcosystemSubBattery EcosystemSubBattery::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // The values follow the member order of the struct; id, name and iconName are all strings, so
    // the compiler cannot catch a swap.
    return {r.required<QString>("id"), r.required<QString>("name"), r.required<qint64>("percentage"),
            r.required<QString>("iconName")};
}

} // namespace quorvel
