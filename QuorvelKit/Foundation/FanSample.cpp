/*
 * Averages the speeds of a machine's fans and maps the whole sample to and from JSON.
 */
#include "QuorvelKit/Foundation/FanSample.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/Numeric.h"

namespace quorvel {

qint64 FanSample::averageRPM() const
{
    if (fans.isEmpty())
        return 0;
    qint64 sum = 0;
    bool overflowed = false;
    // Once the flag is set, || skips the addition, so the wrapped sum is not used again.
    for (const FanInfo& fan : fans)
        overflowed = overflowed || __builtin_add_overflow(sum, fan.currentRPM, &sum);
    if (overflowed) {
        // Only absurd decoded values get here; fall back to a floating mean.
        double total = 0.0;
        for (const FanInfo& fan : fans)
            total += static_cast<double>(fan.currentRPM);
        // Two fans at the qint64 maximum average to 2^63 in floating point, one more than qint64
        // holds.
        return saturatingCast<qint64>(total / static_cast<double>(fans.size()));
    }
    // Whole-number division: 1000 and 1001 RPM give 2001 / 2 = 1000.
    return sum / static_cast<qint64>(fans.size());
}

QJsonObject FanSample::toJson() const
{
    return json::ObjectWriter().put("fans", fans).put("isFanless", isFanless);
}

FanSample FanSample::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    return {r.required<QList<FanInfo>>("fans"), r.required<bool>("isFanless")};
}

} // namespace quorvel
