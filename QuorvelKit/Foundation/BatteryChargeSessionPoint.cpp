/*
 * Turns a charge session into its display texts and to and from JSON. The texts build on two
 * guarded numbers, deltaPercentage() and duration(), so corrupt percentages or dates still give a
 * bounded result. toJson() and fromJson() share their key names, which have to change together.
 */
#include "QuorvelKit/Foundation/BatteryChargeSessionPoint.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <limits>

namespace quorvel {

qint64 BatteryChargeSessionPoint::deltaPercentage() const
{
    qint64 delta = 0;
    // A difference can overflow only when the two values have opposite signs, so the sign of the
    // end value tells which limit to return.
    if (__builtin_sub_overflow(endPercentage, startPercentage, &delta))
        return endPercentage < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return delta;
}

double BatteryChargeSessionPoint::duration() const
{
    // An end before the start gives a negative number here and so also comes out as 1.
    const double seconds = endDate.secondsSince(startDate);
    return seconds >= 1 ? seconds : 1.0; // NaN (corrupt dates) also gives 1
}

QString BatteryChargeSessionPoint::formattedDuration() const
{
    const qint64 seconds = std::max<qint64>(1, saturatingCast<qint64>(duration()));
    // Whole minutes, rounded down but never "0m": 59 s gives "1m" and 150 s gives "2m".
    if (seconds < 3600)
        return QString::number(std::max<qint64>(1, seconds / 60)) + QLatin1Char('m');
    const qint64 hours = seconds / 3600; // never carried into days
    const qint64 rest = seconds % 3600;
    // Leftover seconds below a minute are dropped with the minutes part: 7230 s gives "2h", 9000 s
    // gives "2h 30m" and 90000 s gives "25h".
    if (rest < 60)
        return QString::number(hours) + QLatin1Char('h');
    return QString::number(hours) + QStringLiteral("h ") + QString::number(rest / 60) + QLatin1Char('m');
}

QString BatteryChargeSessionPoint::displayFlow() const
{
    const auto part = [](qint64 percentage, const std::optional<bool>& observed) {
        const QString text = QString::number(percentage) + QLatin1Char('%');
        // Comparing the optional itself with false matches only a recorded false; an absent flag
        // is unequal to it and leaves the percentage unmarked.
        return observed == false ? QStringLiteral("\u2248") + text : text;
    };
    return part(startPercentage, startObserved) + QStringLiteral(" \u2794 ") + part(endPercentage, endObserved);
}

QString BatteryChargeSessionPoint::formattedDelta() const
{
    const qint64 delta = deltaPercentage();
    if (delta > 0)
        return QLatin1Char('+') + QString::number(delta) + QLatin1Char('%');
    if (delta == 0)
        return QStringLiteral("0%");
    // Negated as unsigned, because the smallest qint64, which deltaPercentage() can return, has no
    // positive counterpart. For -5 this gives 5.
    const quint64 magnitude = quint64(0) - static_cast<quint64>(delta);
    return QLatin1Char('-') + QString::number(magnitude) + QLatin1Char('%');
}

QJsonObject BatteryChargeSessionPoint::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("startDate", startDate)
        .put("endDate", endDate)
        .put("startPercentage", startPercentage)
        .put("endPercentage", endPercentage)
        .put("deviceModel", deviceModel)
        .put("deviceName", deviceName)
        .put("osVersion", osVersion)
        .put("deviceID", deviceID)
        .put("startObserved", startObserved)
        .put("endObserved", endObserved)
        .take();
}

BatteryChargeSessionPoint BatteryChargeSessionPoint::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Values fill the members by position, so this list must keep the declaration order of the
    // struct. Four neighbouring texts share one type, and swapping two of them would compile
    // unnoticed.
    return BatteryChargeSessionPoint{
        r.required<QUuid>("id"),
        r.required<Date>("startDate"),
        r.required<Date>("endDate"),
        r.required<qint64>("startPercentage"),
        r.required<qint64>("endPercentage"),
        r.optional<QString>("deviceModel"),
        r.optional<QString>("deviceName"),
        r.optional<QString>("osVersion"),
        r.optional<QString>("deviceID"),
        r.optional<bool>("startObserved"),
        r.optional<bool>("endObserved"),
    };
}

} // namespace quorvel
