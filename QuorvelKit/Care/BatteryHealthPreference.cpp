#include "QuorvelKit/Care/BatteryHealthPreference.h"

namespace quorvel {

const QString BatteryHealthPreference::bridgedReadingsKey = QStringLiteral("quorvel_bridged_battery_readings_v2");
const QString BatteryHealthPreference::calibrationSourceProductKey =
    QStringLiteral("user_calibrated_battery_source_product_v1");

QStringList BatteryHealthPreference::calibrationKeys()
{
    return {
        QStringLiteral("user_calibrated_battery_health_v1"),
        QStringLiteral("user_calibrated_battery_cycles_v1"),
        QStringLiteral("user_calibrated_battery_date_v1"),
        QStringLiteral("user_calibrated_battery_origin_v1"),
        QStringLiteral("user_calibrated_battery_nominal_mah_v1"),
        QStringLiteral("user_calibrated_battery_design_mah_v1"),
        calibrationSourceProductKey,
    };
}

QVariantMap BatteryHealthPreference::upsertBridgedReading(const BridgedBatteryReading& reading,
                                                          const QString& deviceID,
                                                          const std::optional<QVariantMap>& stored, Date now)
{
    const double oldest = now.unixSeconds() - bridgedReadingRetentionSeconds;
    QVariantMap result;
    if (stored) {
        for (auto it = stored->cbegin(); it != stored->cend(); ++it) {
            if (it.value().typeId() != QMetaType::QVariantMap)
                continue;
            const auto old = BridgedBatteryReading::fromDictionary(it.value().toMap());
            if (old && old->dateSeconds >= oldest)
                result.insert(it.key(), it.value());
        }
    }
    result.insert(deviceID, reading.toDictionary());
    return result;
}

} // namespace quorvel
