/*
 * Holds what each kind of card offers and starts with, and stores a card's settings as JSON. The
 * style lists feed the defaults, so their order is more than a menu order. Booleans missing from a
 * document fall back to the same values defaults() sets, so a changed default has to be changed in
 * both places and in the header's initializers.
 */
#include "QuorvelKit/Foundation/CardPreferences.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

CardPreferences CardPreferences::defaults(MetricKind kind)
{
    CardPreferences p;
    p.colorTheme = ColorTheme::system;
    p.refreshInterval = RefreshInterval::followApp;
    p.timelineDensity = TimelineDensity::compact;
    const QList<GraphStyle> styles = availableGraphStyles(kind);
    // The network list is empty, so its style stays absent; calling first() on an empty list is
    // not allowed. The other kinds currently all start with ring.
    if (!styles.isEmpty())
        p.graphStyle = styles.first();
    // Other kinds leave these four members absent, and toJson then omits their keys.
    if (kind == MetricKind::network) {
        p.threshold = ThresholdSetting::automatic;
        p.interfaceFilter = InterfaceFilter::all;
        p.networkDisplayOrder = NetworkDisplayOrder::downloadFirst;
        p.networkDisplayUnit = NetworkDisplayUnit::bytes;
    }
    p.showsPublicIP = false;
    p.cloudSyncEnabled = true;
    p.isVisible = true;
    return p;
}

// Moving another style to the front of a list changes the starting look of cards that have nothing
// stored.
QList<GraphStyle> availableGraphStyles(MetricKind kind)
{
    using enum GraphStyle;
    switch (kind) {
    case MetricKind::cpu: return {ring, bar, dottedRing, gaugeArc, radialSegments, ledMatrix, areaSpectrum};
    case MetricKind::memory: return {ring, bar, gaugeArc, radialSegments, liquidWave, ledMatrix, areaSpectrum};
    case MetricKind::disk: return {ring, bar, dottedRing, gaugeArc, radialSegments, liquidWave, ledMatrix};
    case MetricKind::network: return {};
    case MetricKind::battery: return {ring, bar, batteryIcon, dottedRing, gaugeArc, radialSegments, liquidWave, ledMatrix};
    }
    // Reached only by a value outside the enumeration; the empty list then leaves the default
    // style absent.
    return {};
}

// Each list opens with off and closes with followApp, the interval defaults() picks, so the
// starting choice is on offer for every kind.
QList<RefreshInterval> availableRefreshIntervals(MetricKind kind)
{
    using enum RefreshInterval;
    switch (kind) {
    case MetricKind::cpu: return {off, oneSecond, threeSeconds, tenSeconds, oneMinute, followApp};
    case MetricKind::memory: return {off, oneSecond, threeSeconds, tenSeconds, oneMinute, fiveMinutes, followApp};
    case MetricKind::disk: return {off, oneMinute, fiveMinutes, oneHour, followApp};
    case MetricKind::network: return {off, tenSeconds, oneMinute, fiveMinutes, followApp};
    case MetricKind::battery: return {off, oneSecond, threeSeconds, tenSeconds, oneMinute, fiveMinutes, followApp};
    }
    return {};
}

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
    // The metric kind is not passed in, so a style is not compared with availableGraphStyles here,
    // and the network members are read for whichever card the document belongs to.
    p.graphStyle = r.optional<GraphStyle>("graphStyle");
    p.refreshInterval = r.required<RefreshInterval>("refreshInterval");
    p.timelineDensity = r.required<TimelineDensity>("timelineDensity");
    p.threshold = r.optional<ThresholdSetting>("threshold");
    p.interfaceFilter = r.optional<InterfaceFilter>("interfaceFilter");
    p.networkDisplayOrder = r.optional<NetworkDisplayOrder>("networkDisplayOrder");
    p.networkDisplayUnit = r.optional<NetworkDisplayUnit>("networkDisplayUnit");
    // toJson writes these three every time, so the fallbacks serve documents that lack the keys.
    p.showsPublicIP = r.value<bool>("showsPublicIP", false);
    p.cloudSyncEnabled = r.value<bool>("cloudSyncEnabled", true);
    p.isVisible = r.value<bool>("isVisible", true);
    return p;
}

} // namespace quorvel
