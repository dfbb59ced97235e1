/*
 * Turns one battery sample into a whole percent, display texts and a time to a charge target. The
 * target text and the target time both compare against percentage(), so they agree on when the
 * target is reached. isCharging(), which includes external power, decides between the charging and
 * the draining wording.
 */
#include "QuorvelKit/Foundation/BatterySample.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// "1h 30m" above 59 minutes, "45m" otherwise; plain decimal numbers.
QString durationText(qint64 minutes)
{
    // 59 gives "59m", 60 gives "1h 0m" and 125 gives "2h 5m".
    if (minutes > 59)
        return QStringLiteral("%1h %2m").arg(minutes / 60).arg(minutes % 60);
    return QStringLiteral("%1m").arg(minutes);
}

} // namespace

int BatterySample::percentage() const
{
    return saturatingRound<int>(level * 100.0);
}

std::optional<QString> BatterySample::powerRateText() const
{
    if (wattage) {
        // Formatted without a locale: the sign and decimal point are fixed.
        const QString watts = QString::number(std::fabs(*wattage), 'f', 1);
        // The sign comes from the power state, not from the wattage, whose own sign was removed
        // above; an unknown state therefore shows "-".
        return (isCharging() ? QStringLiteral("+") : QStringLiteral("-")) + watts + QStringLiteral(" W");
    }
    if (adapterWattage && isCharging())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@W Adapter"), {QString::number(*adapterWattage)});
    return std::nullopt;
}

std::optional<QString> BatterySample::timeRemainingText(std::optional<int> targetPercent) const
{
    if (!timeRemaining || *timeRemaining < 1)
        return std::nullopt;
    const QString full = durationText(*timeRemaining);
    if (!isCharging())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ remaining"), {full});
    if (targetPercent && *targetPercent < 100) {
        const QString target = QString::number(*targetPercent);
        // Must come before the estimate below, which is 0 once the target is reached and would
        // read as "0m to 80%".
        if (percentage() >= *targetPercent)
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Target Reached (%@%)"), {target});
        const auto toTarget = timeToTargetMinutes(*targetPercent);
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ to %@% (full in %@)"), {durationText(toTarget.value_or(0)), target, full});
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ to full"), {full});
}

std::optional<qint64> BatterySample::timeToTargetMinutes(int targetPercent) const
{
    if (!timeRemaining || *timeRemaining < 1 || !isCharging())
        return std::nullopt;
    const int p = percentage();
    if (p >= targetPercent)
        return 0;
    // Example: at 50% with 60 minutes to full, a target of 80 gives 30 / 50 = 0.6, so 36 minutes.
    // The lower bound on the divisor prevents division by zero at 100%.
    const double share = static_cast<double>(std::max<qint64>(qint64(targetPercent) - p, 1))
                         / static_cast<double>(std::max(100 - p, 1));
    // Kept at 1 or more because 0 means the target is already reached.
    return std::max<qint64>(saturatingRound<qint64>(static_cast<double>(*timeRemaining) * share), 1);
}

BatterySample BatterySample::withLowPowerMode(bool enabled) const
{
    BatterySample copy = *this;
    copy.lowPowerModeEnabled = enabled;
    copy.minutesToChargeLimitTarget.reset();
    copy.chargeLimitTargetPercent.reset();
    return copy;
}

} // namespace quorvel
