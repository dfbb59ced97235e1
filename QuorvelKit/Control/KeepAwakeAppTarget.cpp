/*
 * Writes an application target as a JSON object with two keys and reads it back through a reader
 * that is given the caller's path.
 */
#include "QuorvelKit/Control/KeepAwakeAppTarget.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject KeepAwakeAppTarget::toJson() const
{
    return json::ObjectWriter().put("bundleIdentifier", bundleIdentifier).put("name", name);
}

KeepAwakeAppTarget KeepAwakeAppTarget::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    return {r.required<QString>("bundleIdentifier"), r.required<QString>("name")};
}

} // namespace quorvel
