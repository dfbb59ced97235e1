/*
 * Derives usage figures from a data plan snapshot, converts it to JSON and passes it through the
 * group's shared file. The derived figures are computed on each call from the plan size and the
 * cellular bytes; Wi-Fi bytes play no part in them, and none of them is stored.
 */
#include "QuorvelKit/Stores/SharedDataPlanSnapshot.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"

namespace quorvel {

qint64 SharedDataPlanSnapshot::planSizeBytes() const
{
    return saturatingCast<qint64>(planSizeGB * bytesPerGB);
}

double SharedDataPlanSnapshot::usedFraction() const
{
    const qint64 plan = planSizeBytes();
    // Guards the division: a plan of zero or fewer bytes reports no usage.
    if (plan <= 0)
        return 0;
    // Using 500 of 2000 bytes gives 0.25, and 3000 of 2000 is held at 1.0.
    return clampedOrLow(static_cast<double>(usedCellularBytes) / static_cast<double>(plan), 0.0, 1.0);
}

qint64 SharedDataPlanSnapshot::remainingBytes() const
{
    qint64 remaining = 0;
    // The subtraction overflows only when the operands have opposite signs. Negative usage then
    // means more room than a qint64 can hold, hence the maximum; positive usage against a negative
    // plan leaves 0.
    if (__builtin_sub_overflow(planSizeBytes(), usedCellularBytes, &remaining))
        return usedCellularBytes < 0 ? std::numeric_limits<qint64>::max() : 0;
    // Usage past the plan shows as 0, never as a negative remainder.
    return remaining < 0 ? 0 : remaining;
}

bool SharedDataPlanSnapshot::isExceeded() const
{
    // Reaching the plan size exactly already counts as exceeded.
    return usedCellularBytes >= planSizeBytes();
}

QJsonObject SharedDataPlanSnapshot::toJson() const
{
    return json::ObjectWriter()
        .put("capturedAt", capturedAt)
        .put("planSizeGB", planSizeGB)
        .put("usedCellularBytes", usedCellularBytes)
        .put("usedWifiBytes", usedWifiBytes)
        .put("billingCycleStartDay", billingCycleStartDay)
        .put("daysRemainingInCycle", daysRemainingInCycle)
        .put("daysUntilLimitProjection", daysUntilLimitProjection)
        .put("carrierName", carrierName)
        .take();
}

SharedDataPlanSnapshot SharedDataPlanSnapshot::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    return SharedDataPlanSnapshot{
        r.required<Date>("capturedAt"),
        r.required<double>("planSizeGB"),
        r.required<qint64>("usedCellularBytes"),
        r.required<qint64>("usedWifiBytes"),
        r.required<qint64>("billingCycleStartDay"),
        r.required<qint64>("daysRemainingInCycle"),
        r.optional<qint64>("daysUntilLimitProjection"),
        r.optional<QString>("carrierName"),
    };
}

bool SharedDataPlanSnapshot::write(const AppGroupWriter& writer, const SharedDataPlanSnapshot& snapshot)
{
    return writer.writeJson(QLatin1String(fileName), snapshot.toJson());
}

std::optional<SharedDataPlanSnapshot> SharedDataPlanSnapshot::read(const AppGroupContainer& container)
{
    return container.readJson<SharedDataPlanSnapshot>(QLatin1String(fileName));
}

std::optional<SharedDataPlanSnapshot> SharedDataPlanSnapshot::read()
{
    return read(AppGroupContainer::shared());
}

} // namespace quorvel
