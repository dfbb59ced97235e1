/*
 * Checks the text shown in the menu bar against a fixed telemetry snapshot. Each title case takes
 * a new snapshot, applies its own change and compares the whole text, spaces included. The title
 * joins the parts of the chosen metrics with two spaces, and no title comes back when no part is
 * left. The second test does the same for the short value of a single metric.
 */
#include "Quorvel/Shell/MenuBarTitleBuilder.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvel {
namespace {

constexpr double gib = 1073741824.0;

TelemetrySnapshot titleSnapshot()
{
    TelemetrySnapshot s;
    // The usage is what idle leaves over: 100 - 57.6 = 42.4, printed as 42%.
    s.cpu = CPUSample{30, 12.4, 57.6, 0, {}};
    MemorySample memory;
    // Used memory is active, wired and compressed together: 6 + 3 + 1.1 = 10.1 of 16 GiB, or 63.1
    // %, printed as 63%.
    memory.total = static_cast<quint64>(16 * gib);
    memory.active = static_cast<quint64>(6 * gib);
    memory.wired = static_cast<quint64>(3 * gib);
    memory.compressed = static_cast<quint64>(1.1 * gib);
    s.memory = memory;
    NetworkSample network;
    // 1536 / 1024 gives 1.5 KiB/s, and the upload of 3145728 / 1048576 gives 3.0 MiB/s.
    network.downloadBytesPerSecond = 1536;
    network.uploadBytesPerSecond = 3145728;
    s.network = network;
    BatterySample battery;
    battery.level = 0.867;
    battery.wattage = 12.34;
    s.battery = battery;
    ThermalSample thermal;
    thermal.cpuTemperature = 55.2;
    s.thermal = thermal;
    return s;
}

using Kinds = QSet<MetricKind>;
constexpr MetricKind cpu = MetricKind::cpu;
constexpr MetricKind memory = MetricKind::memory;
constexpr MetricKind network = MetricKind::network;
constexpr MetricKind battery = MetricKind::battery;
constexpr MetricKind disk = MetricKind::disk;

struct TitleCase {
    const char* name;
    Kinds metrics;
    bool bars;
    bool thermalAndPower;
    // Changes the snapshot of its own case; the readings are built anew for the next one.
    std::function<void(TelemetrySnapshot&)> adjust;
    // Holds no value where nothing is to be shown, which is not the same as an empty text.
    std::optional<QString> expected;
};

TEST(MenuBarTitleBuilder, BuildsTheTitleOfEachCase)
{
    const auto noChange = [](TelemetrySnapshot&) {};
    // The bar has eight glyphs, picked by rounding the share times seven: 7.1 % gives 0.497 and
    // the lowest one, 7.2 % gives 0.504 and the second, 42.4 % gives 2.97 and the fourth. Used
    // memory of 20.1 GiB out of 16 is held at 100%, and a total of 0 or an idle value that is not
    // a number reads 0%. A battery level that is not a number drops its whole part instead.
    const std::vector<TitleCase> cases{
        {"worked example, every option", {cpu, memory, network, battery}, true, true, noChange,
         QStringLiteral("CPU  42% ▄ 55°C  RAM  63% ▅  ↓  1.5 KiB/s ↑  3.0 MiB/s   87% 12.3W")},
        {"set order plays no part", {battery, cpu}, false, false, noChange, QStringLiteral("CPU  42%   87%")},
        {"no metric", {}, true, true, noChange, std::nullopt},
        {"disk alone is never shown", {disk}, true, true, noChange, std::nullopt},
        {"empty snapshot", {cpu, memory, network, battery}, true, true,
         [](TelemetrySnapshot& s) { s = TelemetrySnapshot::empty(); }, std::nullopt},
        {"idle 100 %", {cpu}, true, false, [](TelemetrySnapshot& s) { s.cpu->idle = 100; },
         QStringLiteral("CPU   0% ▁")},
        {"idle 0 %", {cpu}, true, false, [](TelemetrySnapshot& s) { s.cpu->idle = 0; },
         QStringLiteral("CPU 100% █")},
        {"usage 7.1 % takes the lowest glyph", {cpu}, true, false, [](TelemetrySnapshot& s) { s.cpu->idle = 92.9; },
         QStringLiteral("CPU   7% ▁")},
        {"usage 7.2 % takes the second glyph", {cpu}, true, false, [](TelemetrySnapshot& s) { s.cpu->idle = 92.8; },
         QStringLiteral("CPU   7% ▂")},
        {"idle not a number", {cpu}, true, false,
         [](TelemetrySnapshot& s) { s.cpu->idle = std::numeric_limits<double>::quiet_NaN(); },
         QStringLiteral("CPU   0% ▁")},
        {"no thermal sample", {cpu}, false, true, [](TelemetrySnapshot& s) { s.thermal.reset(); },
         QStringLiteral("CPU  42%")},
        {"no processor temperature", {cpu}, false, true, [](TelemetrySnapshot& s) { s.thermal->cpuTemperature.reset(); },
         QStringLiteral("CPU  42%")},
        {"no power reading", {battery}, false, true, [](TelemetrySnapshot& s) { s.battery->wattage.reset(); },
         QStringLiteral(" 87%")},
        {"negative power prints its size", {battery}, false, true,
         [](TelemetrySnapshot& s) { s.battery->wattage = -8.06; }, QStringLiteral(" 87%  8.1W")},
        {"level above 1", {battery}, false, false, [](TelemetrySnapshot& s) { s.battery->level = 1.004; },
         QStringLiteral("100%")},
        {"level not finite is left out", {cpu, battery}, false, false,
         [](TelemetrySnapshot& s) { s.battery->level = std::numeric_limits<double>::quiet_NaN(); },
         QStringLiteral("CPU  42%")},
        {"used memory beyond the total", {memory}, true, false,
         [](TelemetrySnapshot& s) { s.memory->active = s.memory->total; }, QStringLiteral("RAM 100% █")},
        {"memory total 0", {memory}, true, false, [](TelemetrySnapshot& s) { s.memory->total = 0; },
         QStringLiteral("RAM   0% ▁")},
        {"exactly 1024 KiB/s", {network}, false, false,
         [](TelemetrySnapshot& s) {
             // 1048576 bytes are exactly 1024 KiB, which is already printed as 1.0 MiB/s.
             s.network->downloadBytesPerSecond = 1048576;
             // 1023 KiB stay in the smaller unit. The number takes six characters, one more than
             // the padding allows for, and so runs up to the arrow.
             s.network->uploadBytesPerSecond = 1047552;
         },
         QStringLiteral("↓  1.0 MiB/s ↑1023.0 KiB/s")},
        {"negative and NaN rates", {network}, false, false,
         [](TelemetrySnapshot& s) {
             // A rate below zero and one that is not a number both print as 0.0 KiB/s, so the
             // network part stays in place.
             s.network->downloadBytesPerSecond = -5;
             s.network->uploadBytesPerSecond = std::numeric_limits<double>::quiet_NaN();
         },
         QStringLiteral("↓  0.0 KiB/s ↑  0.0 KiB/s")},
        {"gigabytes", {network}, false, false,
         [](TelemetrySnapshot& s) { s.network->downloadBytesPerSecond = 2.5 * gib; },
         QStringLiteral("↓  2.5 GiB/s ↑  3.0 MiB/s")},
        {"absent sample leaves no double separator", {cpu, battery}, false, false,
         [](TelemetrySnapshot& s) { s.cpu.reset(); }, QStringLiteral(" 87%")},
    };
    for (const TitleCase& c : cases) {
        TelemetrySnapshot snapshot = titleSnapshot();
        c.adjust(snapshot);
        EXPECT_EQ(makeMenuBarTitle(snapshot, c.metrics, c.bars, c.thermalAndPower), c.expected) << c.name;
    }
}

TEST(MenuBarTitleBuilder, IconValueIsShortForEveryShownMetric)
{
    TelemetrySnapshot snapshot = titleSnapshot();
    EXPECT_EQ(makeMenuBarIconValue(snapshot, cpu), QStringLiteral("42"));
    EXPECT_EQ(makeMenuBarIconValue(snapshot, memory), QStringLiteral("63"));
    EXPECT_EQ(makeMenuBarIconValue(snapshot, battery), QStringLiteral("87"));
    // The icon shows one rate, the download; the upload of 3 MiB/s plays no part.
    EXPECT_EQ(makeMenuBarIconValue(snapshot, network), QStringLiteral("1.5K"));
    EXPECT_EQ(makeMenuBarIconValue(snapshot, disk), std::nullopt);
    // One decimal is kept for 1.5M, but 15M is whole. 1023488 bytes are 999.5 KiB, which would
    // round to 1000K and take five characters, so the value moves up a unit and reads 1.0M. Zero
    // and negative rates both read 0K.
    for (const auto& [rate, text] : {std::pair{0.0, "0K"}, std::pair{870400.0, "850K"}, std::pair{1572864.0, "1.5M"},
                                     std::pair{15728640.0, "15M"}, std::pair{1023488.0, "1.0M"}, std::pair{-1.0, "0K"}}) {
        snapshot.network->downloadBytesPerSecond = rate;
        const std::optional<QString> value = makeMenuBarIconValue(snapshot, network);
        EXPECT_EQ(value, QString::fromLatin1(text)) << rate;
        EXPECT_LE(value->size(), 4) << rate;
    }
    EXPECT_EQ(makeMenuBarIconValue(TelemetrySnapshot::empty(), cpu), std::nullopt);
}

} // namespace
} // namespace quorvel
