/*
 * Turns battery figures into the short texts, symbols and colour bands of the history window. The
 * functions keep no state and can be called in any order. The live remaining text builds on the
 * level and minutes helpers, and the three icon functions share one case-insensitive search but
 * differ in which fields they read.
 */
#include "Quorvel/Power/BatteryHistoryFigures.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace quorvel::batteryHistoryFigures {

namespace {

// Only the text is lowered, so the part must be passed in lower case. An absent text contains
// nothing.
bool contains(const std::optional<QString>& text, QLatin1String part)
{
    return text && text->toLower().contains(part);
}

} // namespace

QString elapsedText(double seconds)
{
    // Whole seconds, the fraction cut off; a start in the future counts as 1 s.
    const qint64 s = std::isfinite(seconds) ? std::max<qint64>(1, qint64(std::clamp(seconds, 1.0, 1e15))) : 1;
    if (s < 3600)
        return QString::number(std::max<qint64>(1, s / 60)) + QStringLiteral("m");
    // 7325 s gives 2 hours with 125 s left over, shown as "2h 2m".
    return QString::number(s / 3600) + QStringLiteral("h ") + QString::number((s % 3600) / 60) + QStringLiteral("m");
}

QString minutesText(qint64 minutes)
{
    // Unlike elapsedText there is no lower limit of one minute: 0 gives "0m".
    if (minutes < 60)
        return QString::number(minutes) + QStringLiteral("m");
    return QString::number(minutes / 60) + QStringLiteral("h ") + QString::number(minutes % 60) + QStringLiteral("m");
}

int levelPercent(const BatterySample& battery)
{
    return battery.percentage();
}

std::optional<QString> liveRemainingText(const BatterySample& battery, bool alertEnabled, int targetPercent)
{
    // This comes before the target check, so a battery without a time gets no text even when its
    // level has reached the target.
    if (!battery.timeRemaining || *battery.timeRemaining < 1)
        return std::nullopt;
    const QString target = QString::number(targetPercent);
    // A target of 100 falls through to the battery's own time to full.
    if (alertEnabled && targetPercent < 100) {
        if (levelPercent(battery) >= targetPercent)
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Target Reached (%@%)"), {target});
        const qint64 minutes = battery.timeToTargetMinutes(targetPercent).value_or(0);
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Remaining: %@ (to %@% Target)"), {minutesText(minutes), target});
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Remaining: %@ (Full Charge)"), {minutesText(*battery.timeRemaining)});
}

QString sessionDeviceIcon(const std::optional<QString>& model, const std::optional<QString>& name)
{
    if (contains(model, QLatin1String("mac")) || contains(name, QLatin1String("mac")))
        return QStringLiteral("laptopcomputer");
    // The name is not read here: a session named "iPad" without a model gets the phone, while
    // recordDeviceIcon gives the tablet for the same input.
    if (contains(model, QLatin1String("ipad")))
        return QStringLiteral("ipad");
    return QStringLiteral("iphone");
}

QString recordDeviceIcon(const std::optional<QString>& model, const std::optional<QString>& name)
{
    if (contains(model, QLatin1String("mac")) || contains(name, QLatin1String("mac")))
        return QStringLiteral("laptopcomputer");
    if (contains(model, QLatin1String("ipad")) || contains(name, QLatin1String("ipad")))
        return QStringLiteral("ipad");
    return QStringLiteral("iphone");
}

QString syncedDeviceIcon(const std::optional<QString>& model)
{
    if (contains(model, QLatin1String("mac")) || contains(model, QLatin1String("book")))
        return QStringLiteral("laptopcomputer");
    if (contains(model, QLatin1String("ipad")))
        return QStringLiteral("ipad");
    return QStringLiteral("iphone");
}

HealthBand healthBand(double health)
{
    // The unrounded value decides, so 79.96 is fair even where a figure rounded to one decimal
    // reads 80.0. NaN fails both comparisons and ends as poor.
    if (health >= 80)
        return HealthBand::good;
    if (health >= 65)
        return HealthBand::fair;
    return HealthBand::poor;
}

QString recordDateText(Date date)
{
    // A date that cannot be formatted gives an empty string.
    return Format::bootDate(date).value_or(QString());
}

QString monthText(Date month)
{
    const QLocale locale = kit::locale();
    return locale.toString(month.toDateTime().toLocalTime(), QStringLiteral("MMM yyyy"));
}

} // namespace quorvel::batteryHistoryFigures
