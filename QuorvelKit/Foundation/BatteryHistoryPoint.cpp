/*
 * Carries one history entry between three forms: the store's row, the value handed outside it, and
 * a JSON object. fromRecord copies the row field by field, while toJson and fromJson share eleven
 * keys, so a key renamed in one must be renamed in the other or written documents stop reading
 * back.
 */
#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"

#include "QuorvelKit/Foundation/BatteryHistoryRecord.h"
#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

BatteryHistoryPoint BatteryHistoryPoint::fromRecord(const BatteryHistoryRecord& record)
{
    // Values are matched to members by position, so this order must follow the header's; swapping
    // the two capacities, both qint64, would still compile.
    return BatteryHistoryPoint{record.id,           record.date,           record.cycleCount,  record.health,
                               record.designCapacity, record.fullChargeCapacity, record.deviceModel,
                               record.deviceName,   record.osVersion,      record.batterySerial, record.deviceSerial};
}

QJsonObject BatteryHistoryPoint::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("date", date)
        .put("cycleCount", cycleCount)
        .put("health", health)
        .put("designCapacity", designCapacity)
        .put("fullChargeCapacity", fullChargeCapacity)
        .put("deviceModel", deviceModel)
        .put("deviceName", deviceName)
        .put("osVersion", osVersion)
        .put("batterySerial", batterySerial)
        .put("deviceSerial", deviceSerial)
        .take();
}

BatteryHistoryPoint BatteryHistoryPoint::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Positional here too. The first six keys must be present, while the five texts may be
    // missing.
    return BatteryHistoryPoint{
        r.required<QUuid>("id"),
        r.required<Date>("date"),
        r.required<qint64>("cycleCount"),
        r.required<double>("health"),
        r.required<qint64>("designCapacity"),
        r.required<qint64>("fullChargeCapacity"),
        r.optional<QString>("deviceModel"),
        r.optional<QString>("deviceName"),
        r.optional<QString>("osVersion"),
        r.optional<QString>("batterySerial"),
        r.optional<QString>("deviceSerial"),
    };
}

} // namespace quorvel
