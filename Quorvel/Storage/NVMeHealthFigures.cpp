/*
 * Turns a drive health snapshot into the texts, hues and fractions that the NVMe card draws,
 * without touching a widget. make() starts from the default loading figures and fills them in one
 * pass, taking the ring's text and hue from percentText() and healthHue(). wearFillWidth() is left
 * for painting, when the bar's width is known. The result is a plain value that can be compared,
 * so a caller can tell whether anything on the card would change.
 */
#include "Quorvel/Storage/NVMeHealthFigures.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

const QString dash = QStringLiteral("—");

// A fixed count of decimals with a full stop, whatever the locale.
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

// The score isn't rounded first, so 89.6 is mint although percentText() shows it as "90%". NaN
// fails all three comparisons and ends up red.
StorageHue NVMeCardFigures::healthHue(double score)
{
    if (score >= 90)
        return StorageHue::green;
    if (score >= 75)
        return StorageHue::mint;
    if (score >= 50)
        return StorageHue::orange;
    return StorageHue::red;
}

QString NVMeCardFigures::percentText(double score)
{
    return QString::number(saturatingRound<qint64>(score)) + QLatin1Char('%');
}

double NVMeCardFigures::wearFillWidth(double width, double wearPercent)
{
    // A wear above 100 fills the bar and a negative or non-finite one counts as zero.
    const double share = std::isfinite(wearPercent) ? std::clamp(wearPercent / 100.0, 0.0, 1.0) : 0.0;
    // In a bar 200 wide, 50% gives 100, while 1% gives 2 and is raised to 4. The outer min comes
    // last so that a bar narrower than 4 is not overrun.
    return std::min(width, std::max(4.0, width * share));
}

NVMeCardFigures NVMeCardFigures::make(const std::optional<NVMeDriveHealthSnapshot>& snapshot)
{
    NVMeCardFigures f;
    if (!snapshot)
        return f;
    const NVMeDriveHealthSnapshot& s = *snapshot;
    // The controller's presence is what decides whether a drive was found at all.
    const bool hasDrive = s.controller.has_value();
    f.loading = false;
    switch (s.smartStatus) {
    case SMARTHealthStatus::verified:
        f.badge = Badge{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Verified Health")), QStringLiteral("checkmark.shield.fill"), StorageHue::green};
        break;
    case SMARTHealthStatus::unsupported:
        f.badge = Badge{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not Available")), QStringLiteral("shield.fill"), StorageHue::secondary};
        break;
    case SMARTHealthStatus::warning:
    case SMARTHealthStatus::critical:
        f.badge = Badge{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Warning")), QStringLiteral("exclamationmark.shield.fill"), StorageHue::orange};
        break;
    }

    if (s.healthScorePercentage) {
        const double score = *s.healthScorePercentage;
        // Finiteness is tested before clamping, because std::clamp would not bring a NaN into
        // range.
        f.ringFraction = std::clamp(std::isfinite(score) ? score / 100.0 : 0.0, 0.0, 1.0);
        f.ringText = percentText(score);
        f.ringHue = healthHue(score);
    } else {
        f.ringText = dash;
    }
    f.model = hasDrive ? s.deviceModel : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No NVMe drive found"));
    f.remainingKnown = s.estimatedRemainingLifespanYears.has_value();
    f.remainingLife = f.remainingKnown ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "~%@ Years"), {fixed(*s.estimatedRemainingLifespanYears, 1)})
                                       : dash;
    f.dailyWrite = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Daily Write Velocity: ~%@ GB / day"), {fixed(s.estimatedDailyWriteGB, 1)});
    // Without a drive the daily figure set just above is replaced by a dash, so no number stands
    // for a drive that isn't there.
    if (!hasDrive) {
        f.dailyWrite = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Daily Write Velocity: %@"), {dash});
        f.endurance = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ / %@ TBW"), {dash, dash});
    } else {
        // Decimal terabytes: 3,500,000,000,000 bytes divided by 1e12 reads "3.50".
        const QString written = s.totalLifetimeBytesWritten ? fixed(double(*s.totalLifetimeBytesWritten) / 1e12, 2) : dash;
        f.endurance = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ / %@ TBW"),
                              {written, QString::number(saturatingCast<qint64>(s.ratedEnduranceTBW))});
        // The rated endurance is the usual one for a drive of this size.
        f.enduranceIsEstimate = true;
    }
    f.wearPercent = s.wearPercentage;

    f.tiles.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Spare")),
                    s.availableSparePercentage ? QString::number(*s.availableSparePercentage) + QLatin1Char('%') : dash,
                    s.availableSparePercentage ? StorageHue::green : StorageHue::secondary});
    f.tiles.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Wear")), s.wearPercentage ? fixed(*s.wearPercentage, 1) + QLatin1Char('%') : dash,
                    s.wearPercentage ? StorageHue::blue : StorageHue::secondary});
    // An unknown count stays grey, zero is green and anything above zero is red.
    StorageHue errorsHue = StorageHue::secondary;
    if (s.mediaIntegrityErrors)
        errorsHue = *s.mediaIntegrityErrors > 0 ? StorageHue::red : StorageHue::green;
    f.tiles.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Errors")),
                    s.mediaIntegrityErrors ? QString::number(*s.mediaIntegrityErrors) : dash, errorsHue});
    f.tiles.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Protocol")), hasDrive ? s.protocolType : dash,
                    hasDrive ? StorageHue::purple : StorageHue::secondary});
    return f;
}

} // namespace quorvel
