/*
 * Builds a battery record from hardware readings and derives health and power from it. A figure
 * whose inputs are absent or unusable comes back as none, not as zero.
 */
#include "QuorvelKit/Foundation/BatteryDiagnostics.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <cmath>

namespace quorvel {

BatteryDiagnostics BatteryDiagnostics::fromHardware(qint64 designCapacity, qint64 fullChargeCapacity,
                                                    std::optional<qint64> cycleCount,
                                                    std::optional<double> temperature, std::optional<double> voltage,
                                                    std::optional<double> amperage,
                                                    std::optional<Date> manufactureDate,
                                                    std::optional<QString> serial,
                                                    std::optional<qint64> adapterWattage,
                                                    std::optional<qint64> currentCapacity)
{
    // Filled by position; the fourth value stays unset and the source is marked as hardware.
    return {designCapacity, fullChargeCapacity, cycleCount,       std::nullopt,
            Source::hardware, temperature,      voltage,          amperage,
            manufactureDate, std::move(serial), adapterWattage,   currentCapacity};
}

std::optional<double> BatteryDiagnostics::reportedHealthPercent() const
{
    // A reported figure wins over the computed one, even when both capacities are known.
    if (reportedHealth)
        return clampedOrLow(*reportedHealth, 0.0, 100.0);
    // Both capacities must be positive, which also keeps the division from meeting zero. 4500 of
    // 5000 gives 90, and 5200 of 5000 gives 104, cut to 100.
    if (designCapacity > 0 && fullChargeCapacity > 0)
        return clampedOrLow(static_cast<double>(fullChargeCapacity) / static_cast<double>(designCapacity) * 100.0,
                            0.0, 100.0);
    return std::nullopt;
}

std::optional<double> BatteryDiagnostics::wattage() const
{
    const auto signedValue = signedWattage();
    if (!signedValue)
        return std::nullopt;
    // Drops the direction of the flow: amperage -1.5 at voltage 12 is -18 in signedWattage() and
    // 18 here.
    return std::fabs(*signedValue);
}

std::optional<double> BatteryDiagnostics::signedWattage() const
{
    // Tests presence, not value: a reading of 0 still gives a power of 0.
    if (!amperage || !voltage)
        return std::nullopt;
    return *amperage * *voltage;
}

} // namespace quorvel
