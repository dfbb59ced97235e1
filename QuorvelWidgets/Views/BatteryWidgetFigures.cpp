/*
 * Turns one telemetry snapshot into the numbers, tones and texts of the battery widget. A snapshot
 * without a usable battery is turned away first; after that the fill and the level tone both come
 * from the same rounded percentage, so they agree with the number shown. Diagnostics are filled in
 * separately and stay absent when the snapshot has none.
 */
#include "QuorvelWidgets/Views/BatteryWidgetFigures.h"

#include "QuorvelKit/Foundation/BatterySampleDisplay.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <cmath>

namespace quorvel {

// Power is tested first, so 5 % on power is still powered. The limits belong to the lower tone: 20
// is critical, 21 and 40 are low, 41 is normal.
BatteryWidgetFigures::LevelTone BatteryWidgetFigures::levelToneFor(int percentage, bool powerConnected)
{
    if (powerConnected)
        return LevelTone::powered;
    if (percentage <= 20)
        return LevelTone::critical;
    if (percentage <= 40)
        return LevelTone::low;
    return LevelTone::normal;
}

BatteryWidgetFigures::HealthTone BatteryWidgetFigures::healthToneFor(int healthPercent)
{
    return healthPercent < 80 ? HealthTone::worn : HealthTone::good;
}

std::optional<BatteryWidgetFigures> BatteryWidgetFigures::from(const TelemetrySnapshot& snapshot)
{
    if (!snapshot.battery || !snapshot.battery->isPresent || !std::isfinite(snapshot.battery->level))
        return std::nullopt;
    const BatterySample& battery = *snapshot.battery;

    BatteryWidgetFigures figures;
    figures.percentage = battery.percentage();
    figures.fillFraction = figures.percentage / 100.0;
    figures.powerConnected = battery.isCharging();
    figures.levelTone = levelToneFor(figures.percentage, figures.powerConnected);
    figures.systemImage = quorvel::systemImage(battery);

    if (const auto& d = snapshot.batteryDiagnostics) {
        Diagnostics out;
        out.healthPercent = saturatingRound<int>(d->health());
        // Judged on the rounded figure, so 79.6 shows as 80 and counts as good.
        out.healthTone = healthToneFor(out.healthPercent);
        out.cycleCount = d->reportedCycleCount;
        out.currentCapacity = d->currentCapacity;
        out.fullChargeCapacity = d->fullChargeCapacity;
        out.designCapacity = d->designCapacity;
        // A missing or non-finite temperature leaves the text unset.
        if (d->temperature && std::isfinite(*d->temperature))
            out.temperatureText = QString::asprintf("%.1f\u00B0C", *d->temperature);
        figures.diagnostics = out;
    }
    return figures;
}

} // namespace quorvel
