/*
 * Checks the battery readings shown to the user, using tables of inputs and expected results. The
 * sample tests build their input through one helper and cover rounding, charging state, power and
 * time texts, and the estimate to a charge target that the time text also relies on. The
 * diagnostics test builds its record from raw hardware figures, then checks health, power and
 * cycle count, including what each gives when a figure is missing.
 */
#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Fills the sample by position, so the order here must match the order of its members. The fifth
// value, low power mode, is off, and the last two, the charge limit's minutes and percent, are
// left empty.
BatterySample sample(double level, PowerState state, std::optional<qint64> minutes = std::nullopt,
                     std::optional<double> watts = std::nullopt, std::optional<qint64> adapter = std::nullopt)
{
    return {level, state, minutes, true, false, watts, adapter, std::nullopt, std::nullopt};
}

TEST(BatterySample, PercentageRoundsHalfAway)
{
    struct Case { double level; int percent; };
    // 0.125 gives exactly 12.5, a true tie: rounding half away from zero makes it 13, where
    // rounding half to even would make it 12.
    for (const Case c : {Case{0.994, 99}, Case{0.125, 13}, Case{0, 0}, Case{1, 100}})
        EXPECT_EQ(sample(c.level, PowerState::unknown).percentage(), c.percent) << c.level;
}

TEST(BatterySample, ChargingStates)
{
    struct Case { PowerState state; bool charging; };
    // Being on mains power counts as charging even when the state is not charging itself; an
    // unknown state does not.
    for (const Case c : {Case{PowerState::charging, true}, Case{PowerState::acPowered, true},
                         Case{PowerState::discharging, false}, Case{PowerState::unknown, false}})
        EXPECT_EQ(sample(0.5, c.state).isCharging(), c.charging);
}

TEST(BatterySample, PowerRateText)
{
    struct Case { PowerState state; std::optional<double> watts; std::optional<qint64> adapter; std::optional<QString> text; };
    // The sign comes from the state, not from the reading: 7.0 W while discharging is written as
    // -7.0 W, and -8.46 W does not get a second minus. Measured watts win over the adapter's
    // rating, which is used only on external power and only when there is no reading.
    const Case cases[] = {
        {PowerState::acPowered, 3.2, std::nullopt, "+3.2 W"},
        {PowerState::charging, 12.44, 96, "+12.4 W"},
        {PowerState::acPowered, std::nullopt, 30, "30W Adapter"},
        {PowerState::discharging, -8.46, std::nullopt, "-8.5 W"},
        {PowerState::discharging, 7.0, std::nullopt, "-7.0 W"},
        {PowerState::discharging, std::nullopt, 30, std::nullopt},
        {PowerState::charging, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sample(0.5, c.state, std::nullopt, c.watts, c.adapter).powerRateText(), c.text)
            << c.text.value_or("none").toStdString();
}

TEST(BatterySample, TimeRemainingText)
{
    struct Case { double level; PowerState state; std::optional<qint64> minutes; std::optional<int> target; std::optional<QString> text; };
    // Zero minutes count as no estimate, and a target is ignored while discharging. Minutes are
    // for a full charge, and the time to a target is its share of the remaining climb: from 50% to
    // 80% is 30 of 50 points, so 100 minutes become 60. A target of 100 reads like no target.
    const Case cases[] = {
        {0.5, PowerState::discharging, 0, std::nullopt, std::nullopt},
        {0.5, PowerState::discharging, std::nullopt, std::nullopt, std::nullopt},
        {0.5, PowerState::discharging, 59, std::nullopt, "59m remaining"},
        {0.5, PowerState::discharging, 125, 80, "2h 5m remaining"},
        {0.5, PowerState::charging, 61, std::nullopt, "1h 1m to full"},
        {0.5, PowerState::charging, 60, 100, "1h 0m to full"},
        {0.82, PowerState::charging, 30, 80, "Target Reached (80%)"},
        {0.82, PowerState::charging, 30, 100, "30m to full"},
        {0.5, PowerState::charging, 100, 80, "1h 0m to 80% (full in 1h 40m)"},
        {0.5, PowerState::acPowered, 70, 60, "14m to 60% (full in 1h 10m)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sample(c.level, c.state, c.minutes).timeRemainingText(c.target), c.text)
            << c.text.value_or("none").toStdString();
    // Leaving the argument out must give the same text as passing no target.
    EXPECT_EQ(sample(0.5, PowerState::charging, 61).timeRemainingText(), "1h 1m to full");
}

TEST(BatterySample, TimeToTarget)
{
    struct Case { double level; PowerState state; std::optional<qint64> minutes; int target; std::optional<qint64> result; };
    // Zero and empty mean different things here: zero says the target is already reached, while
    // empty says no estimate can be made, as when discharging or when the minutes are zero.
    const Case cases[] = {
        {0.5, PowerState::charging, 100, 80, 60},
        {0.99, PowerState::charging, 5, 100, 5},
        {0.99, PowerState::charging, 1, 100, 1},
        {0.995, PowerState::charging, 3, 100, 0},  // 100 % already
        {0.9, PowerState::charging, 1, 91, 1},     // rounds to 0, raised to 1
        {0.5, PowerState::discharging, 100, 80, std::nullopt},
        {0.5, PowerState::charging, 0, 80, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sample(c.level, c.state, c.minutes).timeToTargetMinutes(c.target), c.result)
            << c.level << " -> " << c.target;
}

TEST(BatterySample, LowPowerCopyDropsChargeLimit)
{
    // The last two values, 20 and 80, are the minutes to the charge limit and its percent. The
    // copy drops both.
    const BatterySample original{0.4, PowerState::charging, 50, true, false, 10.0, 60, 20, 80};
    const BatterySample copy = original.withLowPowerMode(true);
    EXPECT_TRUE(copy.lowPowerModeEnabled);
    EXPECT_FALSE(copy.minutesToChargeLimitTarget.has_value());
    EXPECT_FALSE(copy.chargeLimitTargetPercent.has_value());
    // Switching low power mode off again does not bring the charge limit back; the other members
    // come through both copies unchanged.
    EXPECT_EQ(copy.withLowPowerMode(false),
              (BatterySample{0.4, PowerState::charging, 50, true, false, 10.0, 60, std::nullopt, std::nullopt}));
}

TEST(BatteryDiagnostics, HealthAndPower)
{
    struct Case { qint64 design; qint64 full; std::optional<double> reported; std::optional<double> percent; };
    // Health is full over design capacity, 4000 / 5000 = 80%, and is held at 100 when full exceeds
    // design. A reported value wins over the computed one, is held at 100 too, and works without
    // any capacities. With neither there is no percentage.
    const Case cases[] = {
        {0, 4000, std::nullopt, std::nullopt},
        {5000, 5200, std::nullopt, 100.0},
        {5000, 4000, std::nullopt, 80.0},
        {5000, 5200, 87.5, 87.5},
        {0, 0, 120.0, 100.0},
    };
    for (const Case& c : cases) {
        BatteryDiagnostics d = BatteryDiagnostics::fromHardware(c.design, c.full, std::nullopt, std::nullopt,
                                                                std::nullopt, std::nullopt, std::nullopt,
                                                                std::nullopt, std::nullopt, std::nullopt);
        // fromHardware leaves the reported health empty, so the table's value has to be put in
        // afterwards.
        d.reportedHealth = c.reported;
        EXPECT_EQ(d.reportedHealthPercent(), c.percent) << c.design << "/" << c.full;
        // health() gives 0 when there is no percentage, so only reportedHealthPercent() can tell
        // unknown from zero.
        EXPECT_EQ(d.health(), c.percent.value_or(0.0));
    }

    const auto d = BatteryDiagnostics::fromHardware(5000, 4500, 321, 30.5, 12.0, -1.5, std::nullopt, "S1", 96,
                                                    2000);
    EXPECT_EQ(d.source, BatteryDiagnostics::Source::hardware);
    EXPECT_EQ(d.reportedHealth, std::nullopt);
    EXPECT_EQ(d.cycleCount(), 321);
    // 12.0 times -1.5 is -18: wattage() gives the size alone, and signedWattage() keeps the
    // direction.
    EXPECT_EQ(d.wattage(), 18.0);
    EXPECT_EQ(d.signedWattage(), -18.0);
    // Works on a copy and removes one reading at a time. Without a voltage there is no wattage at
    // all, while a missing cycle count reads as 0.
    BatteryDiagnostics noVoltage = d;
    noVoltage.voltage.reset();
    EXPECT_EQ(noVoltage.wattage(), std::nullopt);
    noVoltage.reportedCycleCount.reset();
    EXPECT_EQ(noVoltage.cycleCount(), 0);
}

} // namespace
