/*
 * Picks battery figures out of an untyped registry map and keeps those within fixed ranges. Each
 * figure is checked by itself, so a bad one stays absent without spoiling the others; health comes
 * last because it may need both capacities.
 */
#include "QuorvelKit/Telemetry/PhoneGasGaugeReading.h"

#include "QuorvelKit/Platform/MobileDeviceBridge.h"

#include <algorithm>
#include <climits>

namespace quorvel {

namespace {

std::optional<qint64> gasGaugeNumber(const QVariantMap& registry, const QVariantMap& batteryData, const QString& key)
{
    // Only a missing key falls through to the inner dictionary; a key that is present hides the
    // inner one.
    QVariant value = registry.value(key);
    if (!value.isValid())
        value = batteryData.value(key);
    return MobileDeviceConnection::integerValue(value);
}

} // namespace

std::optional<PhoneGasGaugeReading> PhoneGasGaugeReading::parse(const QVariantMap& ioRegistry)
{
    const QVariant batteryValue = ioRegistry.value(QStringLiteral("BatteryData"));
    const QVariantMap batteryData =
        batteryValue.typeId() == QMetaType::QVariantMap ? batteryValue.toMap() : QVariantMap();
    const auto number = [&](const char* key) { return gasGaugeNumber(ioRegistry, batteryData, QLatin1String(key)); };

    PhoneGasGaugeReading reading;
    if (const auto cycles = number("CycleCount"); cycles && *cycles >= 0 && *cycles <= 9999)
        reading.cycleCount = static_cast<int>(*cycles);
    if (const auto design = number("DesignCapacity"); design && *design >= 201 && *design <= INT_MAX)
        reading.designCapacityMah = static_cast<int>(*design);
    auto full = number("AppleRawMaxCapacity");
    // The fallback serves an absent value or one below 1. A raw value from 1 to 200 is kept and
    // then fails the range check.
    if (!full || *full < 1)
        full = number("NominalChargeCapacity");
    if (full && *full >= 201 && *full <= INT_MAX)
        reading.fullChargeCapacityMah = static_cast<int>(*full);
    if (const auto percent = number("MaximumCapacityPercent"); percent && *percent >= 1 && *percent <= 100) {
        reading.healthPercent = static_cast<double>(*percent);
    } else if (reading.designCapacityMah && reading.fullChargeCapacityMah) {
        // 4000 of 5000 mAh gives 80; 5100 of 5000 is cut to 100.
        reading.healthPercent =
            std::min(100.0, double(*reading.fullChargeCapacityMah) / double(*reading.designCapacityMah) * 100.0);
    }
    // A design capacity alone does not make a reading.
    if (!reading.cycleCount && !reading.fullChargeCapacityMah && !reading.healthPercent)
        return std::nullopt;
    return reading;
}

} // namespace quorvel
