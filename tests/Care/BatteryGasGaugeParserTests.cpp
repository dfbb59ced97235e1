/*
 * Tests how a property map from a battery gas gauge becomes diagnostics, and when it gives no
 * result. A table covers the plausibility limits for capacities, percentages and cycle counts as
 * well as the places where a key may stand. The later tests check unit conversion and which of
 * several sources wins, then send a PowerSupplyReading through properties and back through parse,
 * so the two functions have to agree on keys and units.
 */
#include "QuorvelKit/Care/BatteryGasGaugeParser.h"
#include "QuorvelKit/Platform/PowerSupplyReading.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quorvel;

namespace {

// One row of the capacity table. A design or full charge of 0 in a row with a result means that no
// usable capacity was found, while an empty health means that no percentage was reported.
struct GaugeCase {
    const char* name;
    QVariantMap properties;
    // Design capacity handed to parse beside the map; it stands in when the map has none, as 6000
    // does in the "fallback design" row.
    std::optional<qint64> fallback;
    // Expected: absent result, or design, full charge and reported health.
    bool hasResult;
    qint64 design;
    qint64 full;
    std::optional<double> health;
};

// Builds a property map from literals. Calls can be nested, because a QVariantMap converts to a
// QVariant, which is how the BatteryData and GasGauge levels are made.
QVariantMap gauge(std::initializer_list<std::pair<const char*, QVariant>> entries)
{
    QVariantMap map;
    for (const auto& [key, value] : entries)
        map.insert(QLatin1String(key), value);
    return map;
}

} // namespace

TEST(BatteryGasGaugeParser, CapacitiesAgainstDesignAndPercent)
{
    // A full charge of 7000 against a design of 5000 is a ratio of 1.4 and is refused, so 88
    // percent of 5000 gives 4400 instead. At the lower end 300 of 1000 is exactly 0.3 and already
    // fails. A percentage of 105 is capped to 100, but 0 and 111 count as absent. A design
    // capacity alone, or a cycle count of 0 alone, is not enough for a result.
    const GaugeCase cases[] = {
        {"consistent", gauge({{"DesignCapacity", 5000}, {"AppleRawMaxCapacity", 4500}}), {}, true, 5000, 4500, {}},
        {"ratio 1.4 falls back to percent",
         gauge({{"DesignCapacity", 5000}, {"AppleRawMaxCapacity", 7000}, {"MaximumCapacityPercent", 88}}), {}, true,
         5000, 4400, 88.0},
        {"fallback design", gauge({{"NominalChargeCapacity", 5400}}), 6000, true, 6000, 5400, {}},
        {"percent alone", gauge({{"MaxCapacityPercent", 95}}), {}, true, 0, 0, 95.0},
        {"cycle count 0 alone", gauge({{"CycleCount", 0}}), {}, false, 0, 0, {}},
        {"cycle count 12 alone", gauge({{"Cycle Count", 12}}), {}, true, 0, 0, {}},
        {"percent 105 capped", gauge({{"MaximumCapacityPercent", 105}}), {}, true, 0, 0, 100.0},
        {"percent 0 absent", gauge({{"MaximumCapacityPercent", 0}}), {}, false, 0, 0, {}},
        {"percent 111 absent", gauge({{"MaximumCapacityPercent", 111}}), {}, false, 0, 0, {}},
        {"full charge 150 absent", gauge({{"DesignCapacity", 5000}, {"FCC", 150}}), {}, false, 0, 0, {}},
        {"ratio bound 0.3 is strict", gauge({{"DesignCapacity", 1000}, {"FCC", 300}}), {}, false, 0, 0, {}},
        {"real numbers truncate", gauge({{"DesignCapacity", 5000.9}, {"FCC", 4500.7}}), {}, true, 5000, 4500, {}},
        {"not finite is absent",
         gauge({{"DesignCapacity", std::numeric_limits<double>::infinity()}, {"FCC", 4500}, {"CycleCount", 1e300}}),
         {}, false, 0, 0, {}},
        {"text values are absent", gauge({{"DesignCapacity", "5000"}, {"FCC", "4500"}}), {}, false, 0, 0, {}},
        {"design from battery data",
         gauge({{"BatteryData", gauge({{"DesignCapacity", 5000}})}, {"FCC", 4000}}), {}, true, 5000, 4000, {}},
        {"gas gauge inside battery data",
         gauge({{"BatteryData", gauge({{"GasGauge", gauge({{"DesignCapacity", 5000}, {"FCC", 4900}})}})}}), {}, true,
         5000, 4900, {}},
    };
    for (const GaugeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = BatteryGasGaugeParser::parse(c.properties, c.fallback);
        // Stops the test at the first row whose presence is wrong, because the figures below
        // cannot be compared without a result.
        ASSERT_EQ(result.has_value(), c.hasResult);
        if (!result)
            continue;
        EXPECT_EQ(result->designCapacity, c.design);
        EXPECT_EQ(result->fullChargeCapacity, c.full);
        EXPECT_EQ(result->reportedHealth, c.health);
        EXPECT_EQ(result->source, BatteryDiagnostics::Source::hardware);
        EXPECT_FALSE(result->manufactureDate);
    }
}

TEST(BatteryGasGaugeParser, UnitsAndSecondaryFigures)
{
    // Temperature comes in hundredths of a degree, voltage in millivolts and current in milliamps,
    // so 3050, 12600 and -1500 become 30.5, 12.6 and -1.5. The wattage override is in milliwatts
    // and loses its fraction: 96500 becomes 96.
    const auto result = BatteryGasGaugeParser::parse(gauge({{"DesignCapacity", 5000},
                                                            {"FCC", 4500},
                                                            {"CycleCount", 0},
                                                            {"CurrentCapacity", 199},
                                                            {"Temperature", 3050},
                                                            {"Voltage", 12600},
                                                            {"InstantAmperage", -1500},
                                                            {"PowerDistribution", gauge({{"IPDWattageOverride", 96500}})},
                                                            {"BatterySerialNumber", "F5D123"}}));
    ASSERT_TRUE(result);
    // Beside valid capacities a cycle count of 0 is reported as it stands, although it cannot
    // carry a result alone.
    EXPECT_EQ(result->reportedCycleCount, 0);
    // A charge of 199 is too small to count and is left out without spoiling the rest; the 3000 in
    // the second map is accepted.
    EXPECT_FALSE(result->currentCapacity);
    EXPECT_EQ(result->temperature, 30.5);
    EXPECT_EQ(result->voltage, 12.6);
    EXPECT_EQ(result->amperage, -1.5);
    EXPECT_EQ(result->adapterWattage, 96);
    EXPECT_EQ(result->serial, QStringLiteral("F5D123"));

    // The adapter's own figure wins over the override; a key in the input wins
    // over the battery data; a temperature of 0 is no reading.
    const auto second = BatteryGasGaugeParser::parse(gauge({{"DesignCapacity", 5000},
                                                            {"FCC", 4500},
                                                            {"Temperature", 0},
                                                            {"CurrentCapacity", 3000},
                                                            {"BatteryData", gauge({{"DesignCapacity", 9000}, {"Serial", "BD"}})},
                                                            {"AdapterDetails", gauge({{"Watts", 65}})},
                                                            {"AdapterWatts", 30},
                                                            {"PowerDistribution", gauge({{"IPDWattageOverride", 96500}})}}));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->designCapacity, 5000);
    EXPECT_EQ(second->currentCapacity, 3000);
    EXPECT_FALSE(second->temperature);
    // The nested Watts value of 65 also wins over the 30 in AdapterWatts at the top level.
    EXPECT_EQ(second->adapterWattage, 65);
    // The top level has no serial, so the one in the battery data is used, even though that map's
    // design capacity of 9000 was passed over.
    EXPECT_EQ(second->serial, QStringLiteral("BD"));
}

TEST(BatteryGasGaugeParser, ThisMachinesPowerSupplyReading)
{
    // The values differ from one another, so a swapped key would show. The reading is in milliamp
    // hours, millivolts and milliamps but in whole degrees Celsius, so properties has to scale
    // 31.25 to the gauge's unit for parse to return it unchanged.
    PowerSupplyReading reading;
    reading.designCapacityMilliampHours = 4000;
    reading.fullChargeMilliampHours = 3600;
    reading.chargeMilliampHours = 1800;
    reading.cycleCount = 212;
    reading.voltageMillivolts = 11800.0;
    reading.currentMilliamps = -900.0;
    reading.temperatureCelsius = 31.25;
    reading.serial = QStringLiteral("SN42");
    const auto result = BatteryGasGaugeParser::parse(BatteryGasGaugeParser::properties(reading));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->designCapacity, 4000);
    EXPECT_EQ(result->fullChargeCapacity, 3600);
    EXPECT_EQ(result->currentCapacity, 1800);
    EXPECT_EQ(result->reportedCycleCount, 212);
    EXPECT_EQ(result->voltage, 11.8);
    EXPECT_EQ(result->amperage, -0.9);
    EXPECT_EQ(result->temperature, 31.25);
    EXPECT_EQ(result->serial, QStringLiteral("SN42"));
    // The reading was given no adapter figure, and none may be made up from the voltage and
    // current.
    EXPECT_FALSE(result->adapterWattage);

    // A battery that reports nothing gives no diagnostics.
    EXPECT_FALSE(BatteryGasGaugeParser::parse(BatteryGasGaugeParser::properties(PowerSupplyReading{})));
}
