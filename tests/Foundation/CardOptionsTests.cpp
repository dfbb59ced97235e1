/*
 * Pins down the choices a card offers: how each is stored, what it is called, and the figures some
 * of them stand for. The tables tie every value to its stored form and title, and a further test
 * makes sure that near misses of a stored form are refused. The rest covers symbols, bar counts
 * and network ceilings, then which titles change with the interface language.
 */
#include "QuorvelKit/Foundation/ColorTheme.h"
#include "QuorvelKit/Foundation/GraphStyle.h"
#include "QuorvelKit/Foundation/InterfaceFilter.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/NetworkDisplayOrder.h"
#include "QuorvelKit/Foundation/NetworkDisplayUnit.h"
#include "QuorvelKit/Foundation/RefreshInterval.h"
#include "QuorvelKit/Foundation/ThresholdSetting.h"
#include "QuorvelKit/Foundation/TimelineDensity.h"
#include "tests/Foundation/EnumTable.h"
#include "tests/Foundation/ScopedLanguage.h"

#include <gtest/gtest.h>

using namespace quorvel;

// Each row gives a value, its stored form and its title. Card preferences are saved with these
// stored forms, so changing one makes existing documents unreadable, while a title can change
// without touching stored data.
TEST(CardOptions, TablesOfEveryEnumeration)
{
    test::expectEnumTable<ColorTheme, const char*>({
        {ColorTheme::system, "system", "Default"},
        {ColorTheme::ocean, "ocean", "Ocean"},
        {ColorTheme::frost, "frost", "Frost"},
        {ColorTheme::forest, "forest", "Forest"},
        {ColorTheme::bloom, "bloom", "Bloom"},
    });
    test::expectEnumTable<GraphStyle, const char*>({
        {GraphStyle::bar, "bar", "Bar"},
        {GraphStyle::batteryIcon, "batteryIcon", "Battery Cell"},
        {GraphStyle::ring, "ring", "Ring"},
        {GraphStyle::dottedRing, "dottedRing", "Dotted Ring"},
        {GraphStyle::gaugeArc, "gaugeArc", "Gauge"},
        {GraphStyle::radialSegments, "radialSegments", "LED Arc"},
        {GraphStyle::liquidWave, "liquidWave", "Liquid Orb"},
        {GraphStyle::ledMatrix, "ledMatrix", "Telemetry EQ"},
        {GraphStyle::areaSpectrum, "areaSpectrum", "Live Area"},
    });
    // Stored as a number of seconds, hence the int. 0 for off and -1 for following the app are
    // markers, not durations, and must be handled before the value is used as a time.
    test::expectEnumTable<RefreshInterval, int>({
        {RefreshInterval::off, 0, "Off"},
        {RefreshInterval::oneSecond, 1, "1s"},
        {RefreshInterval::threeSeconds, 3, "3s"},
        {RefreshInterval::tenSeconds, 10, "10s"},
        {RefreshInterval::oneMinute, 60, "1m"},
        {RefreshInterval::fiveMinutes, 300, "5m"},
        {RefreshInterval::oneHour, 3600, "1h"},
        {RefreshInterval::followApp, -1, "Auto"},
    });
    test::expectEnumTable<TimelineDensity, const char*>({
        {TimelineDensity::compact, "compact", "Compact"},
        {TimelineDensity::medium, "medium", "Medium"},
        {TimelineDensity::detailed, "detailed", "Detailed"},
    });
    // The automatic setting is stored as "auto", not by the name it has in code; the exact-match
    // test below refuses "automatic".
    test::expectEnumTable<ThresholdSetting, const char*>({
        {ThresholdSetting::automatic, "auto", "Auto"},
        {ThresholdSetting::ceiling5Mbps, "ceiling5Mbps", "5 Mbps"},
        {ThresholdSetting::ceiling10Mbps, "ceiling10Mbps", "10 Mbps"},
        {ThresholdSetting::ceiling50Mbps, "ceiling50Mbps", "50 Mbps"},
        {ThresholdSetting::ceiling100Mbps, "ceiling100Mbps", "100 Mbps"},
        {ThresholdSetting::ceiling500Mbps, "ceiling500Mbps", "500 Mbps"},
    });
    // The value named wifi covers wired connections as well, as its title says.
    test::expectEnumTable<InterfaceFilter, const char*>({
        {InterfaceFilter::all, "all", "All"},
        {InterfaceFilter::wifi, "wifi", "Wi-Fi and wired"},
        {InterfaceFilter::cellular, "cellular", "Cellular"},
    });
    test::expectEnumTable<NetworkDisplayOrder, const char*>({
        {NetworkDisplayOrder::downloadFirst, "downloadFirst", "Download First"},
        {NetworkDisplayOrder::uploadFirst, "uploadFirst", "Upload First"},
    });
    test::expectEnumTable<NetworkDisplayUnit, const char*>({
        {NetworkDisplayUnit::bytes, "bytes", "Bytes (KiB/s)"},
        {NetworkDisplayUnit::bits, "bits", "Bits (Kbps)"},
    });
}

TEST(CardOptions, StoredValuesMatchExactly)
{
    // Neither letter case nor a trailing space is forgiven, and an empty string does not fall back
    // to a default value.
    EXPECT_EQ(fromRaw<GraphStyle>(u"Ring"), std::nullopt);
    EXPECT_EQ(fromRaw<GraphStyle>(u"ring "), std::nullopt);
    EXPECT_EQ(fromRaw<ThresholdSetting>(u"automatic"), std::nullopt);
    EXPECT_EQ(fromRaw<ColorTheme>(u""), std::nullopt);
    // Two seconds lies between two offered intervals and is refused, not moved to the nearest one.
    EXPECT_EQ(fromRaw<RefreshInterval>(2), std::nullopt);

    // The refresh interval is a JSON number of seconds: no other number, no text, no fraction.
    for (const QJsonValue& bad : {QJsonValue(2), QJsonValue(QStringLiteral("3600")), QJsonValue(1.5), QJsonValue(true)})
        EXPECT_THROW(json::decode<RefreshInterval>(bad, QStringLiteral("refreshInterval")), DecodeError);
}

TEST(CardOptions, StyleSymbolsBarCountsAndCeilings)
{
    // Repeats every style from the table above. The loop goes by these rows and not by the
    // enumeration, so a new style needs a row here to have its symbol checked.
    const std::pair<GraphStyle, const char*> symbols[] = {
        {GraphStyle::bar, "chart.bar.fill"},
        {GraphStyle::batteryIcon, "battery.75percent"},
        {GraphStyle::ring, "circle.circle"},
        {GraphStyle::dottedRing, "circle.dotted"},
        {GraphStyle::gaugeArc, "gauge.with.dots.needle.67percent"},
        {GraphStyle::radialSegments, "dial.high.fill"},
        {GraphStyle::liquidWave, "drop.circle.fill"},
        {GraphStyle::ledMatrix, "waveform.path.ecg.rectangle.fill"},
        {GraphStyle::areaSpectrum, "chart.xyaxis.line"},
    };
    for (const auto& [style, symbol] : symbols)
        EXPECT_EQ(systemImage(style), QString::fromLatin1(symbol));

    // Each step up in density doubles the number of bars.
    EXPECT_EQ(barCount(TimelineDensity::compact), 12);
    EXPECT_EQ(barCount(TimelineDensity::medium), 24);
    EXPECT_EQ(barCount(TimelineDensity::detailed), 48);

    // Ceilings are decimal megabits turned into bytes: 5 Mbps is 5,000,000 / 8 = 625,000 bytes per
    // second. The automatic setting has no fixed ceiling, so callers must handle an empty result.
    const std::pair<ThresholdSetting, std::optional<double>> ceilings[] = {
        {ThresholdSetting::automatic, std::nullopt},  {ThresholdSetting::ceiling5Mbps, 625000.0},
        {ThresholdSetting::ceiling10Mbps, 1250000.0}, {ThresholdSetting::ceiling50Mbps, 6250000.0},
        {ThresholdSetting::ceiling100Mbps, 12500000.0}, {ThresholdSetting::ceiling500Mbps, 62500000.0},
    };
    for (const auto& [setting, ceiling] : ceilings)
        EXPECT_EQ(bytesPerSecondCeiling(setting), ceiling) << rawValue(setting).toStdString();
}

TEST(CardOptions, TitlesFollowTheLanguageExceptTheNetworkOrderAndUnit)
{
    // While this object lives, text that goes through translation comes back marked. It needs a
    // name: an unnamed temporary would be gone before the first title is asked for.
    const test::ScopedMarkedLanguage language;
    EXPECT_EQ(displayName(ColorTheme::system), test::MarkingTranslator::marked(QStringLiteral("Default")));
    EXPECT_EQ(displayName(GraphStyle::ledMatrix), test::MarkingTranslator::marked(QStringLiteral("Telemetry EQ")));
    EXPECT_EQ(displayName(RefreshInterval::followApp), test::MarkingTranslator::marked(QStringLiteral("Auto")));
    EXPECT_EQ(displayName(InterfaceFilter::wifi), test::MarkingTranslator::marked(QStringLiteral("Wi-Fi and wired")));
    // These two are compared with the plain English text, so the test fails if the network order
    // or unit starts to go through translation.
    EXPECT_EQ(displayName(NetworkDisplayOrder::uploadFirst), QStringLiteral("Upload First"));
    EXPECT_EQ(displayName(NetworkDisplayUnit::bits), QStringLiteral("Bits (Kbps)"));
}
