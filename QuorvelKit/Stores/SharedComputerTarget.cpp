/*
 * Converts one command target to a JSON object and back, using the same four keys in both
 * directions.
 */
#include "QuorvelKit/Stores/SharedComputerTarget.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject SharedComputerTarget::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("name", name)
        .put("isKeepAwakeActive", isKeepAwakeActive)
        .put("lastUpdated", lastUpdated)
        .take();
}

SharedComputerTarget SharedComputerTarget::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // The id and name are both strings filled by position, so their order must follow the struct's
    // declaration.
    return SharedComputerTarget{
        r.required<QString>("id"),
        r.required<QString>("name"),
        r.required<bool>("isKeepAwakeActive"),
        r.required<Date>("lastUpdated"),
    };
}

} // namespace quorvel
