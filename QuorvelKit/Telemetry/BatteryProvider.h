#pragma once

#include "QuorvelKit/Platform/Linux/PowerSupplyRegistry.h"
#include "QuorvelKit/Telemetry/BatteryReading.h"

#include <QVariantMap>

#include <memory>
#include <optional>

namespace quorvel {

// The machine's internal battery. Every read builds the battery's property
// dictionary once (PowerSupplyRegistry) and parses both the sample and the
// diagnostics from it. A machine without a battery yields nothing.
class BatteryProvider {
public:
    // The live machine.
    BatteryProvider();
    explicit BatteryProvider(std::shared_ptr<PowerSupplyRegistry> registry);

    std::optional<BatteryReading> read() const;
    std::optional<QVariantMap> readSmartBatteryProperties() const;

    static std::optional<BatterySample> parseSmartBatterySample(const QVariantMap& properties);
    static std::optional<BatteryDiagnostics> parseSmartBatteryDiagnostics(const QVariantMap& properties);
    // Midnight (local time) of a date packed as (year - 1980) << 9 | month << 5 | day.
    static std::optional<Date> decodeManufactureDate(qint64 packed);

private:
    std::shared_ptr<PowerSupplyRegistry> m_registry;
};

} // namespace quorvel
