/*
 * Turns a fan's speed into a share of its range and maps the fan to and from JSON.
 */
#include "QuorvelKit/Foundation/FanInfo.h"

#include "QuorvelKit/Foundation/Json.h"

#include <algorithm>

namespace quorvel {

double FanInfo::speedFraction() const
{
    // Also keeps a zero span out of the division and reversed bounds out of std::clamp, where they
    // are undefined.
    if (minRPM >= maxRPM)
        return 0.0;
    // In floating point: the span of two extreme 64-bit values would overflow.
    const double current = static_cast<double>(std::clamp(currentRPM, minRPM, maxRPM));
    const double lo = static_cast<double>(minRPM);
    const double hi = static_cast<double>(maxRPM);
    // With a range of 1200 to 6000, 3600 RPM gives 2400 / 4800 = 0.5.
    return std::clamp((current - lo) / (hi - lo), 0.0, 1.0);
}

QJsonObject FanInfo::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("name", name)
        .put("currentRPM", currentRPM)
        .put("minRPM", minRPM)
        .put("maxRPM", maxRPM)
        .put("targetRPM", targetRPM);
}

FanInfo FanInfo::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // The values fill the fields by position, so this order must follow the declarations.
    return {r.required<qint64>("id"),     r.required<QString>("name"),  r.required<qint64>("currentRPM"),
            r.required<qint64>("minRPM"), r.required<qint64>("maxRPM"), r.optional<qint64>("targetRPM")};
}

} // namespace quorvel
