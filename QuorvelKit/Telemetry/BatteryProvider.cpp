/*
 * Turns one power-supply reading into a battery sample and, where possible, health diagnostics.
 * Both are worked out from the same reading, so their figures belong to the same moment. The
 * sample decides whether there is a result at all; missing diagnostics leave the sample standing.
 */
#include "QuorvelKit/Telemetry/BatteryProvider.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>

namespace quorvel {

namespace {

// The battery's level as a share of full: the gauge's percent, else charge
// over full charge.
std::optional<std::pair<qint64, qint64>> chargeOverFull(const PowerSupplyReading& r)
{
    if (r.chargePercent)
        return std::pair{*r.chargePercent, qint64(100)};
    // 3000 over 4000 mAh is a level of 0.75. The full charge may be zero here; the caller must
    // check it before dividing.
    if (r.chargeMilliampHours && r.fullChargeMilliampHours)
        return std::pair{*r.chargeMilliampHours, *r.fullChargeMilliampHours};
    return std::nullopt;
}

// Estimates of a minute up to 65534 count; nothing else does.
std::optional<qint64> plausibleMinutes(const std::optional<qint64>& minutes)
{
    if (minutes && *minutes >= 1 && *minutes <= 65534)
        return minutes;
    return std::nullopt;
}

} // namespace

BatteryProvider::BatteryProvider(std::shared_ptr<BatterySource> source) : m_source(std::move(source))
{
}

std::optional<BatteryReading> BatteryProvider::read() const
{
    const auto reading = m_source->read();
    if (!reading)
        return std::nullopt;
    const auto sample = sampleFrom(*reading);
    if (!sample)
        return std::nullopt;
    return BatteryReading{*sample, diagnosticsFrom(*reading)};
}

std::optional<BatterySample> BatteryProvider::sampleFrom(const PowerSupplyReading& r)
{
    const auto level = chargeOverFull(r);
    if (!level || level->second <= 0)
        return std::nullopt;
    const bool external = r.isExternalPowerConnected;
    const bool charging = r.isCharging;

    BatterySample s;
    // The charging flag affects the state only with external power connected; without it the state
    // is discharging.
    s.state = external ? (charging ? PowerState::charging : PowerState::acPowered) : PowerState::discharging;
    // The estimate follows the charging flag: time to full while charging, else time to empty.
    s.timeRemaining = plausibleMinutes(charging ? r.minutesToFull : r.minutesToEmpty);
    s.adapterWattage = r.adapterWatts;
    // 1500 mA at 12000 mV is 18 W, and the sign follows the current. Without both figures, a
    // charging battery takes the adapter's wattage instead; otherwise the wattage is left unset.
    if (r.voltageMillivolts && r.currentMilliamps)
        s.wattage = (*r.currentMilliamps / 1000.0) * (*r.voltageMillivolts / 1000.0);
    else if (charging && s.adapterWattage)
        s.wattage = double(*s.adapterWattage);
    // A charge above the full charge, such as 4100 over 4000, is held at 1.0.
    s.level = std::clamp(double(level->first) / double(level->second), 0.0, 1.0);
    // A reading that does not say whether the battery is installed counts as present.
    s.isPresent = r.isInstalled.value_or(true);
    s.lowPowerModeEnabled = false;
    return s;
}

std::optional<BatteryDiagnostics> BatteryProvider::diagnosticsFrom(const PowerSupplyReading& r)
{
    if (!r.designCapacityMilliampHours || *r.designCapacityMilliampHours <= 0 || !r.cycleCount)
        return std::nullopt;
    // Converts millivolts to volts and milliamps to amps, keeping an absent figure absent instead
    // of making it 0.
    const auto perThousand = [](const std::optional<double>& milli) -> std::optional<double> {
        return milli ? std::optional<double>(*milli / 1000.0) : std::nullopt;
    };
    std::optional<Date> manufactured;
    // The reading holds only a day, so the date is set to midnight local time.
    if (r.manufactureDate)
        manufactured = Date::fromDateTime(QDateTime(*r.manufactureDate, QTime(0, 0), Qt::LocalTime));
    // An absent full charge is passed on as 0, unlike the other optional figures, which stay
    // absent.
    return BatteryDiagnostics::fromHardware(*r.designCapacityMilliampHours, r.fullChargeMilliampHours.value_or(0),
                                            *r.cycleCount, r.temperatureCelsius, perThousand(r.voltageMillivolts),
                                            perThousand(r.currentMilliamps), manufactured, r.serial, r.adapterWatts,
                                            r.chargeMilliampHours);
}

} // namespace quorvel
