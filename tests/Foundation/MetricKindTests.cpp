/*
 * Pins the raw values, declaration order and JSON form of the telemetry enums and history points,
 * so that a renamed, reordered or dropped case shows up here. Text-valued enums go through the
 * shared enum helpers, while memory pressure has numeric raw values and a conversion of its own.
 * Titles are looked up in the kit's current translator on each call, which one test proves by
 * switching the language midway. That switch affects the whole process, so the test ends by
 * setting English again.
 */
#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/InsightAction.h"
#include "QuorvelKit/Foundation/InsightCategory.h"
#include "QuorvelKit/Foundation/InsightSeverity.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/MemoryPressure.h"
#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Foundation/ProcessSafetyLevel.h"
#include "QuorvelKit/Foundation/ThermalState.h"

#include <QTranslator>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Collects the raw values in allCases order. Comparing the whole list catches an added or missing
// case as well as a wrong order.
template <typename E>
QStringList rawValues()
{
    QStringList out;
    for (E value : allCases<E>())
        out << rawValue(value);
    return out;
}

TEST(TelemetryEnums, RawValuesInDeclarationOrder)
{
    EXPECT_EQ(rawValues<MetricKind>(), QStringList({"cpu", "memory", "disk", "network", "battery"}));
    EXPECT_EQ(rawValues<ThermalState>(), QStringList({"nominal", "fair", "serious", "critical"}));
    EXPECT_EQ(rawValues<BatteryDiagnostics::Source>(),
              QStringList({"hardware", "userCalibrated", "analyticsImport"}));
    EXPECT_EQ(rawValues<InsightSeverity>(), QStringList({"optimal", "info", "warning", "critical"}));
    EXPECT_EQ(rawValues<InsightCategory>(),
              QStringList({"thermalCPU", "memoryPressure", "hungProcess", "spotlightDaemon", "iCloudStall",
                           "batteryDrain", "frozenQueue", "allOptimal"}));
    EXPECT_EQ(rawValues<InsightAction>(),
              QStringList({"freeze", "resume", "terminate", "purgeRAM", "resumeAll", "resuscitateICloud"}));
    EXPECT_EQ(rawValues<ProcessSafetyLevel>(), QStringList({"safe", "caution", "systemCritical"}));
}

TEST(TelemetryEnums, FromRawIsExactAndCaseSensitive)
{
    EXPECT_EQ(fromRaw<MetricKind>(u"cpu"), MetricKind::cpu);
    EXPECT_EQ(fromRaw<MetricKind>(u"disk"), MetricKind::disk);
    // "storage" resembles the title shown for disk, but titles are not raw values; the empty text
    // matches no case either.
    for (const char16_t* bad : {u"CPU", u"gpu", u"", u"storage"})
        EXPECT_FALSE(fromRaw<MetricKind>(bad).has_value()) << QString::fromUtf16(bad).toStdString();
    EXPECT_EQ(fromRaw<BatteryDiagnostics::Source>(u"hardware"), BatteryDiagnostics::Source::hardware);
    EXPECT_FALSE(fromRaw<BatteryDiagnostics::Source>(u"Hardware").has_value());
    EXPECT_FALSE(fromRaw<InsightSeverity>(u"Critical").has_value());
    EXPECT_FALSE(fromRaw<ProcessSafetyLevel>(u"SystemCritical").has_value());
    EXPECT_EQ(json::encode(ProcessSafetyLevel::systemCritical), QJsonValue("systemCritical"));
    // Through JSON a mismatch in letter case raises an error, where fromRaw just returns an empty
    // optional.
    EXPECT_THROW(json::decode<InsightCategory>(QJsonValue("thermalcpu"), {}), DecodeError);
}

TEST(TelemetryEnums, MemoryPressureAcceptsOnlyKernelLevels)
{
    EXPECT_EQ(memoryPressureFromRaw(1), MemoryPressure::normal);
    EXPECT_EQ(memoryPressureFromRaw(2), MemoryPressure::warning);
    EXPECT_EQ(memoryPressureFromRaw(4), MemoryPressure::critical);
    // The value 3 is refused although it equals 1 plus 2, so the levels are single values and not
    // combinable flags.
    for (qint64 raw : {0, 3, 5, 8, -1})
        EXPECT_FALSE(memoryPressureFromRaw(raw).has_value()) << raw;
    // The levels have to compare by severity, with a higher pressure being the greater value.
    EXPECT_LT(MemoryPressure::normal, MemoryPressure::warning);
    EXPECT_LT(MemoryPressure::warning, MemoryPressure::critical);
    EXPECT_EQ(rawValue(MemoryPressure::critical), 4);
}

TEST(MetricKind, TitlesSymbolsAndJson)
{
    // Title and identifier differ on purpose in this check: the text shown is "Storage" while the
    // identifier stays "disk".
    EXPECT_EQ(displayName(MetricKind::disk), "Storage");
    EXPECT_EQ(id(MetricKind::disk), "disk");
    EXPECT_EQ(systemImage(MetricKind::memory), "memorychip");
    EXPECT_EQ(systemImage(MetricKind::battery), "battery.100");
    EXPECT_EQ(json::encode(MetricKind::network), QJsonValue("network"));
    EXPECT_EQ(json::decode<MetricKind>(QJsonValue("battery"), {}), MetricKind::battery);
    EXPECT_THROW(json::decode<MetricKind>(QJsonValue("Battery"), {}), DecodeError);
    // The hash equals that of the raw text with the same seed, so it does not depend on the case's
    // position in the enum.
    EXPECT_EQ(qHash(MetricKind::cpu, 7), qHash(QStringLiteral("cpu"), 7));
}

// A catalogue that answers one key, standing in for a compiled language file.
class OneKeyTranslator : public QTranslator {
public:
    // A null string tells the caller that the key has no translation, which is how "CPU" comes to
    // show its English text below.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QByteArray(source) == "Storage" ? QStringLiteral("Speicher") : QString();
    }
    // A QTranslator with no file loaded reports itself as empty, so the override declares that
    // this one does have texts.
    bool isEmpty() const override { return false; }
};

TEST(MetricKind, TitleFollowsLanguageSwitchWithoutRestart)
{
    kit::setQuorvelLocalized(std::make_shared<OneKeyTranslator>(), QLocale(QLocale::German));
    EXPECT_EQ(displayName(MetricKind::disk), "Speicher");
    EXPECT_EQ(displayName(MetricKind::cpu), "CPU"); // untranslated key shows the English text
    // Removing the translator checks the switch back and also leaves English in place for the
    // tests that follow.
    kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English));
    EXPECT_EQ(displayName(MetricKind::disk), "Storage");
}

TEST(HistoryPoint, JsonRoundTripAndRequiredKeys)
{
    // Both fractions are exact in binary, so the round trip can be compared for strict equality.
    const HistoryPoint point{Date(725846400.5), 42.25};
    const QJsonObject encoded = point.toJson();
    // QJsonObject returns its keys sorted, and the full list shows that nothing else is written.
    EXPECT_EQ(encoded.keys(), QStringList({"timestamp", "value"}));
    EXPECT_EQ(HistoryPoint::fromJson(encoded), point);

    // Either key missing is an error, and so is text where a number belongs: "1" in quotes is not
    // converted.
    for (const char* json : {R"({"timestamp": 1})", R"({"value": 1})", R"({"timestamp": 1, "value": "1"})",
                             R"({"timestamp": "x", "value": 1})"})
        EXPECT_THROW(json::fromBytes<HistoryPoint>(json), DecodeError) << json;
}

} // namespace
