// Processor and memory samplers and the machine facts reader.
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcStat.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcStatTickSource.h"
#include "QuorvelKit/Platform/Linux/Sysfs/MachineFactsReader.h"
#include "QuorvelKit/Telemetry/CPUProvider.h"
#include "QuorvelKit/Telemetry/MemoryProvider.h"
#include "tests/Telemetry/FixtureTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace quorvel;

using test::machine;

// The total row is required: without it, or with a figure in it that is no number, nothing is
// parsed. A broken core row costs only the per-core figures.
TEST(ProcStat, MapsTheKernelColumnsOntoTheFourClasses)
{
    // user nice system idle iowait irq softirq steal guest guest_nice
    const auto stat = ProcStat::parse("cpu  100 20 30 400 50 6 7 8 90 1\n"
                                      "cpu0 60 10 15 200 25 3 3 4 45 1\n"
                                      "cpu3 40 10 15 200 25 3 4 4 45 0\n"
                                      "intr 1 2 3\nbtime 1718002800\n");
    ASSERT_TRUE(stat.has_value());
    // Guest time is already inside user and nice, so it is not added again.
    EXPECT_EQ(stat->ticks.total, (CPUTicks{100, 30 + 6 + 7 + 8, 400 + 50, 20, 50}));
    ASSERT_TRUE(stat->ticks.perCore.has_value());
    EXPECT_EQ(stat->ticks.perCore->size(), 2);
    // The ids come from the row names, not from the position, so a gap in the numbering survives:
    // the second row is processor 3.
    EXPECT_EQ(stat->ticks.coreIds, QList<int>({0, 3}));
    EXPECT_EQ(stat->bootTime, 1718002800);

    // Old kernels stop after idle; 64-bit counters are kept whole.
    const auto old = ProcStat::parse("cpu 18446744073709551000 0 5 7\n");
    ASSERT_TRUE(old.has_value());
    // This value is beyond the signed 64-bit range, so it would not survive a signed counter.
    EXPECT_EQ(old->ticks.total.user, 18446744073709551000ull);
    EXPECT_EQ(old->ticks.total.idle, 7u);

    EXPECT_FALSE(ProcStat::parse("intr 1 2 3\n").has_value());
    EXPECT_FALSE(ProcStat::parse("cpu 1 two 3 4\n").has_value());
    const auto brokenCore = ProcStat::parse("cpu 1 2 3 4\ncpu0 1 x 3 4\n");
    ASSERT_TRUE(brokenCore.has_value());
    EXPECT_FALSE(brokenCore->ticks.perCore.has_value());
}

namespace {

// Hands the provider whatever next holds, again and again until the test changes it. An empty next
// plays a failed read.
class ScriptedTicks final : public CPUTickSource {
public:
    std::optional<CPUTickReading> read() override { return next; }
    std::optional<CPUTickReading> next;
};

CPUTickReading reading(CPUTicks total, QList<CPUTicks> cores, QList<int> ids)
{
    return CPUTickReading{total, cores, ids};
}

} // namespace

// Load is the difference between two readings of growing counters, so the first read after
// construction or reset has nothing to report and only sets the starting point.
TEST(CPUProvider, LoadBetweenTwoReads)
{
    auto source = std::make_shared<ScriptedTicks>();
    CPUProvider cpu(source);
    source->next = reading({100, 50, 800, 10}, {{50, 25, 400, 5}, {50, 25, 400, 5}}, {0, 1});
    EXPECT_FALSE(cpu.read().has_value());

    // Against the first reading, user grew by 60, system by 30, idle by 90 and nice by 20. Over
    // these 200 ticks that makes 30, 15, 45 and 10 percent.
    source->next = reading({160, 80, 890, 30}, {{100, 40, 410, 10}, {60, 40, 480, 10}}, {0, 1});
    auto sample = cpu.read();
    ASSERT_TRUE(sample.has_value());
    EXPECT_DOUBLE_EQ(sample->user, 30.0);
    EXPECT_DOUBLE_EQ(sample->system, 15.0);
    EXPECT_DOUBLE_EQ(sample->idle, 45.0);
    EXPECT_DOUBLE_EQ(sample->nice, 10.0);
    EXPECT_DOUBLE_EQ(sample->user + sample->system + sample->idle + sample->nice, 100.0);
    EXPECT_DOUBLE_EQ(sample->ioWait, 0.0);
    ASSERT_EQ(sample->perCore.size(), 2);
    EXPECT_DOUBLE_EQ(sample->perCore[0], 87.5);          // 70 busy of 80 ticks
    // This core grew by 10, 15, 80 and 5 ticks, 110 in all, of which 30 were not idle.
    EXPECT_DOUBLE_EQ(sample->perCore[1], 30.0 / 110.0 * 100.0);

    // Identical counters: no ticks counted, nothing to report, still primed.
    EXPECT_FALSE(cpu.read().has_value());
    source->next = reading({170, 80, 900, 30}, {{110, 40, 410, 10}, {60, 40, 490, 10}}, {0, 1});
    EXPECT_TRUE(cpu.read().has_value());

    // A failed read changes nothing; reset empties the provider.
    source->next.reset();
    EXPECT_FALSE(cpu.read().has_value());
    cpu.reset();
    // After the reset this reading is a first one again and is not compared with the counters from
    // before.
    source->next = reading({200, 90, 950, 20}, {}, {});
    EXPECT_FALSE(cpu.read().has_value());
}

TEST(CPUSample, BusyCountsEveryClassButIdle)
{
    // Two /proc/stat totals ("user nice system idle iowait irq softirq steal"),
    // read through the Linux reader and the provider, then the busy share.
    struct Case {
        const char* what;
        const char* before;
        const char* after;
        double busy;
    };
    // The counters of each case grow by 100 ticks in all, so a growth in ticks reads directly as
    // percent. In "never idle", user gains 50, nice 25 and system 25 while idle and I/O wait stand
    // still, hence 100.
    const Case cases[] = {
        {"user and system", "cpu 0 0 0 0 0 0 0 0\n", "cpu 30 0 20 50 0 0 0 0\n", 50.0},
        {"nice is busy", "cpu 0 0 0 0 0 0 0 0\n", "cpu 0 40 0 60 0 0 0 0\n", 40.0},
        {"irq, softirq and steal are busy", "cpu 0 0 0 0 0 0 0 0\n", "cpu 0 0 0 70 0 10 10 10\n", 30.0},
        {"I/O wait counts with idle", "cpu 0 0 0 0 0 0 0 0\n", "cpu 10 0 10 40 40 0 0 0\n", 20.0},
        {"all idle", "cpu 5 5 5 5 5 0 0 0\n", "cpu 5 5 5 105 5 0 0 0\n", 0.0},
        {"never idle", "cpu 5 5 5 5 5 0 0 0\n", "cpu 55 30 30 5 5 0 0 0\n", 100.0},
        {"only I/O wait", "cpu 0 0 0 0 0 0 0 0\n", "cpu 0 0 0 0 100 0 0 0\n", 0.0},
    };
    for (const Case& c : cases) {
        // A new provider for each case keeps the last case's counters from serving as the starting
        // point.
        auto source = std::make_shared<ScriptedTicks>();
        CPUProvider cpu(source);
        source->next = ProcStat::parse(c.before)->ticks;
        // Only sets the starting point; there is no sample yet.
        cpu.read();
        source->next = ProcStat::parse(c.after)->ticks;
        const auto sample = cpu.read();
        ASSERT_TRUE(sample.has_value()) << c.what;
        EXPECT_NEAR(sample->busy(), c.busy, 1e-9) << c.what;
        // The busy share must equal the sum of the three busy classes as long as the shares add up
        // to 100.
        EXPECT_NEAR(sample->user + sample->system + sample->nice, c.busy, 1e-9) << c.what;
    }

    // Shares that do not add up (rounded, or a figure out of range) still give
    // a busy share inside 0...100; an idle share that is not a number gives 0.
    struct Shares {
        CPUSample sample;
        double busy;
    };
    // The busy share is what idle leaves of 100, not the sum of the other classes: with nice at 25
    // and idle at 0 it is 100, not 25. An idle of 120 would leave -20, which is held at 0.
    const Shares shares[] = {
        {{.user = 10, .system = 5, .idle = 85, .nice = 0}, 15.0},
        {{.user = 0, .system = 0, .idle = 0, .nice = 25}, 100.0},
        {{.idle = 120}, 0.0},
        {{.idle = -5}, 100.0},
        {{.user = 50, .idle = std::nan("")}, 0.0},
    };
    for (const Shares& s : shares)
        EXPECT_DOUBLE_EQ(s.sample.busy(), s.busy) << s.sample.idle;
}

// Time waiting for a disk is a part of idle, measured over the same ticks.
TEST(CPUProvider, IOWaitIsThePartOfIdleSpentWaiting)
{
    auto source = std::make_shared<ScriptedTicks>();
    CPUProvider cpu(source);
    source->next = reading({100, 50, 800, 10, 40}, {}, {});
    EXPECT_FALSE(cpu.read().has_value());
    // I/O wait grew by 15 over 200 ticks, hence 7.5 percent. It is already inside the idle growth
    // of 90, so adding it to the total would count it twice and lower every share.
    source->next = reading({160, 80, 890, 30, 55}, {}, {});
    const auto sample = cpu.read();
    ASSERT_TRUE(sample.has_value());
    EXPECT_DOUBLE_EQ(sample->idle, 45.0);
    EXPECT_DOUBLE_EQ(sample->ioWait, 7.5);
}

TEST(CPUProvider, PerCoreFiguresNeedTheSameProcessorsBothTimes)
{
    auto source = std::make_shared<ScriptedTicks>();
    CPUProvider cpu(source);
    const CPUTicks core{10, 10, 80, 0};
    const CPUTicks later{20, 20, 160, 0};
    struct Case {
        const char* what;
        QList<int> idsBefore, idsAfter;
        qsizetype expectedCores;
    };
    // The last case has the same number of cores both times, so comparing counts is not enough:
    // processor 1 would be measured against the counters of processor 2. Where the ids differ, the
    // per-core list is left empty.
    const Case cases[] = {
        {"same processors", {0, 1, 2}, {0, 1, 2}, 3},
        {"one taken offline", {0, 1, 2}, {0, 2}, 0},
        {"another one in its place", {0, 1}, {0, 2}, 0},
    };
    for (const Case& c : cases) {
        cpu.reset();
        source->next = reading({10, 10, 80, 0}, QList<CPUTicks>(c.idsBefore.size(), core), c.idsBefore);
        cpu.read();
        source->next = reading({20, 20, 160, 0}, QList<CPUTicks>(c.idsAfter.size(), later), c.idsAfter);
        const auto sample = cpu.read();
        ASSERT_TRUE(sample.has_value()) << c.what;
        EXPECT_EQ(sample->perCore.size(), c.expectedCores) << c.what;
        // The overall figures do not depend on the cores: 80 of 100 new ticks are idle in every
        // case.
        EXPECT_DOUBLE_EQ(sample->idle, 80.0) << c.what;
    }

    // A processor whose counters fell back (a hot-replugged one) is 0 % busy;
    // one that counted nothing is 0 % too.
    cpu.reset();
    // Core 0 falls from 500 to 10 and core 1 stands still. Both keep their place in the list with
    // 0, so neither a negative growth nor a division by zero ticks shows up.
    source->next = reading({10, 10, 80, 0}, {{500, 500, 500, 0}, {5, 5, 5, 0}}, {0, 1});
    cpu.read();
    source->next = reading({20, 20, 160, 0}, {{10, 10, 10, 0}, {5, 5, 5, 0}}, {0, 1});
    const auto sample = cpu.read();
    ASSERT_TRUE(sample.has_value());
    EXPECT_EQ(sample->perCore, QList<double>({0.0, 0.0}));
}

TEST(CPUProvider, ReadsTheFixtureProcStat)
{
    test::FixtureTree tree(QStringLiteral("laptop-charge"));
    CPUProvider cpu(std::make_shared<ProcStatTickSource>(tree.root()));
    EXPECT_FALSE(cpu.read().has_value());
    // The file is read anew on each call, so rewriting it between two reads plays the passing of
    // time. These rows are set against the counters in the fixture; if that changes, they must
    // change with it.
    tree.write(QStringLiteral("/proc/stat"), "cpu  10132253 290696 3084719 46828783 16683 0 25195 0 175628 0\n"
                                             "cpu0 1393380 32966 572056 13196829 1974 0 19089 0 0 0\n"
                                             "cpu1 1335940 28961 457412 5879318 3098 0 2010 0 0 0\n"
                                             "cpu2 1290389 44893 385306 5907816 2384 0 1109 0 0 0\n"
                                             "cpu3 1267478 30986 379880 5968261 2151 0 1015 0 0 0\n");
    const auto sample = cpu.read();
    ASSERT_TRUE(sample.has_value());
    EXPECT_DOUBLE_EQ(sample->user, 25.0);
    EXPECT_DOUBLE_EQ(sample->idle, 75.0);
    EXPECT_EQ(sample->perCore, QList<double>({50.0, 0.0, 0.0, 0.0}));
}

TEST(MemoryProvider, ClassesAgreeWithFree)
{
    const auto sample = MemoryProvider(std::make_shared<ProcMemorySource>(machine("laptop-charge"))).read();
    ASSERT_TRUE(sample.has_value());
    // /proc/meminfo gives its amounts in units of 1024 bytes, while the sample holds bytes.
    const quint64 kiB = 1024;
    EXPECT_EQ(sample->total, 16077124 * kiB);
    EXPECT_EQ(sample->free, 1203344 * kiB);
    EXPECT_EQ(sample->wired, (142552 + 183004 + 21376 + 61080) * kiB);
    EXPECT_EQ(sample->compressed, 204800 * kiB);
    // used is what `free` calls used: total - available.
    EXPECT_EQ(sample->used(), (16077124 - 9212932) * kiB);
    // Inactive is the memory that is available but not free. With used as total minus available,
    // the three parts add up to the total exactly.
    EXPECT_EQ(sample->inactive, (9212932 - 1203344) * kiB);
    EXPECT_EQ(sample->used() + sample->inactive + sample->free, sample->total);
    EXPECT_EQ(sample->app, 4412596 * kiB);
    EXPECT_EQ(sample->swapUsedBytes, (8388604 - 7864316) * kiB);
    EXPECT_EQ(sample->pressure, MemoryPressure::warning); // some avg10 = 12.5
}

TEST(MemoryProvider, CompressedFromZramAndOldKernelsWithoutAvailable)
{
    const auto low = MemoryProvider(std::make_shared<ProcMemorySource>(machine("laptop-energy"))).read();
    ASSERT_TRUE(low.has_value());
    // This figure is in bytes already, unlike those from meminfo, so it is not multiplied by 1024.
    EXPECT_EQ(low->compressed, 524288u); // zram0's mem_used_total
    EXPECT_EQ(low->pressure, MemoryPressure::critical); // 3.7 % available, no pressure file
    EXPECT_EQ(low->swapUsedBytes, (2097148ull - 209714) * 1024);

    const auto desktop = MemoryProvider(std::make_shared<ProcMemorySource>(machine("desktop"))).read();
    ASSERT_TRUE(desktop.has_value());
    // Without a figure for available memory, the three amounts subtracted here stand in for it:
    // together 26,100,000 KiB, which leaves 6,668,000 KiB used.
    EXPECT_EQ(desktop->used(), (32768000ull - 20000000 - 100000 - 6000000) * 1024);
    EXPECT_EQ(desktop->pressure, MemoryPressure::normal);
    EXPECT_EQ(desktop->swapUsedBytes, 0u);

    // An unreadable root gives no sample rather than one full of zeros.
    EXPECT_FALSE(MemoryProvider(std::make_shared<ProcMemorySource>(QStringLiteral("/nonexistent-root"))).read().has_value());
}

TEST(MemoryProvider, PressureLevels)
{
    using P = MemoryStall;
    struct Case {
        std::optional<P> stall;
        quint64 available;
        MemoryPressure expected;
    };
    // The first stall figure warns from 10 and is critical from 40; the second is critical from 10
    // on its own, as 12 with 10 shows. The limits themselves belong to the higher level. Without
    // stall figures the available share decides: 15 percent is still normal, 14 is a warning.
    const Case cases[] = {
        {P{0.0, 0.0}, 1, MemoryPressure::normal}, // stall figures win over a low available share
        {P{9.99, 0.0}, 50, MemoryPressure::normal},
        {P{10.0, 0.0}, 50, MemoryPressure::warning},
        {P{39.9, 9.9}, 50, MemoryPressure::warning},
        {P{40.0, 0.0}, 50, MemoryPressure::critical},
        {P{12.0, 10.0}, 50, MemoryPressure::critical},
        {std::nullopt, 15, MemoryPressure::normal},
        {std::nullopt, 14, MemoryPressure::warning},
        {std::nullopt, 4, MemoryPressure::critical},
    };
    // The total is 100, so the available amount reads as a percentage.
    for (const Case& c : cases)
        EXPECT_EQ(MemoryProvider::pressureLevel(c.stall, 100, c.available), c.expected) << c.available;

    // Only the ten-second averages of the two rows are taken; empty text gives no figures at all,
    // which is not the same as a stall of 0.
    const auto parsed = ProcMemorySource::parsePressure("some avg10=1.50 avg60=0.00 avg300=0.00 total=5\n"
                                                      "full avg10=0.25 avg60=0.00 avg300=0.00 total=1\n");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_DOUBLE_EQ(parsed->someAvg10, 1.5);
    EXPECT_DOUBLE_EQ(parsed->fullAvg10, 0.25);
    EXPECT_FALSE(ProcMemorySource::parsePressure("").has_value());
}

TEST(MachineFactsReader, ReadsEachFactFromItsLinuxHome)
{
    const MachineFacts laptop = MachineFactsReader::read(machine("laptop-charge"));
    EXPECT_EQ(laptop.modelIdentifier, QStringLiteral("20XW0055GE"));
    EXPECT_EQ(laptop.memoryBytes, 16077124ull * 1024);
    // Four logical processors share two physical cores here, so the two counts cannot be mixed up
    // unnoticed.
    EXPECT_EQ(laptop.logicalCores, 4);
    EXPECT_EQ(laptop.physicalCores, 2);
    EXPECT_EQ(laptop.bootTime, Date::fromUnixSeconds(1718002800));
    EXPECT_EQ(laptop.processorBrand, QStringLiteral("11th Gen Intel(R) Core(TM) i7-1165G7 @ 2.80GHz"));
    EXPECT_EQ(laptop.kernelRelease, QStringLiteral("6.1.0-23-amd64"));
    EXPECT_EQ(laptop.vendor, QStringLiteral("LENOVO"));

    // Without sysfs topology: /proc/stat's processors and /proc/cpuinfo's cores.
    const MachineFacts energy = MachineFactsReader::read(machine("laptop-energy"));
    EXPECT_EQ(energy.logicalCores, 2);
    EXPECT_EQ(energy.physicalCores, 2);

    // Nothing readable: every fact absent.
    EXPECT_EQ(MachineFactsReader::read(machine("nonexistent")), MachineFacts{});
    EXPECT_FALSE(MachineFactsReader::modelIdentifier(machine("nonexistent")).has_value());
}

TEST(MachineFactsReader, ParsesProcessorLists)
{
    // Both ends of a range belong to it, and the newline that ends a sysfs file is ignored. A
    // range that runs backwards or text that is no number gives an empty list.
    EXPECT_EQ(MachineFactsReader::parseCpuList("0-3,5,7-8\n"), QList<int>({0, 1, 2, 3, 5, 7, 8}));
    EXPECT_EQ(MachineFactsReader::parseCpuList("0"), QList<int>({0}));
    EXPECT_TRUE(MachineFactsReader::parseCpuList("3-1").isEmpty());
    EXPECT_TRUE(MachineFactsReader::parseCpuList("x").isEmpty());
}
