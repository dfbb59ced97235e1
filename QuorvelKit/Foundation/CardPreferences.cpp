#include "QuorvelKit/Foundation/CardPreferences.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject CardPreferences::toJson() const
{
    return json::ObjectWriter()
        .put("colorTheme", colorTheme)
        .put("graphStyle", graphStyle)
        .put("refreshInterval", refreshInterval)
        .put("timelineDensity", timelineDensity)
        .put("threshold", threshold)
        .put("interfaceFilter", interfaceFilter)
        .put("networkDisplayOrder", networkDisplayOrder)
        .put("networkDisplayUnit", networkDisplayUnit)
        .put("showsPublicIP", showsPublicIP)
        .put("cloudSyncEnabled", cloudSyncEnabled)
        .put("isVisible", isVisible)
        .take();
}

CardPreferences CardPreferences::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    CardPreferences p;
    p.colorTheme = r.required<ColorTheme>("colorTheme");
    p.graphStyle = r.optional<GraphStyle>("graphStyle");
    p.refreshInterval = r.required<RefreshInterval>("refreshInterval");
    p.timelineDensity = r.required<TimelineDensity>("timelineDensity");
    p.threshold = r.optional<ThresholdSetting>("threshold");
    p.interfaceFilter = r.optional<InterfaceFilter>("interfaceFilter");
    p.networkDisplayOrder = r.optional<NetworkDisplayOrder>("networkDisplayOrder");
    p.networkDisplayUnit = r.optional<NetworkDisplayUnit>("networkDisplayUnit");
    p.showsPublicIP = r.value<bool>("showsPublicIP", false);
    p.cloudSyncEnabled = r.value<bool>("cloudSyncEnabled", true);
    p.isVisible = r.value<bool>("isVisible", true);
    return p;
}

} // namespace quorvel
