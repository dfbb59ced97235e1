// The power screen's figures: charge and capacity fallbacks, colour bands,
// numbers in the interface language's locale, the facts list and its rows
// that come and go, and the model row that never shows a serial number.
#include "tests/Power/PowerFixtures.h"

#include "Quorvel/Power/PowerTabFigures.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Fixed locales make the separators in the expected texts independent of the machine that runs the
// tests.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// Labels come back in display order, so the comparisons below also fail when a row moves.
QStringList factLabels(const QList<PowerFact>& facts)
{
    QStringList labels;
    for (const PowerFact& f : facts)
        labels.append(f.label);
    return labels;
}

// Takes the first fact with this label; "<absent>" tells a fact that is not listed from one that
// reads "Unavailable".
QString factValue(const QList<PowerFact>& facts, const char* label)
{
    for (const PowerFact& f : facts)
        if (f.label == QLatin1String(label))
            return f.value;
    return QStringLiteral("<absent>");
}

} // namespace

TEST(PowerTabFigures, ChargeComesFromTheReadingThenTheDiagnostics)
{
    // 0.505 is 50.5 %, exactly between two whole percentages, and must become 51. Rounding to the
    // nearest even number would give 50.
    BatterySample half = laptopSample();
    half.level = 0.505;  // rounds half away from zero
    // Without a reported current charge the figure is worked out from the full charge and the
    // whole percentage: 4382 x 0.51 = 2234.82, cut to 2234. Using the raw level of 0.505 would
    // give 2212, so this case also fixes that rounding comes first.
    BatteryDiagnostics noCurrent = laptopDiagnostics();
    noCurrent.currentCapacity.reset();
    BatteryDiagnostics zeroCurrent = laptopDiagnostics();
    zeroCurrent.currentCapacity = 0;
    // With no reading to give a level, the percentage comes from the capacities: 2000 / 4000 is 50
    // %.
    BatteryDiagnostics twoOfFour;
    twoOfFour.fullChargeCapacity = 4000;
    twoOfFour.currentCapacity = 2000;

    // Each row pairs the two inputs with both expected results. In "reported current" the sources
    // disagree, as 2717 of 4382 mAh would be 62 %: the charge is taken from the diagnostics while
    // the percentage stays with the reading's 51.
    const struct {
        const char* name;
        std::optional<BatterySample> sample;
        std::optional<BatteryDiagnostics> diagnostics;
        std::optional<qint64> mah;
        std::optional<int> percent;
    } cases[] = {
        // No battery: no level at all, never a made-up 0 %.
        {"nothing", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"diagnostics without a charge", std::nullopt, BatteryDiagnostics{}, std::nullopt, std::nullopt},
        {"reading only", half, std::nullopt, std::nullopt, 51},
        {"diagnostics only", std::nullopt, twoOfFour, 2000, 50},
        {"reported current", half, laptopDiagnostics(), 2717, 51},
        {"from full charge", half, noCurrent, 2234, 51},  // 4382 x 0.51, truncated
        {"zero current falls back", half, zeroCurrent, 2234, 51},
    };
    // An empty expected value must match an empty result, so a returned 0 would fail the first two
    // rows.
    for (const auto& c : cases) {
        EXPECT_EQ(PowerTabFigures::currentChargeMah(c.sample, c.diagnostics), c.mah) << c.name;
        EXPECT_EQ(PowerTabFigures::chargePercent(c.sample, c.diagnostics), c.percent) << c.name;
    }
}

TEST(PowerTabFigures, BandsAndCycleStatusChangeAtTheirEdges)
{
    // The upper limits belong to the lower band: 10 is still red and 20 still orange, and the next
    // whole number changes the colour.
    const std::pair<int, PowerBand> charge[] = {
        {0, PowerBand::red}, {10, PowerBand::red}, {11, PowerBand::orange}, {20, PowerBand::orange}, {21, PowerBand::green}};
    for (const auto& [percent, band] : charge)
        EXPECT_EQ(PowerTabFigures::chargeBand(percent), band) << percent;
    // Here the limit belongs to the better band: 80.0 is green and 65.0 yellow, and a tenth less
    // drops to the next one.
    const std::pair<double, PowerBand> health[] = {
        {80.0, PowerBand::green}, {79.9, PowerBand::yellow}, {65.0, PowerBand::yellow}, {64.9, PowerBand::red}};
    for (const auto& [percent, band] : health)
        EXPECT_EQ(PowerTabFigures::healthBand(percent), band) << percent;
    // The label and the colour come from separate functions, so each count is checked in both;
    // their edges at 400 and 800 must move together.
    const std::tuple<qint64, const char*, PowerBand> cycles[] = {{399, "Optimal", PowerBand::green},
                                                                 {400, "Normal", PowerBand::yellow},
                                                                 {799, "Normal", PowerBand::yellow},
                                                                 {800, "Service Soon", PowerBand::orange}};
    for (const auto& [count, label, band] : cycles) {
        EXPECT_EQ(PowerTabFigures::cycleStatusLabel(count), QString::fromUtf8(label)) << count;
        EXPECT_EQ(PowerTabFigures::cycleBand(count), band) << count;
    }
    // 412 lies between 400 and 799, hence "Normal". Without a count there is no badge at all,
    // whether the diagnostics lack it or are missing themselves.
    EXPECT_EQ(PowerTabFigures::cycleBadge(laptopDiagnostics(), english), QStringLiteral("412 cycles · Normal"));
    BatteryDiagnostics uncounted = laptopDiagnostics();
    uncounted.reportedCycleCount.reset();
    EXPECT_FALSE(PowerTabFigures::cycleBadge(uncounted, english));
    EXPECT_FALSE(PowerTabFigures::cycleBadge(std::nullopt, english));
}

TEST(PowerTabFigures, NumbersFollowTheInterfaceLanguage)
{
    EXPECT_EQ(PowerTabFigures::formattedMah(4382, english), QStringLiteral("4,382"));
    EXPECT_EQ(PowerTabFigures::formattedMah(4382, german), QStringLiteral("4.382"));
    // A capacity of 0 counts as not known and gives the word, not a formatted zero.
    EXPECT_EQ(PowerTabFigures::capacityText(0, german), QStringLiteral("Unavailable"));
    EXPECT_EQ(PowerTabFigures::healthLabel(87.44, english), QStringLiteral("87.4%"));
    EXPECT_EQ(PowerTabFigures::healthLabel(87.44, german), QStringLiteral("87,4%"));
    EXPECT_EQ(PowerTabFigures::healthLabel(104, english), QStringLiteral("100.0%"));  // clamped
    // The power figure follows from these two values, 12.0 V x 1.5 A = 18.0 W, and not from the
    // 9.4 W in the reading. The minus sign of the current is dropped.
    BatteryDiagnostics d = laptopDiagnostics();
    d.voltage = 12.0;
    d.amperage = -1.5;
    const QList<PowerFact> facts = PowerTabFigures::facts(laptopSample(), d, std::nullopt, german);
    EXPECT_EQ(factValue(facts, "Full Charge Capacity"), QStringLiteral("4.382 mAh"));
    EXPECT_EQ(factValue(facts, "Battery Temperature"), QStringLiteral("31,4 °C"));
    EXPECT_EQ(factValue(facts, "Power Draw"), QStringLiteral("18,0 W"));
}

TEST(PowerTabFigures, FactsWithoutABatteryListNoneOfItsFiguresAndRowsWithoutFiguresAreLeftOut)
{
    // No battery: none of its figures is listed as "Unavailable", only the power-saver row is left.
    const QList<PowerFact> none = PowerTabFigures::facts(std::nullopt, std::nullopt, false, english);
    // The third argument has three states: false gives "Disabled", true "Enabled" and an empty
    // value "Unavailable". The row is listed in each of them.
    EXPECT_EQ(none, (QList<PowerFact>{{"Low Power Mode", "Disabled"}}));
    // A battery that reports no figures keeps its rows, each unavailable.
    EXPECT_EQ(factLabels(PowerTabFigures::facts(std::nullopt, BatteryDiagnostics{}, false, english)),
              (QStringList{"Full Charge Capacity", "Design Capacity", "Charge Cycles", "Low Power Mode"}));
    // No power-profile daemon answers: the mode is unknown, not off.
    EXPECT_EQ(factValue(PowerTabFigures::facts(std::nullopt, std::nullopt, std::nullopt, english), "Low Power Mode"),
              QStringLiteral("Unavailable"));
    EXPECT_EQ(factValue(PowerTabFigures::facts(std::nullopt, std::nullopt, true, english), "Low Power Mode"),
              QStringLiteral("Enabled"));

    BatteryDiagnostics d = laptopDiagnostics();
    // Built from local midnight, so a text written in local time names 9 March in whatever zone
    // the test runs.
    d.manufactureDate = Date::fromDateTime(QDateTime(QDate(2021, 3, 9), QTime(0, 0), Qt::LocalTime));
    d.adapterWattage = 65;
    // Adding a manufacture date and an adapter rating brings in their rows, and the reading
    // supplies the remaining time: 185 minutes is 3h 5m.
    const QList<PowerFact> full = PowerTabFigures::facts(laptopSample(), d, std::nullopt, english);
    EXPECT_EQ(factLabels(full), (QStringList{"Full Charge Capacity", "Design Capacity", "Manufacture Date", "Charge Cycles",
                                             "Battery Temperature", "Connected Adapter", "Power Draw", "Time Remaining",
                                             "Low Power Mode"}));
    EXPECT_EQ(factValue(full, "Manufacture Date"), QStringLiteral("2021-03-09"));
    EXPECT_EQ(factValue(full, "Time Remaining"), QStringLiteral("3h 5m remaining"));
    EXPECT_EQ(factValue(full, "Power Draw"), QStringLiteral("9.4 W"));  // |11.8 V x -0.8 A|

    // The diagnostics' adapter rating of 0 hides the row even when the reading has one.
    BatterySample charging = laptopSample();
    charging.state = PowerState::charging;
    charging.adapterWattage = 65;
    // The two sources disagree, 0 here against 65 in the reading, and the diagnostics win even
    // though their value is zero.
    d.adapterWattage = 0;
    const QList<PowerFact> zeroAdapter = PowerTabFigures::facts(charging, d, std::nullopt, english);
    EXPECT_FALSE(factLabels(zeroAdapter).contains(QStringLiteral("Connected Adapter")));
    // While charging, the power row changes its label from "Power Draw" to "Charging with" and the
    // time row becomes the time to full. The wattage is still the product of voltage and current,
    // without its sign.
    EXPECT_EQ(factValue(zeroAdapter, "Charging with"), QStringLiteral("9.4 W"));
    EXPECT_TRUE(factLabels(zeroAdapter).contains(QStringLiteral("Time to Full (100%)")));
}

TEST(PowerTabFigures, PowerFigureFallsBackFromTheCellsToTheReadingToTheAdapter)
{
    // The steps of the fallback are removed one by one. Current without voltage gives no cell
    // power, and with no wattage in the reading the adapter's 45 W is left.
    BatterySample s = laptopSample();
    s.state = PowerState::acPowered;
    s.wattage.reset();
    BatteryDiagnostics d = laptopDiagnostics();
    d.voltage.reset();
    d.adapterWattage = 45;
    EXPECT_EQ(PowerTabFigures::powerFigure(s, d), 45.0);
    // A wattage in the reading comes before the adapter's rating, so 3.2 replaces 45.
    s.wattage = 3.2;
    EXPECT_EQ(PowerTabFigures::powerFigure(s, d), 3.2);
    // Without a reading nothing says that external power is connected, so the adapter's rating is
    // not used either.
    EXPECT_FALSE(PowerTabFigures::powerFigure(std::nullopt, d));
    s.state = PowerState::discharging;
    s.wattage.reset();
    EXPECT_FALSE(PowerTabFigures::powerFigure(s, d));  // the adapter counts only on external power
}

TEST(PowerTabFigures, SubtitleSaysWhenThereIsNoBatteryAndModelNeverShowsTheSerial)
{
    // The subtitle follows the reading's state; with neither a reading nor diagnostics it says
    // that there is no battery.
    BatterySample s = laptopSample();
    EXPECT_EQ(PowerTabFigures::subtitle(std::nullopt, std::nullopt), QStringLiteral("No Battery"));
    EXPECT_EQ(PowerTabFigures::subtitle(s, std::nullopt), QStringLiteral("On Battery"));
    s.state = PowerState::charging;
    EXPECT_EQ(PowerTabFigures::subtitle(s, std::nullopt), QStringLiteral("Charging"));
    s.state = PowerState::acPowered;
    EXPECT_EQ(PowerTabFigures::subtitle(s, std::nullopt), QStringLiteral("AC Bypass"));

    // The identifier is rawModel, not the longer model name. It is checked with and without a
    // serial number, so the serial can neither replace it nor change it.
    SystemInfo info = laptopInfo();
    EXPECT_EQ(PowerTabFigures::modelIdentifier(info), QStringLiteral("20XW0055GE"));
    info.hardwareSerial.reset();
    EXPECT_EQ(PowerTabFigures::modelIdentifier(info), QStringLiteral("20XW0055GE"));
}
