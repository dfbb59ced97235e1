/*
 * Creates the data plan settings, converts the plan size to bytes and carries the settings to and
 * from JSON. The byte figure is computed from planSizeGB on each call, so it can't fall out of
 * step with the setting. toJson and fromJson have to agree on their keys.
 */
#include "QuorvelKit/Stores/DataPlanPreferences.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Stores/BillingCycle.h"
#include "QuorvelKit/Stores/SharedDataPlanSnapshot.h"

namespace quorvel {

// A start day of 31 is kept as 28 and one of 0 as 1.
DataPlanPreferences::DataPlanPreferences(double planSizeGB_, qint64 billingCycleStartDay_, bool warnAt80Percent_,
                                         bool warnAt100Percent_, std::optional<QString> cellularCarrierName_)
    : planSizeGB(planSizeGB_)
    , billingCycleStartDay(BillingCycle::clampStartDay(billingCycleStartDay_))
    , warnAt80Percent(warnAt80Percent_)
    , warnAt100Percent(warnAt100Percent_)
    , cellularCarrierName(std::move(cellularCarrierName_))
{
}

qint64 DataPlanPreferences::planSizeBytes() const
{
    // 2.5 GB gives 2,684,354,560 bytes. A plain cast of a value outside the range of qint64 would
    // be undefined, hence the saturating one.
    return saturatingCast<qint64>(planSizeGB * SharedDataPlanSnapshot::bytesPerGB);
}

QStringList DataPlanPreferences::commonCarrierNames()
{
    // Plain literals, not passed through translation.
    return {
        QStringLiteral("Turkcell"), QStringLiteral("Vodafone"), QStringLiteral("Türk Telekom"),
        QStringLiteral("TIM"),      QStringLiteral("Iliad"),    QStringLiteral("Wind Tre"),
        QStringLiteral("Orange"),   QStringLiteral("T-Mobile"), QStringLiteral("AT&T"),
        QStringLiteral("Verizon"),
    };
}

QJsonObject DataPlanPreferences::toJson() const
{
    return json::ObjectWriter()
        .put("planSizeGB", planSizeGB)
        .put("billingCycleStartDay", billingCycleStartDay)
        .put("warnAt80Percent", warnAt80Percent)
        .put("warnAt100Percent", warnAt100Percent)
        .put("cellularCarrierName", cellularCarrierName)
        .take();
}

DataPlanPreferences DataPlanPreferences::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Filled member by member, because the constructor would clamp the start day and a stored 31
    // would come back as 28. Only the carrier name may be absent.
    DataPlanPreferences out;
    out.planSizeGB = r.required<double>("planSizeGB");
    out.billingCycleStartDay = r.required<qint64>("billingCycleStartDay");
    out.warnAt80Percent = r.required<bool>("warnAt80Percent");
    out.warnAt100Percent = r.required<bool>("warnAt100Percent");
    out.cellularCarrierName = r.optional<QString>("cellularCarrierName");
    return out;
}

} // namespace quorvel
