// What the system screen shows for the readings that matter: the load rows
// and their dashes, the battery tile's colour steps, the thermal states (and
// a machine without thermal zones), the per-core bars, memory pressure, the
// uptime pill and the application rows' badges and figures.
#include "tests/System/SystemTabFixture.h"

#include "QuorvelKit/Foundation/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The tests compare the texts, fractions, colours and badges the system screen would show with
// expected values, without drawing anything. They mostly take the inputs of a busy laptop from the
// fixture, replace or remove one reading, pass the result to the static `make` of a figures type
// and check the fields that come back. Many cases sit on both sides of a limit, or leave a reading
// out. The last two tests follow whole process lists through filtering, freezing and sorting. This
// dash is the expected text where a value cannot be given.
const QString dash = QStringLiteral("\u2014");

TEST(SystemTabFigures, LoadRowsAndTheirDashes)
{
    // An empty optional means the snapshot has no such sample, which is not the same as a sample
    // with an unusable number. Without a battery sample the battery row disappears; with a charge
    // of NaN the row stays, showing a dash and an empty bar.
    struct Case {
        const char* label;
        std::optional<double> idle;
        std::optional<double> gpu;
        std::optional<double> level;
        QString cpuText;
        double cpuFraction;
        QString gpuText;
        std::optional<QString> batteryText;
        double batteryFraction;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The processor load is 100 minus the idle share: 58 idle gives "42%" and 0.42, while -5 would
    // give 105 and is held at 100. The charge runs from 0 to 1, so 0.125 is 12.5 percent and
    // rounds up to "13%", while its bar keeps the unrounded 0.125.
    const Case cases[] = {
        {"idle machine", 100.0, 0.0, 1.0, QStringLiteral("0%"), 0, QStringLiteral("0%"), QStringLiteral("100%"), 1},
        {"idle beyond its range", -5.0, 100.0, 0.125, QStringLiteral("100%"), 1, QStringLiteral("100%"), QStringLiteral("13%"), 0.125},
        {"no readings at all", std::nullopt, std::nullopt, std::nullopt, dash, 0, dash, std::nullopt, 0},
        {"a charge that is not a number", 58.0, 37.4, nan, QStringLiteral("42%"), 0.42, QStringLiteral("37%"), dash, 0},
    };
    for (const Case& c : cases) {
        SystemTabInputs in = busyLaptop();
        // The fixture's own sample is removed first, so a row without a reading really has none,
        // and a row with one starts from a fresh sample in which only the idle share is set.
        in.snapshot.cpu.reset();
        if (c.idle) {
            in.snapshot.cpu = CPUSample{};
            in.snapshot.cpu->idle = *c.idle;
        }
        in.snapshot.gpu.reset();
        if (c.gpu)
            in.snapshot.gpu = GPUSample(*c.gpu);
        in.snapshot.battery.reset();
        if (c.level) {
            in.snapshot.battery = BatterySample{};
            in.snapshot.battery->level = *c.level;
        }
        const ProcessorCardFigures f = ProcessorCardFigures::make(in, false);
        EXPECT_EQ(f.cpu.valueText, c.cpuText) << c.label;
        // The fraction comes out of floating-point arithmetic, so it is compared with a tolerance
        // instead of exactly.
        EXPECT_NEAR(f.cpu.fraction, c.cpuFraction, 1e-9) << c.label;
        EXPECT_EQ(f.gpu.valueText, c.gpuText) << c.label;
        // The store keeps no graphics line: its one point draws no bars.
        EXPECT_TRUE(f.gpu.history.isEmpty()) << c.label;
        // Presence is compared before the guarded block. Without this check, a battery row that
        // was missing or shown by mistake would skip the block and go unnoticed.
        EXPECT_EQ(f.battery.has_value(), c.batteryText.has_value()) << c.label;
        if (f.battery && c.batteryText) {
            EXPECT_EQ(f.battery->valueText, *c.batteryText) << c.label;
            EXPECT_NEAR(f.battery->fraction, c.batteryFraction, 1e-9) << c.label;
        }
    }

    // History bars under the processor row from a single point on; none without history.
    SystemTabInputs in = busyLaptop();
    // One point is already enough for one bar; the history does not wait for a second reading.
    in.cpuHistory = {HistoryPoint{fixtureNow(), 12}};
    EXPECT_EQ(ProcessorCardFigures::make(in, false).cpu.history.size(), 1);
    in.cpuHistory.clear();
    EXPECT_TRUE(ProcessorCardFigures::make(in, false).cpu.history.isEmpty());
    // The core count comes from the fixture's processor reading, so it is still there after the
    // history has been cleared.
    EXPECT_EQ(ProcessorCardFigures::make(in, false).subtitle, QStringLiteral("12 Cores"));
}

TEST(SystemTabFigures, BatteryTileColourSteps)
{
    // Each limit belongs to the upper step: 48 is already green, 68 orange and 82 red, while a
    // tenth of a degree less keeps the colour before. NaN is not below any limit and ends in red.
    const struct {
        double celsius;
        StorageHue hue;
    } steps[] = {{47.9, StorageHue::cyan}, {48, StorageHue::green},   {67.9, StorageHue::green},
                 {68, StorageHue::orange}, {81.9, StorageHue::orange}, {82, StorageHue::red},
                 {std::numeric_limits<double>::quiet_NaN(), StorageHue::red}};
    for (const auto& s : steps)
        EXPECT_EQ(ThermalsFigures::batteryHueFor(s.celsius), s.hue) << s.celsius;

    SystemTabInputs in = busyLaptop();
    // The text is rounded but the colour step is not: 47.9 reads "48 °C", although the table above
    // gives cyan for 47.9 and green for 48.
    in.snapshot.thermal->batteryTemperature = 47.9;
    EXPECT_EQ(ThermalsFigures::make(in.snapshot, true).batteryText, QStringLiteral("48 \u00B0C"));

    // The battery's own gauge comes before the thermal sample's reading.
    in.snapshot.thermal->batteryTemperature = 50;
    BatteryDiagnostics diagnostics;
    // 35 and 50 lie in different colour steps, so both the text and the hue show which source was
    // used. Taking the text from one and the hue from the other would fail.
    diagnostics.temperature = 35;
    in.snapshot.batteryDiagnostics = diagnostics;
    ThermalsFigures f = ThermalsFigures::make(in.snapshot, true);
    EXPECT_EQ(f.batteryText, QStringLiteral("35 \u00B0C"));
    EXPECT_EQ(f.batteryHue, StorageHue::cyan);
    in.snapshot.batteryDiagnostics.reset();
    f = ThermalsFigures::make(in.snapshot, true);
    EXPECT_EQ(f.batteryText, QStringLiteral("50 \u00B0C"));
    EXPECT_EQ(f.batteryHue, StorageHue::green);
    // Both sources are gone now. The result is no text at all, not a dash, so a caller must test
    // the optional before reading it.
    in.snapshot.thermal->batteryTemperature.reset();
    EXPECT_FALSE(ThermalsFigures::make(in.snapshot, true).batteryText.has_value());
}

TEST(SystemTabFigures, ThermalStatesSpeakOfThisComputer)
{
    // The expected look for one thermal state. `subtitle` serves twice, since the headline must
    // end in the same word.
    struct Case {
        const char* label;
        std::optional<ThermalState> state; // none: no zone could judge it
        bool hasSnapshot;
        QString subtitle;
        BentoGlowAccent glow;
        QString symbol;
        StorageHue hue;
    };
    // The last two rows look alike apart from the subtitle: "Not reported" when a reading exists
    // but no state could be judged, and a dash before there is a reading. In the last row the
    // state is nominal and reported, yet `hasSnapshot` being false takes precedence.
    const Case cases[] = {
        {"nominal", ThermalState::nominal, true, QStringLiteral("Nominal"), BentoGlowAccent::emerald,
         QStringLiteral("checkmark.shield.fill"), StorageHue::green},
        {"fair", ThermalState::fair, true, QStringLiteral("Fair"), BentoGlowAccent::emerald, QStringLiteral("thermometer.medium"),
         StorageHue::yellow},
        {"serious", ThermalState::serious, true, QStringLiteral("Serious"), BentoGlowAccent::amber, QStringLiteral("flame"),
         StorageHue::orange},
        {"critical", ThermalState::critical, true, QStringLiteral("Critical"), BentoGlowAccent::crimson,
         QStringLiteral("flame.fill"), StorageHue::red},
        {"no thermal zones", std::nullopt, true, QStringLiteral("Not reported"), BentoGlowAccent::none,
         QStringLiteral("thermometer.medium"), StorageHue::secondary},
        {"before the first pass", ThermalState::nominal, false, dash, BentoGlowAccent::none,
         QStringLiteral("thermometer.medium"), StorageHue::secondary},
    };
    for (const Case& c : cases) {
        SystemTabInputs in = busyLaptop();
        // The flag alone tells "not reported" from "nominal". Without zones the state field still
        // holds nominal, so code that read it without checking the flag would show a green shield
        // on a machine that measured nothing.
        in.snapshot.thermal->isStateReported = c.state.has_value();
        in.snapshot.thermal->thermalState = c.state.value_or(ThermalState::nominal);
        const ThermalsFigures f = ThermalsFigures::make(in.snapshot, c.hasSnapshot);
        EXPECT_EQ(f.subtitle, c.subtitle) << c.label;
        EXPECT_EQ(f.glow, c.glow) << c.label;
        EXPECT_EQ(f.symbol, c.symbol) << c.label;
        EXPECT_EQ(f.symbolHue, c.hue) << c.label;
        EXPECT_EQ(f.headline, QStringLiteral("Thermal Pressure: ") + c.subtitle) << c.label;
        EXPECT_FALSE(f.explanation.isEmpty()) << c.label;
        // The search ignores case and matches inside words, so an explanation containing "machine"
        // fails too. New wording has to avoid those three letters in a row.
        EXPECT_FALSE(f.explanation.contains(QLatin1String("mac"), Qt::CaseInsensitive)) << c.label;
    }
}

TEST(SystemTabFigures, PerCoreBarsAndTheSwitch)
{
    // A full bar is 28 high and the rest is proportional: 49.9 gives 0.499 × 28 = 13.972. A load
    // of 0 still gets a height of 2. The colour changes at exactly 50 and 80, and follows the
    // load, not the height.
    const struct {
        double load;
        double height;
        StorageHue hue;
    } bars[] = {{0, 2, StorageHue::blue},       {49.9, 13.972, StorageHue::blue}, {50, 14, StorageHue::orange},
                {79.9, 22.372, StorageHue::orange}, {80, 22.4, StorageHue::red},  {100, 28, StorageHue::red}};
    for (const auto& b : bars) {
        const CoreBarFigures f = CoreBarFigures::make(b.load);
        EXPECT_NEAR(f.height, b.height, 1e-9) << b.load;
        EXPECT_EQ(f.hue, b.hue) << b.load;
    }

    SystemTabInputs in = busyLaptop();
    // The fixture does have per-core loads, but with the switch off the list stays empty, so the
    // card need not check the switch again before drawing the grid. The switch text names what
    // pressing it would do.
    EXPECT_TRUE(ProcessorCardFigures::make(in, false).cores.isEmpty());
    EXPECT_EQ(ProcessorCardFigures::make(in, false).coreSwitchText, QStringLiteral("Per-Core"));
    const ProcessorCardFigures shown = ProcessorCardFigures::make(in, true);
    EXPECT_EQ(shown.cores.size(), 12);
    EXPECT_EQ(shown.coreSwitchText, QStringLiteral("Hide Cores"));
    // A processor sample without per-core loads: neither the switch nor the grid.
    in.snapshot.cpu->perCore.clear();
    // The switch is still on in this call, so the empty grid comes from the missing loads and not
    // from the setting.
    const ProcessorCardFigures none = ProcessorCardFigures::make(in, true);
    EXPECT_FALSE(none.showsCoreSwitch);
    EXPECT_TRUE(none.cores.isEmpty());
}

TEST(SystemTabFigures, MemoryPressureAndUptime)
{
    SystemTabInputs in = busyLaptop();
    MemoryCardFigures memory = MemoryCardFigures::make(in);
    EXPECT_EQ(memory.pressureWord, QStringLiteral("Caution"));
    EXPECT_EQ(memory.pressureHue, StorageHue::yellow);
    // Shifting by 30 counts in units of 1024³ bytes: 18 in use out of 32. The `ull` suffix
    // matters, as 18 << 30 does not fit a 32-bit int.
    EXPECT_EQ(memory.subtitle, Format::bytes(18ull << 30) + QStringLiteral(" / ") + Format::bytes(32ull << 30));
    EXPECT_EQ(memory.history.size(), 30);
    // Without a memory sample the card gives neither a subtitle nor a pressure word, rather than
    // zeros that would read as a measurement.
    in.snapshot.memory.reset();
    memory = MemoryCardFigures::make(in);
    EXPECT_FALSE(memory.subtitle.has_value());
    EXPECT_FALSE(memory.showsPressure);

    // Partial units are dropped, not rounded: 90 seconds are one and a half minutes and read "Up
    // 1m". The second row is 183600 seconds, exactly two days and three hours. A boot time after
    // the present, as when the clock was set back, gives no pill, just like an unknown one.
    const struct {
        std::optional<double> secondsAgo;
        std::optional<QString> pill;
    } uptimes[] = {{90, QStringLiteral("Up 1m")},
                   {2 * 86400 + 3 * 3600, QStringLiteral("Up 2d 3h")},
                   {-30, std::nullopt},
                   {std::nullopt, std::nullopt}};
    for (const auto& u : uptimes) {
        SystemInfo info = fixtureInfo();
        info.bootTime.reset();
        // Seconds ago are subtracted, so the -30 row puts the boot time half a minute into the
        // future.
        if (u.secondsAgo)
            info.bootTime = fixtureNow().addingSeconds(-*u.secondsAgo);
        // The -1 serves only the failure message, where it stands for the row without a boot time.
        EXPECT_EQ(SystemHeaderFigures::make(info, fixtureNow()).uptimeText, u.pill) << u.secondsAgo.value_or(-1);
    }
}

TEST(SystemTabFigures, ApplicationRows)
{
    // An empty optional here means that the badge or text is not shown at all, which differs from
    // showing a zero.
    struct Case {
        const char* label;
        AggregatedProcessInfo process;
        bool memoryBold;
        bool memoryOrange;
        std::optional<QString> cpuText;
        bool cpuOrange;
        std::optional<QString> owner;
        std::optional<QString> subProcesses;
    };
    auto editorAgent = fixtureApp(10, "Editor Agent", 0, 1'000'000'000ull, 1, QStringLiteral("Editor"));
    // The memory limits are strict and decimal: 1,000,000,000 bytes stay plain, one byte more
    // turns bold, and 2,000,000,001 is orange as well. Processor text starts at 1.0 inclusive, so
    // 0.99 shows none, while orange needs more than 15. A count of 1 gives no sub-process badge,
    // but 2 does. The owner is compared with the name regardless of case, so "editor" owned by
    // "Editor" gets no badge.
    const Case cases[] = {
        {"a gigabyte exactly", fixtureApp(1, "a", 0.99, 1'000'000'000ull), false, false, std::nullopt, false, std::nullopt, std::nullopt},
        {"a byte over", fixtureApp(2, "b", 1.0, 1'000'000'001ull), true, false, QStringLiteral("1.0% CPU"), false, std::nullopt, std::nullopt},
        {"over two gigabytes", fixtureApp(3, "c", 15, 2'000'000'001ull), true, true, QStringLiteral("15.0% CPU"), false, std::nullopt, std::nullopt},
        {"a busy one", fixtureApp(4, "d", 15.2, 10, 2), false, false, QStringLiteral("15.2% CPU"), true, std::nullopt, QStringLiteral("2")},
        {"owner differing in case only", fixtureApp(5, "editor", 0, 10, 1, QStringLiteral("Editor")), false, false, std::nullopt, false,
         std::nullopt, std::nullopt},
        {"another owner", editorAgent, false, false, std::nullopt, false, QStringLiteral("Editor"), std::nullopt},
    };
    for (const Case& c : cases) {
        const ProcessRowFigures f = ProcessRowFigures::make(c.process, false, std::nullopt);
        EXPECT_EQ(f.memoryBold, c.memoryBold) << c.label;
        EXPECT_EQ(f.memoryOrange, c.memoryOrange) << c.label;
        EXPECT_EQ(f.cpuText, c.cpuText) << c.label;
        EXPECT_EQ(f.cpuOrange, c.cpuOrange) << c.label;
        EXPECT_EQ(f.ownerBadge, c.owner) << c.label;
        EXPECT_EQ(f.subProcessBadge, c.subProcesses) << c.label;
    }
    EXPECT_EQ(ProcessRowFigures::make(fixtureApp(6, "e", 0, 0, 2), false, std::nullopt).subProcessTip,
              QStringLiteral("2 sub-processes / tabs"));
    auto shell = fixtureApp(7, "gnome-shell", 0, 0);
    shell.safetyLevel = ProcessSafetyLevel::systemCritical;
    EXPECT_TRUE(ProcessRowFigures::make(shell, false, std::nullopt).protectedProcess);
}

// What top shows busiest first, the list shows so: only programs at 1 % or
// more, kernel threads never, and a frozen program at 0 % (still listed, to be
// resumed), whatever order the reading came in.
TEST(SystemTabFigures, TheListIsTheBusyProgramsBusiestFirstWithFrozenOnesAtZero)
{
    SystemTabInputs in = busyLaptop();
    // At 4 percent this thread is above the 1 percent limit, so only the rule on kernel threads
    // can keep it out.
    AggregatedProcessInfo kworker = fixtureApp(90, "kworker/u16:3", 4.0, 0);
    // The reading still says 55 percent, which would rank it second. Being frozen sets it to 0, so
    // it must come after vim at 1.0.
    AggregatedProcessInfo stopped = fixtureApp(91, "ffmpeg", 55.0, 80'000'000ull);
    stopped.isFrozen = true;
    // Deliberately out of order. sleep at 0 and bash at 0.99 fall below the limit and the kernel
    // thread is dropped, which leaves six of the nine.
    in.snapshot.detailedProcesses = {
        fixtureApp(80, "sleep", 0.0, 1'000'000ull),     fixtureApp(81, "bash", 0.99, 6'000'000ull),
        kworker,                                       fixtureApp(82, "cc1plus", 97.5, 300'000'000ull),
        fixtureApp(83, "ld", 12.0, 100'000'000ull),    fixtureApp(84, "vim", 1.0, 20'000'000ull),
        fixtureApp(85, "make", 12.03, 200'000'000ull), stopped,
        fixtureApp(86, "yes", 40.0, 1'000'000ull),
    };
    // Process 86 is frozen through the set of ids passed in, while 91 carries the mark in the
    // reading itself. Both ways must give the same treatment: 86 was read at 40 percent and still
    // lands at 0.
    const ProcessListFigures list = ProcessListFigures::make(in, true, {86}, {});
    QList<qint32> order;
    for (const ProcessRowFigures& row : list.rows)
        order.append(row.process.mainPid);
    // 85 and 83 differ by 0.03 points, the two frozen ones not at all: the
    // larger one in memory first.
    EXPECT_EQ(order, (QList<qint32>{82, 85, 83, 84, 91, 86}));
    EXPECT_EQ(list.countBadge, QStringLiteral("6"));
    EXPECT_EQ(list.rows[5].cpuText, QStringLiteral("0.0% CPU")) << "frozen by the manager";
    EXPECT_TRUE(list.rows[5].frozen);
    EXPECT_EQ(list.rows[4].process.totalCpuPercentage, 0.0) << "stopped in the reading";

    // The fallback list goes through the same rule.
    in.snapshot.detailedProcesses.clear();
    // These come in rising order of load and must be turned round. kthreadd at 0 percent is
    // dropped, so two rows remain.
    in.snapshot.topProcesses = {ProcessEnergyInfo(5, QStringLiteral("kthreadd"), 0, 0, std::nullopt, 1),
                                ProcessEnergyInfo(11, QStringLiteral("make"), 3, 100, std::nullopt, 5),
                                ProcessEnergyInfo(12, QStringLiteral("cc1plus"), 60, 200, std::nullopt, 6)};
    const ProcessListFigures fallback = ProcessListFigures::make(in, true, {}, {});
    ASSERT_EQ(fallback.rows.size(), 2);
    EXPECT_EQ(fallback.rows[0].process.mainPid, 12);
}

TEST(SystemTabFigures, TheListFallsBackToTheBusiestProcessesAndSaysWhenEmpty)
{
    SystemTabInputs in = busyLaptop();
    in.snapshot.detailedProcesses.clear();
    in.snapshot.topProcesses = {ProcessEnergyInfo(11, QStringLiteral("make"), 30, 100, std::nullopt, 5),
                                ProcessEnergyInfo(12, QStringLiteral("cc1plus"), 20, 200, std::nullopt, 6),
                                ProcessEnergyInfo(13, QStringLiteral("ld"), 5, 300, std::nullopt, 7)};
    // 12 is frozen, so its 20 percent counts as 0 and it falls behind 13 at 5 percent: the order
    // becomes 11, 13, 12. The note is keyed by process id, not by position, and so follows 13 to
    // the second row. The frozen process still counts towards the badge.
    ProcessListFigures list = ProcessListFigures::make(in, true, {12}, {{13, QStringLiteral("Could not quit ld")}});
    EXPECT_EQ(list.countBadge, QStringLiteral("3"));
    ASSERT_EQ(list.rows.size(), 3);
    EXPECT_FALSE(list.placeholder.has_value());
    // Plain process entries carry no owner, sub-process count or protection mark, so the rows made
    // from them must not show any.
    for (const ProcessRowFigures& row : list.rows) {
        EXPECT_FALSE(row.ownerBadge.has_value());
        EXPECT_FALSE(row.subProcessBadge.has_value());
        EXPECT_FALSE(row.protectedProcess);
    }
    // The start time travels with the row, so an action reaches only that process.
    EXPECT_EQ(list.rows[0].process.startTime, 5u);
    EXPECT_TRUE(list.rows[2].frozen) << "frozen, at 0 %, last";
    EXPECT_EQ(list.rows[1].note, QStringLiteral("Could not quit ld"));

    in.snapshot.topProcesses.clear();
    // With both lists empty there is no count badge, not a "0", and the placeholder explains the
    // gap.
    list = ProcessListFigures::make(in, false, {}, {});
    EXPECT_FALSE(list.countBadge.has_value());
    EXPECT_EQ(list.placeholder, QStringLiteral("No apps using significant energy"));
    // An empty list before the first reading is worded differently from one that was read and
    // found quiet, so the user is not told that nothing is running while the answer is still
    // unknown.
    EXPECT_EQ(ProcessListFigures::make(beforeFirstPass(), true, {}, {}).placeholder, QStringLiteral("Reading processes…"));
}

} // namespace
