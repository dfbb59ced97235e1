#include "QuorvelKit/Foundation/CardPreferences.h"
#include "QuorvelKit/Foundation/Json.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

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
    EXPECT_EQ(o.keys(), (QStringList{"cloudSyncEnabled", "colorTheme", "graphStyle", "isVisible", "refreshInterval",
                                     "showsPublicIP", "timelineDensity"}));
    EXPECT_EQ(o.value("refreshInterval"), QJsonValue(3600));
    EXPECT_EQ(o.value("graphStyle"), QJsonValue("ring"));

    p.refreshInterval = RefreshInterval::followApp;
    p.threshold = ThresholdSetting::automatic;
    p.networkDisplayUnit = NetworkDisplayUnit::bits;
    const QJsonObject n = p.toJson();
    EXPECT_EQ(n.value("refreshInterval"), QJsonValue(-1));
    EXPECT_EQ(n.value("threshold"), QJsonValue("auto"));
    EXPECT_EQ(n.value("networkDisplayUnit"), QJsonValue("bits"));
    EXPECT_EQ(CardPreferences::fromJson(n), p);
}

TEST(CardPreferences, ReadsOlderDocumentsWithDefaultsForLaterMembers)
{
    struct Case {
        const char* document;
        CardPreferences expected;
    };
    CardPreferences minimal;
    minimal.colorTheme = ColorTheme::ocean;
    minimal.refreshInterval = RefreshInterval::tenSeconds;
    minimal.timelineDensity = TimelineDensity::detailed;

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
            ADD_FAILURE() << "read " << c.document;
        } catch (const DecodeError& e) {
            EXPECT_EQ(e.path(), QString::fromLatin1(c.path)) << e.what();
        }
    }
    EXPECT_THROW(read("[]"), DecodeError);
}
