// The battery card: level texts and tints, power and time rows, the
// diagnostic figures, and honest states without a battery or a level.
#include "tests/Dashboard/DashboardFixture.h"

#include "Quorvel/Dashboard/BatteryCard.h"
#include "Quorvel/Dashboard/CardLinkButton.h"
#include "Quorvel/Parts/MetricCard.h"
#include "Quorvel/Parts/MetricUnavailable.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Sets a present battery with a level and a state only. Power, time remaining and the rest keep
// their defaults, so a test that needs them assigns them itself.
BatterySample batterySample(double level, PowerState state)
{
    BatterySample s;
    s.level = level;
    s.state = state;
    s.isPresent = true;
    return s;
}

// Keeps the order of the rows, so a comparison checks their sequence as well as which ones exist.
QStringList labels(const QList<BatteryCard::Row>& rows)
{
    QStringList out;
    for (const BatteryCard::Row& r : rows)
        out.append(r.label);
    return out;
}

} // namespace

TEST(BatteryCard, LevelTextAndBarTintByStateAndLevel)
{
    struct Case { double level; PowerState state; QString text; CardTint::Role tint; };
    // The levels sit on both sides of each limit: 0.14 is red and 0.15 orange, 0.29 is orange and
    // 0.30 accent. Charging gives green even at 0.05, while mains power alone still follows the
    // level.
    const Case cases[] = {
        {0.14, PowerState::discharging, "14%", CardTint::Role::red},
        {0.15, PowerState::discharging, "15%", CardTint::Role::orange},
        {0.29, PowerState::unknown, "29%", CardTint::Role::orange},
        {0.30, PowerState::discharging, "30%", CardTint::Role::accent},
        {0.125, PowerState::discharging, "13%", CardTint::Role::red},  // a half rounds up
        {0.05, PowerState::charging, "5%", CardTint::Role::green},
        {0.05, PowerState::acPowered, "5%", CardTint::Role::red},
        {1.0, PowerState::acPowered, "100%", CardTint::Role::accent},
    };
    const CardPreferences p = CardPreferences::defaults(MetricKind::battery);
    for (const Case& c : cases) {
        const BatteryCard::Figures f = BatteryCard::figures(batterySample(c.level, c.state), p, {});
        EXPECT_EQ(f.headline, c.text) << c.level;
        EXPECT_EQ(f.header.centerLabel, c.text);
        EXPECT_EQ(f.header.barTint, CardTint::named(c.tint)) << c.level;
    }
    // A level that is not a number gives no text at all, rather than a made-up percentage.
    EXPECT_FALSE(BatteryCard::levelText(test::nan));
}

TEST(BatteryCard, PowerAndTimeRowsNameTheDirectionOfTheCurrent)
{
    const CardPreferences p = CardPreferences::defaults(MetricKind::battery);
    // The state is acPowered, not charging, yet with 3 W flowing in the card must use the charging
    // labels. The 75 is in minutes and reads as 1h 15m.
    BatterySample plugged = batterySample(0.8, PowerState::acPowered);
    plugged.wattage = 3.0;
    plugged.timeRemaining = 75;
    BatteryCard::Figures f = BatteryCard::figures(plugged, p, {});
    EXPECT_TRUE(f.header.isCharging);
    EXPECT_EQ(f.power->label, QStringLiteral("Charging Power"));
    EXPECT_EQ(f.time->label, QStringLiteral("Time to Full (100%)"));
    EXPECT_EQ(f.time->value, QStringLiteral("1h 15m to full"));

    BatterySample draining = batterySample(0.5, PowerState::discharging);
    draining.wattage = -7.0;
    draining.timeRemaining = 45;
    draining.lowPowerModeEnabled = true;
    f = BatteryCard::figures(draining, p, {});
    EXPECT_FALSE(f.header.isCharging);
    EXPECT_EQ(f.power->label, QStringLiteral("Discharge Power"));
    // The sign stays in the value even though the label already names the direction.
    EXPECT_EQ(f.power->value, QStringLiteral("-7.0 W"));
    EXPECT_EQ(f.time->label, QStringLiteral("Time Remaining"));
    EXPECT_TRUE(f.lowPowerMode);

    // This sample has neither wattage nor time remaining, so both rows are absent instead of
    // showing zero.
    f = BatteryCard::figures(batterySample(0.5, PowerState::discharging), p, {});
    EXPECT_FALSE(f.power);
    EXPECT_FALSE(f.time);
    // With no graph style chosen, the header falls back to the bar.
    CardPreferences unset = p;
    unset.graphStyle.reset();
    EXPECT_EQ(BatteryCard::figures(draining, unset, {}).header.style, GraphStyle::bar);
}

TEST(BatteryCard, DiagnosticRowsShowWhatIsKnownAndNeverANumberThatIsNot)
{
    EXPECT_TRUE(BatteryCard::diagnosticRows(std::nullopt).isEmpty());

    // Several values are derived: 4500 of 5000 mAh gives 90.0% health, and 12.5 V times -0.8 A
    // gives the 10.0 W row, shown without its sign, while the amperage row keeps it as -800 mA.
    // 31.46 is rounded to 31.5°C.
    BatteryDiagnostics d = BatteryDiagnostics::fromHardware(5000, 4500, 312, 31.46, 12.5, -0.8, std::nullopt,
                                                            QStringLiteral("SN-1"), 65, 3000);
    QList<BatteryCard::Row> rows = BatteryCard::diagnosticRows(d);
    EXPECT_EQ(labels(rows), (QStringList{"Battery Health", "Cycle Count", "Full Charge Capacity", "Design Capacity", "Temperature",
                                         "Power", "Voltage", "Amperage", "Current Charge", "Power Adapter", "Serial Number"}));
    const QStringList values{"90.0%", "312", "4500 mAh", "5000 mAh", "31.5°C", "10.0 W", "12.50 V", "-800 mA", "3000 mAh", "65 W", "SN-1"};
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].value, values[i]) << rows[i].label.toStdString();

    // Separates two kinds of gap. Absent values and zero capacities lose their rows, whereas
    // health and temperature, given as not a number, keep theirs and say "Unavailable".
    d = BatteryDiagnostics::fromHardware(0, 0, std::nullopt, test::nan, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                         std::nullopt, std::nullopt);
    d.reportedHealth = test::nan;
    rows = BatteryCard::diagnosticRows(d);
    EXPECT_EQ(labels(rows), (QStringList{"Battery Health", "Temperature"}));
    EXPECT_EQ(rows[0].value, QStringLiteral("Unavailable"));
    EXPECT_EQ(rows[1].value, QStringLiteral("Unavailable"));
}

TEST(BatteryCard, SaysSoWithoutABatteryOrWithoutALevel)
{
    DashboardFixture f(true);
    BatteryCard desktop(std::nullopt, std::nullopt, *f.services);
    EXPECT_TRUE(desktop.isShowingPlaceholder());
    EXPECT_EQ(desktop.placeholder()->message(), QStringLiteral("No battery on this device"));
    EXPECT_FALSE(desktop.card()->headline());
    EXPECT_NE(desktop.card()->gearButton(), nullptr);
    // The card is never shown here, so isVisible would be false for each child. isVisibleTo asks
    // whether the button would appear if the card did, and isHidden below likewise reads the
    // explicit state.
    EXPECT_FALSE(desktop.historyButton()->isVisibleTo(&desktop));

    // The level of 0.5 is valid, but a battery marked as not present must still lead to the
    // placeholder.
    BatterySample absent = batterySample(0.5, PowerState::unknown);
    absent.isPresent = false;
    BatteryCard removed(absent, std::nullopt, *f.services);
    EXPECT_TRUE(removed.isShowingPlaceholder());

    // A present battery without a usable level is a different case: the card keeps its normal
    // layout, and only the header gives way to the message.
    BatteryCard broken(batterySample(test::nan, PowerState::discharging), std::nullopt, *f.services);
    EXPECT_FALSE(broken.isShowingPlaceholder());
    EXPECT_FALSE(broken.card()->headline());
    EXPECT_TRUE(broken.header()->isHidden());
    EXPECT_FALSE(broken.levelUnavailable()->isHidden());
    EXPECT_EQ(broken.levelUnavailable()->message(), QStringLiteral("Charge level unavailable"));
}

TEST(BatteryCard, DiagnosticsFollowEverySnapshotWhileTheLevelIsGated)
{
    DashboardFixture f;
    // The one-minute interval is what holds the level back in the steps below.
    f.setPreferences(MetricKind::battery, [](CardPreferences& p) { p.refreshInterval = RefreshInterval::oneMinute; });
    BatteryDiagnostics d = BatteryDiagnostics::fromHardware(5000, 4500, 10, 30.0, std::nullopt, std::nullopt, std::nullopt,
                                                            std::nullopt, std::nullopt, std::nullopt);
    BatteryCard card(batterySample(0.8, PowerState::discharging), d, *f.services);
    EXPECT_EQ(card.card()->headline(), QStringLiteral("80%"));
    // Still inside the interval: the new level of 0.79 is withheld and the headline stays at 80%,
    // while the temperature passed in the same call changes from 30 to 35 at once.
    f.advance(5);
    d.temperature = 35.0;
    card.setSample(batterySample(0.79, PowerState::discharging), d);
    EXPECT_EQ(card.card()->headline(), QStringLiteral("80%"));
    const QList<BatteryCard::Row> rows = card.shownRows();
    const auto temperature = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.label == "Temperature"; });
    // Stops the test here if the row is missing, since the next line dereferences the iterator.
    ASSERT_NE(temperature, rows.end());
    EXPECT_EQ(temperature->value, QStringLiteral("35.0°C"));
    // The interval has now run out, so the next sample gets through and the headline goes from 80%
    // straight to 78%; 79% is not shown in between.
    f.advance(60);
    card.setSample(batterySample(0.78, PowerState::discharging), d);
    EXPECT_EQ(card.card()->headline(), QStringLiteral("78%"));
}
