/*
 * Turns an installed application's dates, size and source into display text and yes-or-no answers.
 * The caller passes the current time in, so results depend only on the entry, that time and the
 * kit's locale. Both date texts first pass through the same usability test, then go from relative
 * wording to a calendar date as the age grows.
 */
#include "QuorvelKit/Platform/InstalledAppEntry.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <cmath>

namespace quorvel {
namespace {

constexpr double secondsPerDay = 86400.0;
constexpr double earliestUsableUnixSeconds = 946684800.0; // 2000-01-01T00:00:00Z

// The medium date style: day, abbreviated month and year in the kit's locale.
QString mediumDate(Date date)
{
    return kit::locale().toString(date.toDateTime().toLocalTime().date(), QStringLiteral("d MMM yyyy"));
}

} // namespace

bool InstalledAppEntry::isManaged() const
{
    return source == AppSource::package || source == AppSource::flatpak || source == AppSource::snap;
}

bool InstalledAppEntry::isUsableDate(std::optional<Date> date)
{
    // The offset moves the date to the Unix epoch before comparing. The bound itself is excluded,
    // so a zero Unix timestamp counts as unknown.
    return date && date->secondsSinceReferenceDate() + Date::referenceToUnixOffset > earliestUsableUnixSeconds;
}

bool InstalledAppEntry::isUnused(Date now) const
{
    if (!lastUsedDate)
        return false;
    // Days stay fractional and the limit is strict: an age of exactly unusedAfterDays is not yet
    // unused.
    return now.secondsSince(*lastUsedDate) / secondsPerDay > unusedAfterDays;
}

QString InstalledAppEntry::installedDateFormatted(Date now) const
{
    if (!isUsableDate(installDate))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Install date unknown"));
    // 47 hours is still recent, 48 shows the date; an install date ahead of `now` gives a negative
    // age and also lands here.
    if (now.secondsSince(*installDate) < 2 * secondsPerDay)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Installed recently"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Installed %@"), {mediumDate(*installDate)});
}

QString InstalledAppEntry::lastUsedFormatted(Date now) const
{
    // This system rarely records when a program was last opened: an absent
    // date means "not known", never "not opened".
    if (!isUsableDate(lastUsedDate))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Last use unknown"));
    // Negative when the date lies ahead of `now`, which then reads as just opened.
    const double elapsed = now.secondsSince(*lastUsedDate);
    if (elapsed < 3600.0)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Opened just now"));
    // Whole hours, rounded down: 7199 seconds gives 1h.
    if (elapsed < secondsPerDay)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Opened %@h ago"),
                       {QString::number(qint64(std::floor(elapsed / 3600.0)))});
    if (elapsed < 7 * secondsPerDay)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Opened %@d ago"),
                       {QString::number(qint64(std::floor(elapsed / secondsPerDay)))});
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Opened %@"), {mediumDate(*lastUsedDate)});
}

QString InstalledAppEntry::sizeFormatted() const
{
    const QString size = Format::bytes(totalSizeBytes);
    return sizeIsLowerBound ? QStringLiteral("≥ ") + size : size;
}

} // namespace quorvel
