/*
 * Checks the plain values behind the battery and data plan widgets, without painting anything. The
 * tests build a snapshot, mainly with withBattery() or plan(), pass it to the matching from() and
 * compare percentages, tones and texts. The battery figures come as an optional that is empty when
 * there is no usable battery. The data plan figures come as a plain value, with unusable sizes
 * clamped.
 */
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelWidgets/Views/BatteryWidgetFigures.h"
#include "QuorvelWidgets/Widgets/DataPlanWidgetFigures.h"
#include "QuorvelWidgets/Widgets/DataPlanWidgetProvider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorvel;

namespace {

// Sets isPresent, because from() gives nothing for a battery that is not present, whatever its
// level.
TelemetrySnapshot withBattery(double level, PowerState state)
{
    TelemetrySnapshot snapshot;
    BatterySample battery;
    battery.level = level;
    battery.state = state;
    battery.isPresent = true;
    snapshot.battery = battery;
    return snapshot;
}

// Up to 20 % is critical, up to 40 % low, and above that normal, judged on the rounded figure:
// 0.405 becomes 41 and is normal. Charging or mains power overrides the level, so 5 % is then
// still powered.
TEST(BatteryWidgetFigures, LevelColourFollowsTheRoundedPercentageAndPower)
{
    using Tone = BatteryWidgetFigures::LevelTone;
    const struct {
        double level;
        PowerState state;
        int percentage;
        Tone tone;
    } cases[] = {
        {0.20, PowerState::discharging, 20, Tone::critical},
        {0.21, PowerState::discharging, 21, Tone::low},
        {0.40, PowerState::discharging, 40, Tone::low},
        {0.41, PowerState::discharging, 41, Tone::normal},
        {0.405, PowerState::unknown, 41, Tone::normal}, // halves away from zero
        {0.05, PowerState::charging, 5, Tone::powered},
        {0.05, PowerState::acPowered, 5, Tone::powered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto figures = BatteryWidgetFigures::from(withBattery(c.level, c.state));
        ASSERT_TRUE(figures);
        EXPECT_EQ(figures->percentage, c.percentage);
        // The fill comes from the rounded percentage, not the raw level: 0.405 fills 0.41, in step
        // with the number.
        EXPECT_DOUBLE_EQ(figures->fillFraction, c.percentage / 100.0);
        EXPECT_EQ(figures->levelTone, c.tone);
    }
    const auto ac = BatteryWidgetFigures::from(withBattery(1.0, PowerState::acPowered));
    EXPECT_TRUE(ac->powerConnected);
    EXPECT_EQ(ac->systemImage, QStringLiteral("powerplug.fill"));
}

TEST(BatteryWidgetFigures, NoBatteryWhenAbsentEmptyOrNotANumber)
{
    EXPECT_FALSE(BatteryWidgetFigures::from(TelemetrySnapshot::empty()));
    // Neither value has a percentage, and converting one to an integer would be undefined
    // behaviour.
    for (double level : {std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(BatteryWidgetFigures::from(withBattery(level, PowerState::discharging)));
    // Level and state are valid here, so isPresent alone decides the result.
    TelemetrySnapshot slotWithoutBattery = withBattery(0.5, PowerState::unknown);
    slotWithoutBattery.battery->isPresent = false;
    EXPECT_FALSE(BatteryWidgetFigures::from(slotWithoutBattery));
}

TEST(BatteryWidgetFigures, DiagnosticsGiveHealthCapacitiesAndTemperature)
{
    TelemetrySnapshot snapshot = withBattery(0.9, PowerState::discharging);
    // A snapshot without diagnostics still gives figures, only without that part.
    EXPECT_FALSE(BatteryWidgetFigures::from(snapshot)->diagnostics);

    BatteryDiagnostics d;
    d.designCapacity = 5200;
    d.fullChargeCapacity = 5000;
    d.currentCapacity = 4500;
    d.temperature = 31.44;
    snapshot.batteryDiagnostics = d;
    auto figures = BatteryWidgetFigures::from(snapshot);
    ASSERT_TRUE(figures->diagnostics);
    EXPECT_EQ(figures->diagnostics->currentCapacity, 4500);
    EXPECT_EQ(figures->diagnostics->fullChargeCapacity, 5000);
    EXPECT_EQ(figures->diagnostics->designCapacity, 5200);
    EXPECT_EQ(figures->diagnostics->temperatureText, QStringLiteral("31.4\u00B0C"));
    // No cycle count was set, so the figure stays empty and does not turn into 0.
    EXPECT_FALSE(figures->diagnostics->cycleCount);

    // The tone follows the rounded percentage: 79.5 becomes 80 and is good, 79.4 becomes 79 and is
    // worn. A reported 0 is a reading, not a missing value.
    const struct {
        double health;
        int percent;
        BatteryWidgetFigures::HealthTone tone;
    } health[] = {{79.5, 80, BatteryWidgetFigures::HealthTone::good},
                  {79.4, 79, BatteryWidgetFigures::HealthTone::worn},
                  {0, 0, BatteryWidgetFigures::HealthTone::worn}};
    for (const auto& h : health) {
        d.reportedHealth = h.health;
        // Cleared to check that a missing temperature gives no text at all.
        d.temperature.reset();
        snapshot.batteryDiagnostics = d;
        figures = BatteryWidgetFigures::from(snapshot);
        EXPECT_EQ(figures->diagnostics->healthPercent, h.percent) << h.health;
        EXPECT_EQ(figures->diagnostics->healthTone, h.tone) << h.health;
        EXPECT_FALSE(figures->diagnostics->temperatureText);
    }
}

// The defaults leave 14 days in the cycle and no projection, so tests about usage give only the
// size and the used bytes.
SharedDataPlanSnapshot plan(double gb, qint64 used, qint64 daysLeft = 14, std::optional<qint64> projection = {})
{
    SharedDataPlanSnapshot p;
    p.planSizeGB = gb;
    p.usedCellularBytes = used;
    p.daysRemainingInCycle = daysLeft;
    p.daysUntilLimitProjection = projection;
    return p;
}

// 1024 cubed: plan sizes count binary gigabytes, so plan(20, 20 * gib) is exactly used up.
constexpr qint64 gib = 1073741824;

TEST(DataPlanWidgetFigures, PlaceholderPlan)
{
    const auto f = DataPlanWidgetFigures::from(DataPlanWidgetProvider::placeholderPlan(Date(0)));
    // With 13 of 20 GB left, 7 are used, which is 35 %. The limit is 18 days off, after the 14
    // left in the cycle, hence the green tone below.
    EXPECT_EQ(f.usedPercent, 35);
    EXPECT_DOUBLE_EQ(f.gigabytesLeft, 13.0);
    EXPECT_EQ(f.daysRemaining, 14);
    EXPECT_EQ(f.wholeQuotaGB, 20);
    EXPECT_EQ(f.daysUntilLimit, 18);
    EXPECT_EQ(f.projectionTone, DataPlanWidgetFigures::Tone::green);
}

// One byte over 80 % still rounds to 80, yet the dot turns orange, so the dot has to compare exact
// usage and not the percentage shown.
TEST(DataPlanWidgetFigures, ColoursAtTheEdgesOfThePlan)
{
    using G = DataPlanWidgetFigures::Gradient;
    using T = DataPlanWidgetFigures::Tone;
    const qint64 twenty = 20 * gib;
    const struct {
        const char* name;
        SharedDataPlanSnapshot plan;
        int percent;
        G gradient;
        T dot;
    } cases[] = {
        {"79 %", plan(20, twenty * 79 / 100), 79, G::normal, T::purple},
        // At exactly 80 % the ring turns orange while the dot stays purple.
        {"80 %", plan(20, twenty * 8 / 10), 80, G::nearLimit, T::purple},
        {"just over 80 %", plan(20, twenty * 8 / 10 + 1), 80, G::nearLimit, T::orange},
        {"all used", plan(20, twenty), 100, G::overLimit, T::red},
        {"over plan", plan(20, twenty * 2), 100, G::overLimit, T::red},
        // Nothing of nothing used: purple ring, yet the plan is used up.
        {"0 GB", plan(0, 0), 0, G::normal, T::red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = DataPlanWidgetFigures::from(c.plan);
        EXPECT_EQ(f.usedPercent, c.percent);
        EXPECT_EQ(f.gradient, c.gradient);
        EXPECT_EQ(f.statusDot, c.dot);
    }
    // Use beyond the plan leaves 0, not a negative amount.
    EXPECT_DOUBLE_EQ(DataPlanWidgetFigures::from(plan(20, twenty * 2)).gigabytesLeft, 0.0);
    EXPECT_DOUBLE_EQ(DataPlanWidgetFigures::from(plan(0, 0)).gigabytesLeft, 0.0);
}

// A negative or non-finite size counts as no plan, while a finite one is capped at 1e12 GB. That
// cap is about 1.07e21 bytes, more than the 9.22e18 or so a qint64 holds, so planBytes is also
// checked for wrapping below zero.
TEST(DataPlanWidgetFigures, PlanSizesOutsideTheRangeAreClampedBeforeBytes)
{
    const struct {
        double gb;
        double clamped;
        qint64 wholeQuota;
    } cases[] = {
        {20.7, 20.7, 20},
        {1e300, 1e12, 1000000000000},
        {std::numeric_limits<double>::infinity(), 0, 0},
        {std::nan(""), 0, 0},
        {-5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gb);
        const auto f = DataPlanWidgetFigures::from(plan(c.gb, gib));
        EXPECT_DOUBLE_EQ(f.planSizeGB, c.clamped);
        EXPECT_EQ(f.wholeQuotaGB, c.wholeQuota);
        EXPECT_GE(f.planBytes, 0);
        EXPECT_TRUE(std::isfinite(f.gigabytesLeft));
    }
    // The gigabytes left use the exact plan bytes, not the whole quota.
    EXPECT_NEAR(DataPlanWidgetFigures::from(plan(20.7, 0)).gigabytesLeft, 20.7, 1e-9);
    // A huge plan is almost unused, never negative or wrapped.
    EXPECT_EQ(DataPlanWidgetFigures::from(plan(1e300, gib)).usedPercent, 0);
}

// A limit reached in 10 days falls within the 14 left; one reached in 14 does not end before the
// cycle.
TEST(DataPlanWidgetFigures, ProjectionIsOrangeOnlyWhenItEndsBeforeTheCycle)
{
    EXPECT_EQ(DataPlanWidgetFigures::from(plan(20, 0, 14, 10)).projectionTone, DataPlanWidgetFigures::Tone::orange);
    EXPECT_EQ(DataPlanWidgetFigures::from(plan(20, 0, 14, 14)).projectionTone, DataPlanWidgetFigures::Tone::green);
    // A negative count of used bytes reads as zero.
    EXPECT_EQ(DataPlanWidgetFigures::from(plan(20, -5)).usedText, Format::bytes(0));
}

} // namespace
