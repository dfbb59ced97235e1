/*
 * Writes a device to JSON and reads it back, with nested batteries and the date going through the
 * same json helpers. The key strings are repeated in both directions and must stay identical,
 * since the other end may be another device.
 */
#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject EcosystemDeviceItem::toJson() const
{
    // An absent subBatteries or lastUpdated adds no key, while an empty battery list is still a
    // present value.
    return json::ObjectWriter()
        .put("id", id)
        .put("name", name)
        .put("model", model)
        .put("category", category)
        .put("iconName", iconName)
        .put("batteryPercentage", batteryPercentage)
        .put("isCharging", isCharging)
        .put("connectionType", connectionType)
        .put("details", details)
        .put("subBatteries", subBatteries)
        .put("lastUpdated", lastUpdated)
        .take();
}

EcosystemDeviceItem EcosystemDeviceItem::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    EcosystemDeviceItem item;
    // Members are assigned by name, so this code does not depend on the order of the struct's
    // fields.
    item.id = r.required<QString>("id");
    item.name = r.required<QString>("name");
    item.model = r.required<QString>("model");
    item.category = r.required<EcosystemDeviceCategory>("category");
    item.iconName = r.required<QString>("iconName");
    item.batteryPercentage = r.required<qint64>("batteryPercentage");
    item.isCharging = r.required<bool>("isCharging");
    item.connectionType = r.required<QString>("connectionType");
    item.details = r.required<QString>("details");
    // These two may be missing from the input, which leaves the member without a value instead of
    // failing the whole item.
    item.subBatteries = r.optional<QList<EcosystemSubBattery>>("subBatteries");
    item.lastUpdated = r.optional<Date>("lastUpdated");
    return item;
}

} // namespace quorvel
