/*
 * Builds the starting content of the device cache and converts a snapshot to JSON and back. Both
 * directions use the same keys, and the closed charging sessions are nested as a list.
 */
#include "QuorvelKit/Stores/PersistentDeviceSnapshot.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

// Only the model and the date are set. The other fields keep their initial values: zero counts, no
// sessions and no last-seen readings.
PersistentDeviceSnapshot PersistentDeviceSnapshot::defaults(Date now)
{
    PersistentDeviceSnapshot snapshot;
    snapshot.deviceModel = QStringLiteral("Apple Device");
    snapshot.lastUpdated = now;
    return snapshot;
}

QJsonObject PersistentDeviceSnapshot::toJson() const
{
    return json::ObjectWriter()
        .put("deviceModel", deviceModel)
        .put("osVersion", osVersion)
        .put("buildNumber", buildNumber)
        .put("cpuBrand", cpuBrand)
        .put("totalMemoryBytes", totalMemoryBytes)
        .put("coreCount", coreCount)
        .put("lastSeenBatteryPercentage", lastSeenBatteryPercentage)
        .put("lastSeenBatteryHealth", lastSeenBatteryHealth)
        .put("lastSeenCycleCount", lastSeenCycleCount)
        .put("totalChargingSeconds", totalChargingSeconds)
        .put("chargingSessions", chargingSessions)
        .put("lastShutdownUptime", lastShutdownUptime)
        .put("lastUpdated", lastUpdated)
        .take();
}

PersistentDeviceSnapshot PersistentDeviceSnapshot::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Fields are filled by position, so a new field needs its place here to match the struct. The
    // battery percentage and cycle count have the same type, and a swap would go unnoticed by the
    // compiler. Optional keys match the fields that may hold no value.
    return PersistentDeviceSnapshot{
        r.required<QString>("deviceModel"),
        r.required<QString>("osVersion"),
        r.optional<QString>("buildNumber"),
        r.required<QString>("cpuBrand"),
        r.required<quint64>("totalMemoryBytes"),
        r.required<qint64>("coreCount"),
        r.optional<qint64>("lastSeenBatteryPercentage"),
        r.optional<double>("lastSeenBatteryHealth"),
        r.optional<qint64>("lastSeenCycleCount"),
        r.required<double>("totalChargingSeconds"),
        r.required<QList<ChargingSessionRecord>>("chargingSessions"),
        r.optional<double>("lastShutdownUptime"),
        r.required<Date>("lastUpdated"),
    };
}

} // namespace quorvel
