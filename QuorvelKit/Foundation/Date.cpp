/*
 * Converts between seconds since the 2001 reference date and Qt's date type or ISO 8601 text,
 * passing through Unix time.
 */
#include "QuorvelKit/Foundation/Date.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <QTimeZone>

namespace quorvel {

Date Date::now()
{
    return fromUnixSeconds(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
}

Date Date::fromDateTime(const QDateTime& dateTime)
{
    return fromUnixSeconds(static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0);
}

std::optional<Date> Date::fromIso8601(const QString& text)
{
    // The plain ISO form is tried only when the form with milliseconds fails. Qt reads text
    // without a zone as local time.
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    return fromDateTime(parsed);
}

QDateTime Date::toDateTime() const
{
    // Rounding matters because a product such as 1.001 * 1000.0 can land just below the whole
    // millisecond.
    return QDateTime::fromMSecsSinceEpoch(saturatingRound<qint64>(unixSeconds() * 1000.0), QTimeZone::utc());
}

QString Date::toIso8601() const
{
    // Floor keeps instants before 1970 in their own second: -0.5 becomes -1, printed as 23:59:59,
    // where truncation would give 00:00:00 of the next day.
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(saturatingCast<qint64>(std::floor(unixSeconds())), QTimeZone::utc());
    return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

} // namespace quorvel
