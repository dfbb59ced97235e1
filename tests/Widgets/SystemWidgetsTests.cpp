// The system snapshot, network activity and device battery widgets: their
// providers over a fake sampler and a temporary container, the live sampler's
// priming, the figures they show, and every size on a contact sheet.

#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/SharedDevicesFileSource.h"
#include "QuorvelKit/Stores/SharedHistorySnapshot.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Widgets/MultiDeviceBatteryWidgetView.h"
#include "QuorvelWidgets/Widgets/QuorvelWidgetsBundle.h"
#include "QuorvelWidgets/Views/SystemSnapshotFigures.h"
#include "QuorvelWidgets/Widgets/SystemSnapshotWidgetView.h"
#include "QuorvelWidgets/Widgets/SystemWidgetProviders.h"
#include "QuorvelWidgets/Widgets/WidgetLiveSampler.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/Widgets/TextRecorder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

using namespace quorvel;
using namespace quorvel::test;
namespace sf = quorvel::systemfigures;

namespace {

// The number of bytes in one GiB, 1024 * 1024 * 1024. Byte counts given as multiples of it print
// as round figures, such as 500 * GiB as "500.0 GiB".
constexpr quint64 GiB = 1073741824ull;

// Every field but the processor sample stays unset, so a test using this also covers a snapshot
// with no memory, disk, network or battery. The figures take the load as what is left of idle: an
// idle of 25 gives a load fraction of 0.75.
TelemetrySnapshot withCpuIdle(double idle)
{
    TelemetrySnapshot s;
    s.cpu = CPUSample{};
    s.cpu->idle = idle;
    return s;
}

// The figures count wired, active and compressed as memory in use: 2 + 4 + 2 GiB of 16 GiB gives
// 0.5. The free pages do not enter that sum, so tests can pick them freely to show that the texts
// do not rely on them.
TelemetrySnapshot withMemory(quint64 total, quint64 wired, quint64 active, quint64 compressed, quint64 free)
{
    TelemetrySnapshot s;
    MemorySample m;
    m.total = total;
    m.wired = wired;
    m.active = active;
    m.compressed = compressed;
    m.free = free;
    s.memory = m;
    return s;
}

// The reserve is part of the total but counts neither as used nor as available. With 100 GiB in
// total, 25 free and 5 reserved, 70 are used, and the fraction is 70 / (70 + 25), not 70 / 100.
TelemetrySnapshot withDisk(quint64 total, quint64 free, quint64 reserved = 0)
{
    TelemetrySnapshot s;
    DiskSample d;
    d.total = total;
    d.free = free;
    d.reserved = reserved;
    s.disk = d;
    return s;
}

// The level is a fraction from 0 to 1, not a percentage. It is passed on unchecked, so tests can
// also hand in a NaN or an infinity, and the battery is marked present even then.
BatterySample batteryAt(double level, PowerState state)
{
    BatterySample b;
    b.level = level;
    b.state = state;
    b.isPresent = true;
    return b;
}

// Both rates are in bytes per second, download first; swapping the arguments would still compile.
NetworkSample rates(double down, double up)
{
    NetworkSample n;
    n.downloadBytesPerSecond = down;
    n.uploadBytesPerSecond = up;
    return n;
}

// A whole machine: a busy processor, memory, a disk, a network and a battery.
TelemetrySnapshot machine()
{
    // Many expected texts below derive from these numbers: idle 58 is a load of 42 %, 14 of 32 GiB
    // is 43.75 % and shows as "43.8%", 380 of 500 GiB is 76 %, 1536 bytes per second is "1.5
    // KiB/s", and a level of 0.875 is "88%". Changing one means changing those texts too.
    TelemetrySnapshot s = withCpuIdle(58.0);
    s.memory = withMemory(32 * GiB, 3 * GiB, 9 * GiB, 2 * GiB, 11 * GiB).memory;
    s.disk = withDisk(500 * GiB, 120 * GiB).disk;
    s.network = rates(1536, 310);
    s.battery = batteryAt(0.875, PowerState::discharging);
    return s;
}

// Points lie 60 seconds apart from second 1000 on. The values come from the arguments alone, so
// calling this twice with the same arguments gives equal lists; the container test relies on that
// to compare what it wrote with what it read back.
QList<HistoryPoint> series(int count, double base)
{
    QList<HistoryPoint> out;
    for (int i = 0; i < count; ++i)
        out.append({Date(1000.0 + i * 60), base + 30 * std::sin(i * 0.7) + i});
    return out;
}

// The percentage grows by 17 for each index: device 0 has 10, device 1 has 27 and device 5 has 95.
// Keep the index within 0 to 5, since 6 would give 112 and start the icons over. The two flags at
// the end are each true for one device only, index 1 and index 0, so mixing them up shows in a
// comparison.
SharedDeviceBattery device(int i)
{
    static const char* icons[] = {"laptopcomputer", "iphone", "ipad", "airpodspro", "keyboard.fill", "computermouse.fill"};
    return {QStringLiteral("d%1").arg(i), QStringLiteral("Device %1").arg(i), QString::fromLatin1(icons[i % 6]),
            10 + 17 * i, i == 1, i == 0};
}

// Counts what the providers ask of their sources.
struct CountingSources {
    // The counters are atomic, so they stay exact even if a source is called from another thread.
    std::atomic<int> samples{0};
    std::atomic<int> historyReads{0};
    std::atomic<int> deviceReads{0};
    TelemetrySnapshot sample = machine();
    MetricHistory history;
    std::optional<SharedDevicesSnapshot::Payload> devices;

    // The three functions hold a pointer to this object, not copies of its data. It must outlive
    // every provider built from them, and a change to its sample, history or devices shows at the
    // next call.
    WidgetDataSources sources()
    {
        return {[this] { ++samples; return sample; }, [this] { ++historyReads; return history; },
                [this] { ++deviceReads; return devices; }};
    }
};

// A clock that moves only when it is read: the first read gives 5000, the next 5001. The time
// between two dates thus tells how many reads lie between them, with no real waiting.
struct Clock {
    double seconds = 5000;
    std::function<Date()> read()
    {
        // The function counts up the member through a captured pointer, so all functions taken
        // from one Clock share one time, and the Clock must outlive them.
        return [this] { return Date(seconds++); };
    }
};

} // namespace

// MARK: providers

TEST(SystemWidgetProviders, PlaceholdersNeitherSampleNorReadAndTimelinesLastTheirInterval)
{
    // One set of sources and one clock serve all three providers, so the totals checked further
    // down cover them together.
    CountingSources data;
    Clock clock;
    const SystemSnapshotProvider system(data.sources(), clock.read());
    const NetworkActivityProvider network(data.sources(), clock.read());
    const MultiDeviceBatteryWidgetProvider devices(data.sources(), clock.read());

    // The configuration asks for the disk, yet the entry is expected to be for the processor: a
    // placeholder does not follow the chosen metric.
    const auto s = std::dynamic_pointer_cast<const SystemSnapshotEntry>(system.placeholder({{"metric", "disk"}}));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, MetricKind::cpu);
    EXPECT_EQ(s->snapshot, TelemetrySnapshot::empty());
    EXPECT_TRUE(s->historyPoints.isEmpty());
    const auto n = std::dynamic_pointer_cast<const NetworkActivityEntry>(network.placeholder({}));
    ASSERT_TRUE(n);
    EXPECT_FALSE(n->snapshot.network);
    const auto d = std::dynamic_pointer_cast<const MultiDeviceBatteryEntry>(devices.placeholder({}));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->devices, MultiDeviceBatteryWidgetProvider::placeholderDevices());
    EXPECT_EQ(d->devices.size(), 4);
    // Checked before the first timeline is built, because timelines do sample and would hide a
    // placeholder that did so too.
    EXPECT_EQ(data.samples + data.historyReads + data.deviceReads, 0);

    // The intervals are in seconds: 10, 15 and 5 minutes.
    const struct {
        const WidgetProvider* provider;
        double interval;
    } timelines[] = {{&system, 600}, {&network, 900}, {&devices, 300}};
    // For an entry dated t the clock has moved to t + 1 by the time the reload date is worked out.
    // The system widget's 600 seconds therefore come out as 601.
    for (const auto& t : timelines) {
        const WidgetTimeline timeline = t.provider->timeline({});
        ASSERT_TRUE(timeline.entry);
        // The clock is read again once the entry is built.
        EXPECT_EQ(timeline.reloadAfter.secondsSince(timeline.entry->date), t.interval + 1);
    }
    // One live sample for each of the three timelines, the device widget's included.
    EXPECT_EQ(data.samples, 3);
}

TEST(SystemWidgetProviders, HistoryAndDevicesComeFromTheContainerFiles)
{
    // The folder is declared first and so is destroyed last, after the container and providers
    // that use its path.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const AppGroupContainer container(folder.path());
    Clock clock;
    // The history and device sources read the container at every call. That lets the same
    // providers, built once here, follow the files as the test writes, replaces and breaks them.
    const WidgetDataSources sources{[] { return machine(); },
                                    [&container] { return SharedHistorySnapshot::read(container); },
                                    [&container] { return SharedDevicesSnapshot::read(container); }};
    const SystemSnapshotProvider system(sources, clock.read());
    const NetworkActivityProvider network(sources, clock.read());
    const MultiDeviceBatteryWidgetProvider devices(sources, clock.read());
    // Each call asks the provider for a new snapshot, so it shows what the files hold at that
    // moment.
    const auto systemEntry = [&](const char* metric) {
        return std::dynamic_pointer_cast<const SystemSnapshotEntry>(system.snapshot({{"metric", metric}}));
    };
    const auto networkEntry = [&] { return std::dynamic_pointer_cast<const NetworkActivityEntry>(network.snapshot({})); };
    const auto devicesEntry = [&] { return std::dynamic_pointer_cast<const MultiDeviceBatteryEntry>(devices.snapshot({})); };

    // No files yet: no history, no devices, the live sample all the same.
    EXPECT_TRUE(systemEntry("cpu")->historyPoints.isEmpty());
    EXPECT_EQ(systemEntry("cpu")->snapshot, machine());
    EXPECT_TRUE(networkEntry()->historyPoints.isEmpty());
    EXPECT_TRUE(devicesEntry()->devices.isEmpty());

    // A history with a processor series only.
    AppGroupWriter writer(container);
    // A write that failed would leave the folder without a history, and the checks for empty lists
    // below would then pass for the wrong reason, hence the ASSERT.
    ASSERT_TRUE(SharedHistorySnapshot::write(writer, {{MetricKind::cpu, series(5, 40)}}));
    // The comparison is exact, so dates and values must come through the file without any loss of
    // precision.
    EXPECT_EQ(systemEntry("cpu")->historyPoints, series(5, 40));
    // The kind follows the request even when the file holds no series for it; only the points are
    // empty.
    EXPECT_EQ(systemEntry("memory")->kind, MetricKind::memory);
    EXPECT_TRUE(systemEntry("memory")->historyPoints.isEmpty());
    EXPECT_TRUE(networkEntry()->historyPoints.isEmpty());
    // An unknown metric shows the processor.
    EXPECT_EQ(systemEntry("network")->kind, MetricKind::cpu);

    // The network and disk series differ in length and base, so an entry that picked up the wrong
    // one would not compare equal.
    ASSERT_TRUE(SharedHistorySnapshot::write(writer, {{MetricKind::network, series(20, 5000)}, {MetricKind::disk, series(3, 70)}}));
    EXPECT_EQ(networkEntry()->historyPoints, series(20, 5000));
    EXPECT_EQ(systemEntry("disk")->historyPoints, series(3, 70));

    // Six devices, in the file's order.
    QList<SharedDeviceBattery> six;
    for (int i = 0; i < 6; ++i)
        six.append(device(i));
    ASSERT_TRUE(SharedDevicesSnapshot::write(writer, six, Date(1000)));
    EXPECT_EQ(devicesEntry()->devices, six);
    // A file that does not decode reads as no devices.
    QFile broken(container.fileURL(QLatin1String(SharedDevicesSnapshot::fileName)));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("[1,2");
    // Closing flushes the bytes to disk, which has to happen before the provider opens the same
    // file below.
    broken.close();
    EXPECT_TRUE(devicesEntry()->devices.isEmpty());
}

TEST(WidgetLiveSampler, WithoutAnEarlierReadingSamplesAgainOneSecondLater)
{
    // The sampler gets its reading, its waiting and its time from the three functions below, so
    // the test runs without a real second passing and can count every call.
    std::atomic<int> readings{0};
    std::vector<double> waits;
    // The wait function runs on whichever thread does the priming, so the list is guarded while
    // the two threads are running.
    std::mutex waitsLock;
    // The fake wait does not move this clock. Both threads therefore ask at second 100, and the
    // reading they share also counts as taken at 100.
    std::atomic<double> clock{100.0};
    WidgetLiveSampler sampler(
        [&] {
            // The download rate tells which reading a result came from: 0 for the first, 2048 for
            // the second, 4096 for the third and 6144 for the fourth.
            TelemetrySnapshot s;
            // Rates are measured from the second reading on.
            const int n = readings++;
            s.network = rates(n == 0 ? 0 : 2048.0 * n, 0);
            return s;
        },
        [&](double seconds) {
            std::lock_guard lock(waitsLock);
            waits.push_back(seconds);
        },
        [&] { return clock.load(); });

    // Two first requests at once wait for one priming, and share its reading.
    TelemetrySnapshot a, b;
    // Each thread writes its own snapshot, and both are joined before either is read, so the
    // snapshots need no lock.
    std::thread first([&] { a = sampler.sample(); });
    std::thread second([&] { b = sampler.sample(); });
    first.join();
    second.join();
    // The braces make a list holding the single value 1.0, not a list of a given size. A second
    // priming would add another entry and fail here.
    EXPECT_EQ(waits, std::vector<double>{1.0});
    // One reading to prime and one after the wait, for both threads together. The rate of 0 from
    // the first must not reach a caller, which the two checks below confirm.
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(a.network->downloadBytesPerSecond, 2048);
    EXPECT_EQ(b.network->downloadBytesPerSecond, 2048);

    // Widgets refreshed together get one reading; a second later, a new one.
    const struct {
        // Seconds added to the clock before the request, so the steps build on one another. They
        // stand at 0, 0.5, 0.75 and 1.0 after the shared reading; at exactly 1.0 a new one is
        // taken. From there the count starts again: 0.5 is too soon, 2.0 is not. All steps are
        // exact in binary, so the boundary case does not hang on rounding.
        double advance;
        int readings;
        double download;
    } steps[] = {{0.0, 2, 2048}, {0.5, 2, 2048}, {0.25, 2, 2048}, {0.25, 3, 4096}, {0.5, 3, 4096}, {1.5, 4, 6144}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.readings);
        clock = clock + step.advance;
        EXPECT_EQ(sampler.sample().network->downloadBytesPerSecond, step.download);
        EXPECT_EQ(readings, step.readings);
    }
    // Later readings have an earlier one to measure from, so none of them waits.
    EXPECT_EQ(waits.size(), 1u);
}

// MARK: figures

TEST(SystemSnapshotFigures, LoadFractions)
{
    // The result is held to 0 to 1: an idle of 130 would give -0.3 and becomes 0, an idle of -5
    // would give 1.05 and becomes 1. A NaN and a total of 0 give 0 rather than spreading into the
    // drawing. Network and battery have no load, so they give 0 even with a full snapshot.
    const struct {
        const char* name;
        MetricKind kind;
        TelemetrySnapshot snapshot;
        double fraction;
    } cases[] = {
        {"no processor sample", MetricKind::cpu, TelemetrySnapshot::empty(), 0},
        {"idle 25", MetricKind::cpu, withCpuIdle(25), 0.75},
        {"idle above 100", MetricKind::cpu, withCpuIdle(130), 0},
        {"idle below 0", MetricKind::cpu, withCpuIdle(-5), 1},
        {"idle not a number", MetricKind::cpu, withCpuIdle(std::numeric_limits<double>::quiet_NaN()), 0},
        {"memory in use", MetricKind::memory, withMemory(16 * GiB, 2 * GiB, 4 * GiB, 2 * GiB, 1 * GiB), 0.5},
        {"memory total 0", MetricKind::memory, withMemory(0, 2, 4, 2, 1), 0},
        {"memory in use beyond the total", MetricKind::memory, withMemory(4, 4, 4, 4, 0), 1},
        {"memory sums that would wrap", MetricKind::memory,
         withMemory(8, std::numeric_limits<quint64>::max(), 8, 8, 0), 1},
        {"disk 500 GiB, 120 free", MetricKind::disk, withDisk(500 * GiB, 120 * GiB), 0.76},
        // df: used / (used + available); the superuser's reserve is neither.
        {"disk with a reserve", MetricKind::disk, withDisk(100 * GiB, 25 * GiB, 5 * GiB), 70.0 / 95.0},
        {"disk total 0", MetricKind::disk, withDisk(0, 0), 0},
        {"disk free above total", MetricKind::disk, withDisk(100, 200), 0},
        {"network", MetricKind::network, machine(), 0},
        {"battery", MetricKind::battery, machine(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fractions such as 70 / 95 are not exact in binary, so the check allows a tiny difference
        // instead of asking for equality.
        EXPECT_NEAR(sf::loadFraction(c.kind, c.snapshot), c.fraction, 1e-12);
    }
}

// A disk steady at 37 % draws bars 37 % high, not full ones: the shares are
// drawn against 0 to 100, the network's rates against their own range.
TEST(SystemSnapshotFigures, ShareHistoriesAreDrawnAgainstTheWholeScale)
{
    // Equal values are the telling case: scaled to their own range they would have no spread at
    // all, while against 0 to 100 each bar's height is its percentage.
    QList<HistoryPoint> steady;
    for (int i = 0; i < 12; ++i)
        steady.append(HistoryPoint{Date(1000 + i), 37.0});
    // The drawing area is 100 high, so a value of 37 on the 0 to 100 scale gives a bar of height
    // 37. The count of 12 matches the number of points, so each gets its bar.
    const QList<QRectF> bars = sparkline::bars(sparkline::window(steady, 12), 12, sf::historyDomain(MetricKind::disk),
                                               QSizeF(120, 100));
    // Stops the test if bars are missing, since the loop below would pass on an empty list without
    // checking anything.
    ASSERT_EQ(bars.size(), 12);
    for (const QRectF& bar : bars)
        EXPECT_NEAR(bar.height(), 37.0, 0.5);
    for (const MetricKind kind : {MetricKind::cpu, MetricKind::memory, MetricKind::disk})
        EXPECT_EQ(sf::historyDomain(kind), (ValueRange{0, 100}));
    // Having no fixed domain is what makes the drawing fall back to the range of the values
    // themselves.
    EXPECT_FALSE(sf::historyDomain(MetricKind::network).has_value());
}

TEST(SystemSnapshotFigures, CardTexts)
{
    // The rounding differs by metric: memory's 43.75 % becomes "43.8%", while the disk's 10.1 %
    // (101 used of 1000) goes up to "11%". The bytes of that small disk are far below a tenth of a
    // GiB, so they print as 0.0. The processor's status changes only above 70 %, so exactly 70.0
    // still runs smoothly.
    const struct {
        const char* name;
        MetricKind kind;
        TelemetrySnapshot snapshot;
        QString percent, detail, status;
    } cases[] = {
        {"memory without a sample", MetricKind::memory, TelemetrySnapshot::empty(), "0.0%", "0.0 / 0.0 GiB",
         "0.0 GiB Available"},
        // Available is what is not used (free's "available"), the page cache
        // included, not the free pages alone.
        {"memory", MetricKind::memory, withMemory(32 * GiB, 3 * GiB, 9 * GiB, 2 * GiB, 11 * GiB), "43.8%",
         "14.0 / 32.0 GiB", "18.0 GiB Available"},
        // The disk reads as df's Use%: whole percent, rounded up.
        {"disk 500 GiB, 120 free", MetricKind::disk, withDisk(500 * GiB, 120 * GiB), "76%", "380.0 / 500.0 GiB",
         "120.0 GiB Free"},
        {"disk with a reserve", MetricKind::disk, withDisk(100 * GiB, 25 * GiB, 5 * GiB), "74%", "70.0 / 100.0 GiB",
         "25.0 GiB Free"},
        {"disk just past a whole percent", MetricKind::disk, withDisk(1000, 899), "11%", "0.0 / 0.0 GiB", "0.0 GiB Free"},
        {"disk without a sample", MetricKind::disk, TelemetrySnapshot::empty(), "0%", "0.0 / 0.0 GiB",
         "0.0 GiB Free"},
        {"processor at exactly 70%", MetricKind::cpu, withCpuIdle(30), "70.0%", "10 Cores Active",
         "System Running Smoothly"},
        {"processor at 70.1%", MetricKind::cpu, withCpuIdle(29.9), "70.1%", "10 Cores Active", "High Processing Load"},
        {"network", MetricKind::network, machine(), "0.0%", "", "Active"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sf::valueText(c.kind, c.snapshot), c.percent);
        // The 10 is the processor count. It shows up only in the processor's detail text; the
        // other metrics ignore it.
        EXPECT_EQ(sf::detailText(c.kind, c.snapshot, 10), c.detail);
        EXPECT_EQ(sf::statusText(c.kind, c.snapshot), c.status);
    }

    // The stat rows: no peak without history; the average truncates; the
    // status turns only above 85 %.
    EXPECT_EQ(sf::peakText(), QStringLiteral("\u2014"));
    // The status is taken from the fraction, not from the printed average: 0.859 and 0.85 both
    // print "85%", yet only the first is above the limit and reads "High Load".
    const struct {
        double fraction;
        QString average, status;
    } rows[] = {{0, "0%", "Nominal"}, {0.859, "85%", "High Load"}, {0.85, "85%", "Nominal"}, {1.0, "100%", "High Load"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.fraction);
        EXPECT_EQ(sf::averageText(r.fraction), r.average);
        EXPECT_EQ(sf::loadStatusText(r.fraction), r.status);
    }
}

TEST(SystemSnapshotFigures, MatrixFourthTile)
{
    // The colours are needed to build the tiles, but this test looks only at texts and ring
    // fractions.
    const SystemColors colors = SystemColors::forScheme(ColorScheme::dark);
    TelemetrySnapshot both = machine();
    TelemetrySnapshot networkOnly = machine();
    networkOnly.battery.reset();
    TelemetrySnapshot neither = machine();
    neither.battery.reset();
    neither.network.reset();
    TelemetrySnapshot powered = machine();
    // A level of 0.994 is rounded to 99 %, and external power reads as "Charging" although the
    // state is not the charging one.
    powered.battery = batteryAt(0.994, PowerState::acPowered);
    // Copied from the snapshot after its network was removed. With a network still there, the tile
    // would have something else to fall back on and "No data" could not be expected.
    TelemetrySnapshot notANumber = neither;
    notANumber.battery = batteryAt(std::numeric_limits<double>::quiet_NaN(), PowerState::discharging);

    // The fourth tile picks the battery first, then the network, then a notice that there is no
    // data. For a battery the ring follows the rounded percentage, not the raw level: 0.875 shows
    // as "88%" and fills 0.88, so ring and text agree.
    const struct {
        const char* name;
        TelemetrySnapshot snapshot;
        QString title, value, sub;
        double ring;
    } cases[] = {
        {"battery and network: the battery", both, "Battery", "88%", "Discharging", 0.88},
        {"on AC power", powered, "Battery", "99%", "Charging", 0.99},
        {"network only", networkOnly, "Network Rate", "1.5 KiB/s", "Up: 310 B/s", 0.5},
        {"neither", neither, "Telemetry", "No data", "", 0},
        {"a level that is not a number is no battery", notANumber, "Telemetry", "No data", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<sf::MatrixTile> tiles = sf::matrixTiles(c.snapshot, 8, colors);
        // The checks below index the list, so a wrong count must end the test first.
        ASSERT_EQ(tiles.size(), 4);
        EXPECT_EQ(tiles[3].title, c.title);
        EXPECT_EQ(tiles[3].value, c.value);
        EXPECT_EQ(tiles[3].subText, c.sub);
        EXPECT_NEAR(tiles[3].ringFraction, c.ring, 1e-12);
    }

    // The empty snapshot: zero loads, the processor count all the same.
    const QList<sf::MatrixTile> empty = sf::matrixTiles(TelemetrySnapshot::empty(), 8, colors);
    // The tiles come in a fixed order: processor, memory, disk, then the battery or network tile.
    // These checks rely on those positions.
    EXPECT_EQ(empty[0].value, QStringLiteral("0.0%"));
    EXPECT_EQ(empty[0].subText, QStringLiteral("8 Cores"));
    EXPECT_EQ(empty[1].subText, QStringLiteral("0.0 / 0.0 GiB"));
    EXPECT_EQ(empty[2].subText, QStringLiteral("0.0 GiB Free"));
}

// The matrix's tiles and the one-metric cards show one figure per metric.
TEST(SystemSnapshotFigures, MatrixAgreesWithTheCards)
{
    const SystemColors colors = SystemColors::forScheme(ColorScheme::dark);
    TelemetrySnapshot reserved = machine();
    // Only here does used / total (70 %) differ from used / (used + available) (74 %), so this
    // snapshot catches a tile and a card that treat the reserve differently.
    reserved.disk = withDisk(100 * GiB, 25 * GiB, 5 * GiB).disk;
    TelemetrySnapshot fullyBusy = machine();
    fullyBusy.cpu->idle = 0;
    TelemetrySnapshot idleOutOfRange = machine();
    // Beyond the valid range, so the tile and the card must both limit the load to 0 in the same
    // way.
    idleOutOfRange.cpu->idle = 120;
    for (const TelemetrySnapshot& s : {machine(), reserved, fullyBusy, idleOutOfRange, TelemetrySnapshot::empty()}) {
        const QList<sf::MatrixTile> tiles = sf::matrixTiles(s, 8, colors);
        // The order must match the first three tiles. The fourth is left out because it changes
        // its subject with the snapshot.
        const MetricKind kinds[] = {MetricKind::cpu, MetricKind::memory, MetricKind::disk};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(tiles[i].value, sf::valueText(kinds[i], s));
            EXPECT_DOUBLE_EQ(tiles[i].ringFraction, sf::loadFraction(kinds[i], s));
        }
    }
    // Agreement alone would also hold if both sides were wrong in the same way, so two figures are
    // checked against fixed texts as well.
    EXPECT_EQ(sf::matrixTiles(reserved, 8, colors)[2].value, QStringLiteral("74%"));
    EXPECT_EQ(sf::matrixTiles(fullyBusy, 8, colors)[0].value, QStringLiteral("100.0%"));
}

TEST(MultiDeviceBatteryWidget, SmallSizeDevicesAndColours)
{
    // Lets each case vary just the two things the small size draws on: the device list and the
    // computer's own battery.
    const auto entry = [](QList<SharedDeviceBattery> devices, std::optional<BatterySample> battery) {
        TelemetrySnapshot s;
        s.battery = battery;
        return MultiDeviceBatteryEntry(Date(0), s, std::move(devices));
    };
    const QList<SharedDeviceBattery> two{device(0), device(1)};
    // A list that has devices is used as it is; the computer's own battery, though present here,
    // is not added.
    EXPECT_EQ(MultiDeviceBatteryWidgetProvider::smallDevices(entry(two, batteryAt(0.5, PowerState::charging))), two);

    // With no devices listed, the snapshot's battery stands in as one local device. A level of
    // 0.125 is 12.5 %, which rounds up to 13, and external power counts as charging.
    const QList<SharedDeviceBattery> host =
        MultiDeviceBatteryWidgetProvider::smallDevices(entry({}, batteryAt(0.125, PowerState::acPowered)));
    ASSERT_EQ(host.size(), 1);
    EXPECT_EQ(host[0].id, QStringLiteral("host"));
    EXPECT_EQ(host[0].name, QStringLiteral("This Device"));
    EXPECT_EQ(host[0].percentage, 13);
    EXPECT_TRUE(host[0].isCharging);
    EXPECT_TRUE(host[0].isLocal);

    EXPECT_TRUE(MultiDeviceBatteryWidgetProvider::smallDevices(entry({}, std::nullopt)).isEmpty());
    // Neither value can be turned into a percentage, so such a battery counts as none and the list
    // stays empty.
    for (double level : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_TRUE(MultiDeviceBatteryWidgetProvider::smallDevices(entry({}, batteryAt(level, PowerState::discharging)))
                        .isEmpty());

    using T = DeviceBatterySlot::LevelTone;
    // The values sit on both sides of each limit: up to 20 is critical, 21 to 40 low, 41 and above
    // normal. Charging goes before the level, so 5 % while charging is not critical.
    const struct {
        qint64 percentage;
        bool charging;
        T tone;
    } tones[] = {{20, false, T::critical}, {21, false, T::low}, {40, false, T::low}, {41, false, T::normal},
                 {5, true, T::charging}};
    for (const auto& t : tones) {
        SCOPED_TRACE(t.percentage);
        EXPECT_EQ(smallCellLevelTone(t.percentage, t.charging), t.tone);
    }
}

// MARK: views

TEST(SystemWidgetViews, TextsOfEachPresentation)
{
    // A fixed date and an empty default history let each call name only what its case depends on.
    const auto snapshotEntry = [](MetricKind kind, TelemetrySnapshot s, QList<HistoryPoint> history = {}) {
        return SystemSnapshotEntry(Date(0), kind, std::move(s), std::move(history));
    };
    // Medium card without history: the stat rows, the peak unknown.
    const QStringList medium =
        textsOf(&paintSystemSnapshotWidget, WidgetFamily::systemMedium, snapshotEntry(MetricKind::disk, machine()));
    for (const char* text : {"STORAGE", "76%", "380.0 / 500.0 GiB", "ACTIVITY TIMELINE", "Live System", "Peak",
                             "\u2014", "Average", "Status", "Nominal", "120.0 GiB Free"})
        EXPECT_TRUE(medium.contains(QString::fromUtf8(text))) << text;
    // With history the sparkline takes the rows' place.
    const QStringList trend = textsOf(&paintSystemSnapshotWidget, WidgetFamily::systemMedium,
                                      snapshotEntry(MetricKind::disk, machine(), series(8, 60)));
    // Its absence is meaningful because the same card without history, checked above, does contain
    // this text.
    EXPECT_FALSE(trend.contains(QStringLiteral("Peak")));

    // The large size shows the matrix whatever the metric.
    for (MetricKind kind : {MetricKind::cpu, MetricKind::memory, MetricKind::disk}) {
        const QStringList large =
            textsOf(&paintSystemSnapshotWidget, WidgetFamily::systemLarge, snapshotEntry(kind, machine()));
        EXPECT_TRUE(large.contains(QStringLiteral("QUORVEL SYSTEM MATRIX")));
        EXPECT_TRUE(large.contains(QStringLiteral("CPU Load")));
        // This comes from the battery tile, the rounded 0.875, and so appears whichever metric the
        // entry was made for.
        EXPECT_TRUE(large.contains(QStringLiteral("88%")));
    }

    // Network: the rates row only with a network sample.
    TelemetrySnapshot noNetwork = machine();
    noNetwork.network.reset();
    const QStringList withRates = textsOf(&paintNetworkActivityWidget, WidgetFamily::systemMedium,
                                          NetworkActivityEntry(Date(0), machine(), series(14, 4000)));
    // Compares the whole list, so the order (title, download, upload) counts and any further text
    // would fail.
    EXPECT_EQ(withRates, (QStringList{"Network", "1.5 KiB/s", "310 B/s"}));
    const QStringList without = textsOf(&paintNetworkActivityWidget, WidgetFamily::systemMedium,
                                        NetworkActivityEntry(Date(0), noNetwork, {}));
    EXPECT_EQ(without, QStringList{"Network"});

    // The device widget's small size: the first four of six, or the header alone.
    QList<SharedDeviceBattery> six;
    for (int i = 0; i < 6; ++i)
        six.append(device(i));
    // Made without a file source, which is enough here as only the small size is painted and its
    // devices come from the entry.
    const WidgetContentPainter devices = multiDeviceBatteryWidgetPainter(nullptr);
    const QStringList small =
        textsOf(devices, WidgetFamily::systemSmall, MultiDeviceBatteryEntry(Date(0), machine(), six));
    // Numbering starts at 0, so "Device 3" is the fourth and last one shown, and "Device 4" the
    // first one left out.
    EXPECT_TRUE(small.contains(QStringLiteral("Device 3")));
    EXPECT_FALSE(small.contains(QStringLiteral("Device 4")));
    // With a battery in the snapshot the small size would show this computer in place of the
    // missing devices, and the header would not stand alone.
    TelemetrySnapshot noBattery = machine();
    noBattery.battery.reset();
    EXPECT_EQ(textsOf(devices, WidgetFamily::systemSmall, MultiDeviceBatteryEntry(Date(0), noBattery, {})),
              QStringList{"DEVICES"});
}

TEST(SystemWidgetViews, ContactSheet)
{
    using F = WidgetFamily;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const AppGroupContainer container(folder.path());
    // No devices file: the card's fallback shows an empty grid.
    SharedDevicesFileSource noFile(container);
    // The widget's description comes from the bundle by its kind, and the result is dereferenced
    // at once, so the kind must be one the bundle knows.
    const auto support = [](const char* kind, WidgetContentPainter paint) {
        return WidgetSupport{*QuorvelWidgetsBundle::widget(QString::fromLatin1(kind)), nullptr, std::move(paint)};
    };
    const WidgetSupport system = support(QuorvelWidgetsBundle::systemSnapshotKind, &paintSystemSnapshotWidget);
    const WidgetSupport network = support(QuorvelWidgetsBundle::networkActivityKind, &paintNetworkActivityWidget);
    // The painter is given the address of the file source, which therefore has to stay alive until
    // the last image is rendered; being a local declared earlier, it does.
    const WidgetSupport devices =
        support(QuorvelWidgetsBundle::multiDeviceBatteryKind, multiDeviceBatteryWidgetPainter(&noFile));

    // Leads the matrix to its fourth-tile notice that there is no data, a layout the full machine
    // does not show.
    TelemetrySnapshot neither = machine();
    neither.battery.reset();
    neither.network.reset();
    QList<SharedDeviceBattery> six;
    for (int i = 0; i < 6; ++i)
        six.append(device(i));

    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        // As a named local it lives until the end of the pass, so every image of the pass is
        // rendered within its lifetime. A temporary would be gone before the first one.
        const InterfaceLanguage language(code);
        // The captions do not name the language, so each set appears once per language under the
        // same captions, in the order of the language list.
        const auto add = [&](const QString& caption, const WidgetSupport& widget, F family, const WidgetEntry& entry) {
            const QImage image = render(widget, family, entry);
            // Something beyond the background was drawn.
            EXPECT_GT(image.size().width(), 0);
            sheet.add(caption, image);
        };
        add("cpu small, history", system, F::systemSmall, SystemSnapshotEntry(Date(0), MetricKind::cpu, machine(), series(16, 40)));
        add("memory small, no history", system, F::systemSmall, SystemSnapshotEntry(Date(0), MetricKind::memory, machine(), {}));
        // The same content a placeholder entry has: processor, empty snapshot, no history.
        add("placeholder small", system, F::systemSmall,
            SystemSnapshotEntry(Date(0), MetricKind::cpu, TelemetrySnapshot::empty(), {}));
        sheet.newRow();
        add("disk medium, no history", system, F::systemMedium, SystemSnapshotEntry(Date(0), MetricKind::disk, machine(), {}));
        add("cpu medium, history", system, F::systemMedium, SystemSnapshotEntry(Date(0), MetricKind::cpu, machine(), series(24, 40)));
        sheet.newRow();
        // The metric given here makes no difference, since the large size shows the matrix for
        // every kind.
        add("matrix", system, F::systemLarge, SystemSnapshotEntry(Date(0), MetricKind::cpu, machine(), {}));
        add("matrix, no battery or network", system, F::systemLarge, SystemSnapshotEntry(Date(0), MetricKind::cpu, neither, {}));
        sheet.newRow();
        add("network", network, F::systemMedium, NetworkActivityEntry(Date(0), machine(), series(20, 3000)));
        add("network placeholder", network, F::systemMedium, NetworkActivityEntry(Date(0), TelemetrySnapshot::empty(), {}));
        sheet.newRow();
        add("devices small, six", devices, F::systemSmall, MultiDeviceBatteryEntry(Date(0), machine(), six));
        // The list is empty but the machine has a battery, so the small size shows the computer
        // itself at 88 %.
        add("devices small, this computer", devices, F::systemSmall, MultiDeviceBatteryEntry(Date(0), machine(), {}));
        add("devices medium, placeholder", devices, F::systemMedium,
            MultiDeviceBatteryEntry(Date(0), TelemetrySnapshot::empty(), MultiDeviceBatteryWidgetProvider::placeholderDevices()));
        sheet.newRow();
        add("devices medium, six", devices, F::systemMedium, MultiDeviceBatteryEntry(Date(0), machine(), six));
        add("devices large, six", devices, F::systemLarge, MultiDeviceBatteryEntry(Date(0), machine(), six));
        // No devices in the entry and none in the folder either, so this shows the large card with
        // nothing to list.
        add("devices large, none", devices, F::systemLarge, MultiDeviceBatteryEntry(Date(0), machine(), {}));
        sheet.newRow();
    }
    // Saving returns the path it wrote to, so checking that the file exists shows that the sheet
    // reached the disk.
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("screenshots-system-widgets.png"))));
}
