/*
 * Tests the two comparisons a telemetry snapshot offers: hasSameValues, which ignores the
 * timestamp, and ==, which includes it. Both are run over copies of one filled-in snapshot, each
 * changed in a single respect, and again over snapshots that carry a NaN. The shared empty
 * placeholder is checked as well. Anything that skips work for unchanged values depends on these
 * answers, so a new field needs a row in the table.
 */
#include "tests/support/TestSupport.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace quorvel;

namespace {

using quorvel::test::nan;

// Builds everything anew on each call, so two results share no list buffers and a comparison
// between them has to look at the elements. Disk, network, battery and GPU are left absent, which
// lets a case add one.
TelemetrySnapshot fullSnapshot()
{
    TelemetrySnapshot s;
    s.timestamp = Date(700000000);
    s.cpu = CPUSample{10, 5, 80, 5, {0.0, 30}};
    s.memory = MemorySample{100, 10, 20, 30, 5, 35, 15, MemoryPressure::normal, 0};
    s.thermal = ThermalSample{std::nullopt, std::nullopt, 31.5, ThermalState::nominal};
    s.fan = FanSample{{}, true};
    s.topProcesses = {ProcessEnergyInfo(10, "a", 50, 1, std::nullopt, 1), ProcessEnergyInfo(11, "b", 20, 1, {}, 2)};
    return s;
}

TEST(TelemetrySnapshot, EmptyPlaceholder)
{
    const TelemetrySnapshot& empty = TelemetrySnapshot::empty();
    // The same address both times: the placeholder is one object that lives on, not a temporary
    // made for each call.
    EXPECT_EQ(&empty, &TelemetrySnapshot::empty());
    EXPECT_EQ(empty.timestamp, Date::distantPast());
    EXPECT_FALSE(empty.cpu || empty.memory || empty.disk || empty.network || empty.battery
                 || empty.batteryDiagnostics || empty.gpu || empty.thermal || empty.fan);
    EXPECT_TRUE(empty.topProcesses.isEmpty() && empty.detailedProcesses.isEmpty() && empty.insights.isEmpty());
    EXPECT_EQ(empty.frozenProcessesCount, 0);
    // Absent samples on both sides count as the same, so two empty snapshots compare equal.
    EXPECT_TRUE(empty.hasSameValues(empty));
    EXPECT_EQ(empty, empty);
}

// Each case changes a copy of one snapshot; the table says whether the copy
// still has the same values and whether it is still equal.
TEST(TelemetrySnapshot, SameValuesAndEquality)
{
    // sameValues and equal differ in just one row, the timestamp, since that is the only field
    // hasSameValues leaves out.
    struct Case {
        const char* what;
        std::function<void(TelemetrySnapshot&)> change;
        bool sameValues;
        bool equal;
    };
    const Case cases[] = {
        {"unchanged (0.0 against -0.0)", [](TelemetrySnapshot&) {}, true, true},
        {"timestamp only", [](TelemetrySnapshot& s) { s.timestamp = s.timestamp.addingSeconds(1); }, true, false},
        {"cpu absent", [](TelemetrySnapshot& s) { s.cpu.reset(); }, false, false},
        {"gpu present (zero)", [](TelemetrySnapshot& s) { s.gpu = GPUSample(0); }, false, false},
        {"per-core value", [](TelemetrySnapshot& s) { s.cpu->perCore[1] = 31; }, false, false},
        {"process order", [](TelemetrySnapshot& s) { s.topProcesses.swapItemsAt(0, 1); }, false, false},
        {"process start time", [](TelemetrySnapshot& s) { s.topProcesses[0].startTime = 9; }, false, false},
        {"insight added", [](TelemetrySnapshot& s) { s.insights.append(SystemInsight{}); }, false, false},
        {"frozen count", [](TelemetrySnapshot& s) { s.frozenProcessesCount = 1; }, false, false},
        {"memory pressure", [](TelemetrySnapshot& s) { s.memory->pressure = MemoryPressure::warning; }, false, false},
    };
    TelemetrySnapshot base = fullSnapshot();
    // The copies hold 0.0 here, so a comparison of raw bytes would fail even the unchanged row.
    base.cpu->perCore[0] = -0.0; // compares equal to 0.0 by IEEE rules
    for (const Case& c : cases) {
        TelemetrySnapshot changed = fullSnapshot();
        c.change(changed);
        EXPECT_EQ(base.hasSameValues(changed), c.sameValues) << c.what;
        // Asked the other way round too, because a check that looks only at the samples present on
        // one side would miss the GPU sample that exists only in the copy.
        EXPECT_EQ(changed.hasSameValues(base), c.sameValues) << c.what << " (reversed)";
        EXPECT_EQ(base == changed, c.equal) << c.what;
    }
}

// A NaN never equals anything, so a snapshot carrying one is always delivered,
// even when the lists inside are shared copies of one another.
TEST(TelemetrySnapshot, NotANumberIsNeverTheSame)
{
    struct Case {
        const char* what;
        std::function<void(TelemetrySnapshot&)> poison;
    };
    const Case cases[] = {
        {"battery temperature", [](TelemetrySnapshot& s) { s.thermal->batteryTemperature = nan; }},
        {"per-core load", [](TelemetrySnapshot& s) { s.cpu->perCore[0] = nan; }},
        {"process share", [](TelemetrySnapshot& s) { s.topProcesses[1].cpuPercentage = nan; }},
    };
    for (const Case& c : cases) {
        TelemetrySnapshot a = fullSnapshot();
        c.poison(a);
        // Qt lists copied this way point at the same buffer, and comparing them may stop at that
        // shared pointer without reading an element. The NaN inside would then go unnoticed and
        // the two would wrongly count as the same.
        const TelemetrySnapshot b = a; // lists share their buffers
        EXPECT_FALSE(a.hasSameValues(b)) << c.what;
        EXPECT_FALSE(b.hasSameValues(a)) << c.what;
        // Even an object compared with itself must differ, so == may not take a shortcut on
        // identical addresses.
        EXPECT_FALSE(a == a) << c.what;
    }
}

} // namespace
