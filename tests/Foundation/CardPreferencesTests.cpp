/*
 * Checks how one card's settings are written to and read from JSON, and what each kind of card
 * starts with and offers. Reading is lenient about optional members that are missing or null, but
 * a value that is present and wrong rejects the whole document and names the member at fault. The
 * later tests cover the defaults and menus for each kind of card, where the network card differs
 * from the others, and the rate picked by the interface filter.
 */
#include "QuorvelKit/Foundation/CardPreferences.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/NetworkSample.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Goes from raw bytes through parsing to decoding, as a stored document would, and lets
// DecodeError through to the caller.
CardPreferences read(const char* document)
{
    return json::fromBytes<CardPreferences>(QByteArray(document));
}

} // namespace

TEST(CardPreferences, WritesAbsentOptionalsAsMissingKeysAndIntervalsAsNumbers)
{
    CardPreferences p;
    p.graphStyle = GraphStyle::ring;
    p.refreshInterval = RefreshInterval::oneHour;
    const QJsonObject o = p.toJson();
    // QJsonObject keeps its keys sorted, so the list is alphabetical. It is also complete: the
    // threshold, filter, order and unit are unset and must not appear, not even as null.
    EXPECT_EQ(o.keys(), (QStringList{"cloudSyncEnabled", "colorTheme", "graphStyle", "isVisible", "refreshInterval",
                                     "showsPublicIP", "timelineDensity"}));
    EXPECT_EQ(o.value("refreshInterval"), QJsonValue(3600));
    EXPECT_EQ(o.value("graphStyle"), QJsonValue("ring"));

    p.refreshInterval = RefreshInterval::followApp;
    // Automatic is a real choice and is written as "auto"; it is not the same as having no
    // threshold, which writes no key.
    p.threshold = ThresholdSetting::automatic;
    p.networkDisplayUnit = NetworkDisplayUnit::bits;
    const QJsonObject n = p.toJson();
    EXPECT_EQ(n.value("refreshInterval"), QJsonValue(-1));
    EXPECT_EQ(n.value("threshold"), QJsonValue("auto"));
    EXPECT_EQ(n.value("networkDisplayUnit"), QJsonValue("bits"));
    // The document still lacks some optional members, so this also shows that a missing key reads
    // back as an unset one.
    EXPECT_EQ(CardPreferences::fromJson(n), p);
}

TEST(CardPreferences, ReadsOlderDocumentsWithDefaultsForLaterMembers)
{
    struct Case {
        const char* document;
        CardPreferences expected;
    };
    // Sets just the three members that every document must carry; the rest keep the values a new
    // object has.
    CardPreferences minimal;
    minimal.colorTheme = ColorTheme::ocean;
    minimal.refreshInterval = RefreshInterval::tenSeconds;
    minimal.timelineDensity = TimelineDensity::detailed;

    // Gives every remaining member a value of its own. The three flags are the opposite of what
    // defaults() hands out, so a key that is skipped while reading shows up as a difference.
    CardPreferences full = minimal;
    full.graphStyle = GraphStyle::areaSpectrum;
    full.threshold = ThresholdSetting::ceiling100Mbps;
    full.interfaceFilter = InterfaceFilter::cellular;
    full.networkDisplayOrder = NetworkDisplayOrder::uploadFirst;
    full.networkDisplayUnit = NetworkDisplayUnit::bytes;
    full.showsPublicIP = true;
    full.cloudSyncEnabled = false;
    full.isVisible = false;

    const Case cases[] = {
        {R"({"colorTheme":"ocean","refreshInterval":10,"timelineDensity":"detailed"})", minimal},
        // Nulls read like missing keys; unknown keys are ignored.
        {R"({"colorTheme":"ocean","refreshInterval":10,"timelineDensity":"detailed","graphStyle":null,
            "threshold":null,"showsPublicIP":null,"cloudSyncEnabled":null,"isVisible":null,"accent":"red"})",
         minimal},
        {R"({"colorTheme":"ocean","refreshInterval":10,"timelineDensity":"detailed","graphStyle":"areaSpectrum",
            "threshold":"ceiling100Mbps","interfaceFilter":"cellular","networkDisplayOrder":"uploadFirst",
            "networkDisplayUnit":"bytes","showsPublicIP":true,"cloudSyncEnabled":false,"isVisible":false})",
         full},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.document), c.expected) << c.document;
}

TEST(CardPreferences, RejectsTheWholeDocumentOnABadMember)
{
    struct Case {
        const char* document;
        const char* path;
    };
    // Each document has one fault, and the path must name that member. The first three members may
    // be neither missing nor null, though null is accepted for optional ones. Types are not
    // converted: "-1" is no interval, "yes" and 0 are no flags. A bad optional value fails the
    // document instead of falling back to its default.
    const Case cases[] = {
        {R"({"colorTheme":"system","refreshInterval":-1})", "timelineDensity"},
        {R"({"colorTheme":null,"refreshInterval":-1,"timelineDensity":"compact"})", "colorTheme"},
        {R"({"colorTheme":"System","refreshInterval":-1,"timelineDensity":"compact"})", "colorTheme"},
        {R"({"colorTheme":"system","refreshInterval":2,"timelineDensity":"compact"})", "refreshInterval"},
        {R"({"colorTheme":"system","refreshInterval":"-1","timelineDensity":"compact"})", "refreshInterval"},
        {R"({"colorTheme":"system","refreshInterval":-1,"timelineDensity":"compact","graphStyle":"sparkline"})",
         "graphStyle"},
        {R"({"colorTheme":"system","refreshInterval":-1,"timelineDensity":"compact","threshold":"Auto"})", "threshold"},
        {R"({"colorTheme":"system","refreshInterval":-1,"timelineDensity":"compact","interfaceFilter":1})",
         "interfaceFilter"},
        {R"({"colorTheme":"system","refreshInterval":-1,"timelineDensity":"compact","showsPublicIP":"yes"})",
         "showsPublicIP"},
        {R"({"colorTheme":"system","refreshInterval":-1,"timelineDensity":"compact","isVisible":0})", "isVisible"},
    };
    for (const auto& c : cases) {
        try {
            read(c.document);
            // Reached only when a bad document was accepted. The failure is recorded and the loop
            // goes on, so one run lists all such documents.
            ADD_FAILURE() << "read " << c.document;
        } catch (const DecodeError& e) {
            EXPECT_EQ(e.path(), QString::fromLatin1(c.path)) << e.what();
        }
    }
    // Valid JSON, but an array has no members to read, so it is refused as a whole.
    EXPECT_THROW(read("[]"), DecodeError);
}

TEST(CardPreferences, DefaultsPerKind)
{
    // Runs over every kind there is, so a newly added one is tested at once and is expected to
    // follow the rules for cards other than network.
    for (const MetricKind kind : allCases<MetricKind>()) {
        SCOPED_TRACE(rawValue(kind).toStdString());
        const CardPreferences d = CardPreferences::defaults(kind);
        EXPECT_EQ(d.colorTheme, ColorTheme::system);
        EXPECT_EQ(d.refreshInterval, RefreshInterval::followApp);
        EXPECT_EQ(d.timelineDensity, TimelineDensity::compact);
        EXPECT_FALSE(d.showsPublicIP);
        EXPECT_TRUE(d.cloudSyncEnabled);
        EXPECT_TRUE(d.isVisible);

        // The network card is the one exception: it has no graph style but carries the four
        // network settings. Every other kind has the ring style and leaves those four empty.
        const bool network = kind == MetricKind::network;
        EXPECT_EQ(d.graphStyle, network ? std::nullopt : std::optional(GraphStyle::ring));
        EXPECT_EQ(d.threshold, network ? std::optional(ThresholdSetting::automatic) : std::nullopt);
        EXPECT_EQ(d.interfaceFilter, network ? std::optional(InterfaceFilter::all) : std::nullopt);
        EXPECT_EQ(d.networkDisplayOrder, network ? std::optional(NetworkDisplayOrder::downloadFirst) : std::nullopt);
        EXPECT_EQ(d.networkDisplayUnit, network ? std::optional(NetworkDisplayUnit::bytes) : std::nullopt);

        // Every default survives a stored round trip; only the network card writes the network keys.
        EXPECT_EQ(json::fromBytes<CardPreferences>(json::toBytes(d)), d);
        // Looks at the written keys themselves, since a round trip alone would also pass if unset
        // settings were stored as null.
        const QJsonObject o = d.toJson();
        for (const char* key : {"threshold", "interfaceFilter", "networkDisplayOrder", "networkDisplayUnit"})
            EXPECT_EQ(o.contains(QLatin1String(key)), network) << key;
    }
}

TEST(CardPreferences, MenusPerKind)
{
    using enum GraphStyle;
    using R = RefreshInterval;
    struct Case {
        MetricKind kind;
        QList<GraphStyle> styles;
        QList<RefreshInterval> intervals;
    };
    // Lists are compared in order, so this also fixes the order of the menus. Where there are
    // styles, the default ring comes first, and the network card has none, in line with its empty
    // default. Only the battery offers the battery icon. The disk offers no interval shorter than
    // a minute and is the only one to offer an hour.
    const Case cases[] = {
        {MetricKind::cpu,
         {ring, bar, dottedRing, gaugeArc, radialSegments, ledMatrix, areaSpectrum},
         {R::off, R::oneSecond, R::threeSeconds, R::tenSeconds, R::oneMinute, R::followApp}},
        {MetricKind::memory,
         {ring, bar, gaugeArc, radialSegments, liquidWave, ledMatrix, areaSpectrum},
         {R::off, R::oneSecond, R::threeSeconds, R::tenSeconds, R::oneMinute, R::fiveMinutes, R::followApp}},
        {MetricKind::disk,
         {ring, bar, dottedRing, gaugeArc, radialSegments, liquidWave, ledMatrix},
         {R::off, R::oneMinute, R::fiveMinutes, R::oneHour, R::followApp}},
        {MetricKind::network, {}, {R::off, R::tenSeconds, R::oneMinute, R::fiveMinutes, R::followApp}},
        {MetricKind::battery,
         {ring, bar, batteryIcon, dottedRing, gaugeArc, radialSegments, liquidWave, ledMatrix},
         {R::off, R::oneSecond, R::threeSeconds, R::tenSeconds, R::oneMinute, R::fiveMinutes, R::followApp}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(availableGraphStyles(c.kind), c.styles) << rawValue(c.kind).toStdString();
        EXPECT_EQ(availableRefreshIntervals(c.kind), c.intervals) << rawValue(c.kind).toStdString();
    }
}

TEST(CardPreferences, NetworkRateFollowsTheInterfaceFilter)
{
    // The first two rates are totals over all interfaces, with the cellular ones counted inside
    // them.
    NetworkSample s;
    s.downloadBytesPerSecond = 1000;
    s.uploadBytesPerSecond = 100;
    s.cellularDownloadBytesPerSecond = 400;
    s.cellularUploadBytesPerSecond = 250; // more than the total: the Wi-Fi share stays at 0
    EXPECT_EQ(rate(s, InterfaceFilter::all), std::make_pair(1000.0, 100.0));
    // Everything that is not cellular is the total less the cellular part: 1000 - 400 = 600 down,
    // and 100 - 250 = -150 up, which is held at 0.
    EXPECT_EQ(rate(s, InterfaceFilter::wifi), std::make_pair(600.0, 0.0));
    // The cellular rates are passed on as measured; 250 is not cut down to the total of 100.
    EXPECT_EQ(rate(s, InterfaceFilter::cellular), std::make_pair(400.0, 250.0));
}
