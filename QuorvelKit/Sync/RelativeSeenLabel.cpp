/*
 * Words the time since a device was seen: elapsed seconds choose the unit, while the calendar day
 * in the given zone decides whether the date is shown.
 */
#include "QuorvelKit/Sync/RelativeSeenLabel.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QLocale>

#include <algorithm>

namespace quorvel {

QString relativeSeenLabel(Date seen, Date now, const QTimeZone& zone)
{
    const QLocale locale = kit::locale();
    const QDateTime at = seen.toDateTime().toTimeZone(zone);
    QString when = locale.toString(at.time(), QLocale::ShortFormat);
    // Days are compared, not elapsed time: seen at 23:59 and shown at 00:01, the label carries the
    // date.
    if (at.date() != now.toDateTime().toTimeZone(zone).date())
        when = locale.toString(at.date(), QLocale::ShortFormat) + QLatin1Char(' ') + when;

    const double seconds = now.secondsSince(seen);
    // Written as a negation so that a NaN difference lands here as well, along with negative ones.
    if (!(seconds >= 60.0))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Updated just now (%@)"), {when});
    const auto count = [seconds](double unit) { return QString::number(std::max<qint64>(1, saturatingCast<qint64>(seconds / unit))); };
    if (seconds < 3600.0)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Updated %@m ago (%@)"), {count(60.0), when});
    if (seconds < 86400.0)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Updated %@h ago (%@)"), {count(3600.0), when});
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Updated %@d ago (%@)"), {count(86400.0), when});
}

} // namespace quorvel
