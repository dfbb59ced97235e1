/*
 * Supplies the wording and symbol names that stand for a battery sample on screen. The power state
 * is looked at first, and the charge level matters only to the symbol, and only when the state is
 * neither charging nor external power.
 */
#include "QuorvelKit/Foundation/BatterySampleDisplay.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

namespace quorvel {

QString stateDescription(const BatterySample& sample)
{
    switch (sample.state) {
    case PowerState::charging: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Charging"));
    case PowerState::discharging: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On Battery"));
    case PowerState::acPowered: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Plugged In"));
    // Leaves the switch for the shared fallback, which also catches a value outside the
    // enumeration.
    case PowerState::unknown: break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown"));
}

QString systemImage(const BatterySample& sample)
{
    switch (sample.state) {
    case PowerState::charging: return QStringLiteral("battery.100.bolt");
    case PowerState::acPowered: return QStringLiteral("powerplug.fill");
    case PowerState::discharging:
    case PowerState::unknown: break;
    }
    // Rounding comes before the thresholds, so a level of 0.896 becomes 90 and gets the full
    // symbol.
    const qint64 percent = saturatingRound<qint64>(sample.level * 100.0);
    if (percent >= 90)
        return QStringLiteral("battery.100");
    if (percent >= 65)
        return QStringLiteral("battery.75");
    if (percent >= 40)
        return QStringLiteral("battery.50");
    if (percent >= 15)
        return QStringLiteral("battery.25");
    return QStringLiteral("battery.0");
}

std::optional<BatterySample> installedBattery(const std::optional<BatterySample>& sample)
{
    // An absent sample skips this test and is returned unchanged, so callers have one absent case
    // to handle.
    if (sample && !sample->isPresent)
        return std::nullopt;
    return sample;
}

QString noBatteryText()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No battery"));
}

} // namespace quorvel
