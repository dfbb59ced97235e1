// The overview's processor, memory, storage and battery cards: their glows,
// gauges and rows, honest states for what the machine does not report, and a
// contact sheet of the four cards for three machines in both schemes.
#include "tests/Dashboard/DashboardFixture.h"
#include "tests/Dashboard/DashboardFixtures.h"

#include "Quorvel/Dashboard/OverviewCardFigures.h"
#include "Quorvel/Dashboard/OverviewGaugeCard.h"
#include "Quorvel/Dashboard/OverviewNetworkCard.h"
#include "Quorvel/Dashboard/OverviewTopAppsCard.h"

#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"

#include "QuorvelWidgets/Views/ColorThemeColors.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/Sparkline.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include "QuorvelKit/Foundation/Format.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QGridLayout>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Unsigned 64-bit, since 16 of them (17'179'869'184) would not fit in 32 bits.
constexpr quint64 overviewGib = 1024ull * 1024 * 1024;

QStringList labelsOf(const OverviewCardFigures& f)
{
    QStringList labels;
    for (const OverviewDetailRow& r : f.rows)
        labels.append(r.label);
    return labels;
}

// The core count is fixed and feeds the card's subtitle. The brand is passed in, since a missing
// or blank one changes the text under the gauge.
SystemInfo eightCores(std::optional<QString> brand)
{
    SystemInfo info;
    info.logicalCores = 8;
    info.cpuBrand = std::move(brand);
    return info;
}

} // namespace

// The load is 100 less idle, held between 0 and 100: idle 120 gives 0% and idle -5 gives 100%.
// User and system stay at 30 and 10 in each case, so the figure must come from idle and not from
// their sum.
TEST(OverviewCards, ProcessorGlowWarmsWithLoadAndShowsRowsOnlyWithASample)
{
    struct Case { double idle; const char* value; BentoGlowAccent glow; };
    // Crimson lies above 80 (85 has it, 80 is still amber) and amber above 40. The glow goes by
    // the unrounded load: idle 59.5 is a load of 40.5, shown as 40% yet amber, while idle 60 is
    // exactly 40 and blue. A NaN load shows a dash and keeps the calm blue.
    const Case cases[] = {
        {15, "85%", BentoGlowAccent::crimson}, {20, "80%", BentoGlowAccent::amber}, {60, "40%", BentoGlowAccent::blue},
        {59.5, "40%", BentoGlowAccent::amber}, {120, "0%", BentoGlowAccent::blue}, {-5, "100%", BentoGlowAccent::crimson},
        {57.4, "43%", BentoGlowAccent::amber},  // rounded, as the processor card shows it

        {test::nan, "—", BentoGlowAccent::blue},
    };
    for (const Case& c : cases) {
        CPUSample s;
        s.user = 30;
        s.system = 10;
        s.idle = c.idle;
        const OverviewCardFigures f = OverviewCards::processor(s, eightCores(QStringLiteral("AMD Ryzen 7")), {}, ColorScheme::dark);
        EXPECT_EQ(f.gauge.valueFormatted, QString::fromUtf8(c.value)) << c.idle;
        EXPECT_EQ(f.glow, c.glow) << c.idle;
        EXPECT_EQ(labelsOf(f), (QStringList{"User", "Nice", "System", "I/O Wait", "Idle"}));
    }
    const OverviewCardFigures none = OverviewCards::processor(std::nullopt, eightCores(std::nullopt), {}, ColorScheme::dark);
    // With no sample the gauge reads 0%, unlike a NaN reading, which gets the dash above.
    EXPECT_EQ(none.gauge.valueFormatted, QStringLiteral("0%"));
    EXPECT_EQ(none.gauge.subtitle, QStringLiteral("Unknown processor"));
    EXPECT_EQ(none.subtitle, QStringLiteral("8 Cores"));
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(none.glow, BentoGlowAccent::blue);
    EXPECT_FALSE(OverviewCards::processor(std::nullopt, SystemInfo{}, {}, ColorScheme::dark).subtitle);  // core count unknown
}

TEST(OverviewCards, ProcessorNamesLoseWhatDoesNotFitUnderTheGauge)
{
    // Trademark marks, a leading generation, the word CPU, the clock after @, the core count and
    // the name of built-in graphics are cut; the model number stays, "v4" included.
    const std::pair<const char*, const char*> cases[] = {
        {"AMD Ryzen 7 5800U with Radeon Graphics", "AMD Ryzen 7 5800U"},
        {"11th Gen Intel(R) Core(TM) i7-1165G7 @ 2.80GHz", "Intel Core i7-1165G7"},
        {"AMD Ryzen Threadripper 3970X 32-Core Processor", "AMD Ryzen Threadripper 3970X"},
        {"Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz", "Intel Xeon E5-2680 v4"},
        {"   ", ""},
    };
    for (const auto& [brand, expected] : cases)
        EXPECT_EQ(OverviewCards::shortProcessorName(QString::fromUtf8(brand)), QString::fromUtf8(expected)) << brand;
    // A brand made up of marks and blanks is cut to nothing, and the card then falls back to the
    // text for a missing brand instead of an empty line.
    EXPECT_EQ(OverviewCards::processor(std::nullopt, eightCores(QStringLiteral(" (R) ")), {}, ColorScheme::dark).gauge.subtitle,
              QStringLiteral("Unknown processor"));
}

TEST(OverviewCards, MemoryGlowFollowsThePressureAndAReadingWithoutASizeIsUnavailable)
{
    MemorySample m;
    m.total = 16 * overviewGib;
    m.active = overviewGib;
    m.wired = overviewGib;
    m.compressed = 0;
    m.app = overviewGib;
    m.pressure = MemoryPressure::critical;
    OverviewCardFigures f = OverviewCards::memory(m, {}, ColorScheme::light);
    EXPECT_EQ(f.glow, BentoGlowAccent::crimson);  // the pressure, not the small share
    // Active and wired make 2 of 16 GiB, and 12.5% prints as 12%. The app figure has its own row
    // and is not added on top.
    EXPECT_EQ(f.gauge.valueFormatted, QStringLiteral("12%"));
    EXPECT_EQ(f.gauge.subtitle, QStringLiteral("Critical"));
    EXPECT_EQ(f.subtitle, Format::bytes(2 * overviewGib) + QStringLiteral(" / ") + Format::bytes(16 * overviewGib));
    // Linux's names; nothing compressed (no zram or zswap here): no such row.
    EXPECT_EQ(labelsOf(f), (QStringList{"App", "Kernel"}));
    m.compressed = overviewGib / 2;
    f = OverviewCards::memory(m, {}, ColorScheme::light);
    EXPECT_EQ(labelsOf(f), (QStringList{"App", "Kernel", "Compressed"}));

    // Without a total no share can be worked out: a dash takes the place of the percentage and the
    // subtitle goes. The three rows stay, as a sample did arrive, but each shows a dash.
    m.total = 0;
    f = OverviewCards::memory(m, {}, ColorScheme::light);
    EXPECT_EQ(f.gauge.valueFormatted, QStringLiteral("—"));
    EXPECT_FALSE(f.subtitle);
    ASSERT_EQ(f.rows.size(), 3);
    for (const OverviewDetailRow& row : f.rows)
        EXPECT_EQ(row.value, QStringLiteral("—")) << row.label.toStdString();  // never an invented "0 bytes"

    // No sample at all is a different case from a sample without a size: the gauge reads 0% with
    // "Normal" and the rows are gone.
    f = OverviewCards::memory(std::nullopt, {}, ColorScheme::light);
    EXPECT_EQ(f.gauge.valueFormatted, QStringLiteral("0%"));
    EXPECT_EQ(f.gauge.subtitle, QStringLiteral("Normal"));
    EXPECT_FALSE(f.subtitle);
    EXPECT_TRUE(f.rows.isEmpty());
    EXPECT_EQ(f.glow, BentoGlowAccent::blue);
}

TEST(OverviewCards, StorageShowsTheVolumesOwnLabelAndFileSystem)
{
    struct Case { quint64 total; quint64 free; const char* value; BentoGlowAccent glow; quint64 reserved = 0; };
    // The value is df's Use%: used of used and available, rounded up.
    const Case cases[] = {
        {100, 20, "80%", BentoGlowAccent::amber}, {100, 5, "95%", BentoGlowAccent::crimson}, {100, 25, "75%", BentoGlowAccent::blue},
        {100, 10, "90%", BentoGlowAccent::amber}, {100, 150, "0%", BentoGlowAccent::blue},
        {1000, 538, "47%", BentoGlowAccent::blue},     // 46.2 %
        {100, 30, "69%", BentoGlowAccent::blue, 5},     // 65 of 95: the reserve is neither used nor free
    };
    // Sizes count in GiB. 1000 with 538 free leaves 462 used, 46.2%, rounded up to 47%. 100 less
    // 30 free and 5 reserved is 65 used, and 65 of 95 is 68.4%, so 69%. Free above the total, as
    // in 150 of 100, gives 0% and not a wrapped unsigned difference. Amber covers 80 and 90,
    // crimson has 95, and 75 is still blue.
    for (const Case& c : cases) {
        DiskSample d;
        d.total = c.total * overviewGib;
        d.free = c.free * overviewGib;
        d.reserved = c.reserved * overviewGib;
        d.volumeName = QStringLiteral("Home");
        // The reported type carries a prefix before the file system's name; the card must show
        // what follows the dash, while a bare name such as ext4 passes through unchanged.
        d.filesystemType = QStringLiteral("Internal - btrfs");
        const OverviewCardFigures f = OverviewCards::storage(d, ColorScheme::dark);
        EXPECT_EQ(f.gauge.valueFormatted, QString::fromUtf8(c.value)) << c.free;
        EXPECT_EQ(f.glow, c.glow) << c.free;
        EXPECT_EQ(f.subtitle, QStringLiteral("Home"));
        EXPECT_EQ(f.gauge.subtitle, QStringLiteral("btrfs"));
        EXPECT_EQ(labelsOf(f), (QStringList{"Free", "Used", "Total"}));
    }
    EXPECT_EQ(OverviewCards::fileSystemName(QStringLiteral("ext4")), QStringLiteral("ext4"));
    EXPECT_EQ(OverviewCards::fileSystemName(QString()), QString());

    // No reading, or a volume without a size: no made-up volume, nothing full.
    DiskSample sizeless;
    sizeless.volumeName = QStringLiteral("/");
    // The two must give the same card: an absent sample, and one that has only a name. Even the
    // name is not enough to show any rows.
    for (const std::optional<DiskSample>& d : {std::optional<DiskSample>(), std::optional<DiskSample>(sizeless)}) {
        const OverviewCardFigures f = OverviewCards::storage(d, ColorScheme::dark);
        EXPECT_EQ(f.gauge.valueFormatted, QStringLiteral("—"));
        EXPECT_DOUBLE_EQ(f.gauge.value, 0);
        EXPECT_TRUE(f.rows.isEmpty());
        EXPECT_FALSE(f.gauge.subtitle);
        EXPECT_EQ(f.glow, BentoGlowAccent::blue);
    }
}

TEST(OverviewCards, BatterySaysWhenThereIsNoneAndShowsOnlyReportedFigures)
{
    const OverviewCardFigures none = OverviewCards::battery(std::nullopt, std::nullopt, std::nullopt, {}, ColorScheme::dark);
    EXPECT_EQ(none.subtitle, QStringLiteral("No battery"));
    EXPECT_EQ(none.gauge.valueFormatted, QStringLiteral("—"));
    EXPECT_TRUE(none.rows.isEmpty());  // no health, cycles or temperature made up

    struct Case { PowerState state; double level; BentoGlowAccent glow; const char* subtitle; };
    // While discharging, 0.19 is crimson and 0.2 already emerald. Charging and outside power go by
    // the state: charging at 0.05 is amber, not crimson, and outside power is cyan. An unknown
    // state at 0.5 is shown like running on battery.
    const Case cases[] = {
        {PowerState::discharging, 0.19, BentoGlowAccent::crimson, "On Battery"},
        {PowerState::discharging, 0.2, BentoGlowAccent::emerald, "On Battery"},
        {PowerState::charging, 0.05, BentoGlowAccent::amber, "Charging"},
        {PowerState::acPowered, 0.8, BentoGlowAccent::cyan, "AC Bypass"},
        {PowerState::unknown, 0.5, BentoGlowAccent::emerald, "On Battery"},
    };
    for (const Case& c : cases) {
        BatterySample b;
        b.level = c.level;
        b.state = c.state;
        b.isPresent = true;
        const OverviewCardFigures f = OverviewCards::battery(b, std::nullopt, std::nullopt, {}, ColorScheme::dark);
        EXPECT_EQ(f.glow, c.glow) << c.level;
        EXPECT_EQ(f.subtitle, QString::fromUtf8(c.subtitle)) << c.level;
        EXPECT_EQ(f.gauge.isCharging, c.state == PowerState::charging);
        EXPECT_TRUE(f.rows.isEmpty()) << c.level;  // nothing reported, nothing shown
    }

    // Power from voltage and current when the sample gives no rate; the
    // temperature of the thermal sensors when the battery reports none.
    BatterySample b;
    b.level = 0.5;
    b.state = PowerState::discharging;
    b.isPresent = true;
    // Health is 4500 of 5000, so 90%. Voltage and current give 11.4 times 1.5 = 17.1 W; the
    // current is negative, and the row drops the sign.
    BatteryDiagnostics d = BatteryDiagnostics::fromHardware(5000, 4500, 300, std::nullopt, 11.4, -1.5, std::nullopt, std::nullopt,
                                                            std::nullopt, std::nullopt);
    ThermalSample thermal;
    // The diagnostics carry no temperature, so the row takes this one; 34.6 rounds to 35°C.
    thermal.batteryTemperature = 34.6;
    OverviewCardFigures f = OverviewCards::battery(b, d, thermal, {}, ColorScheme::dark);
    // The 300 cycles are known here too but have no row beside these three; they show once power
    // and temperature are gone.
    EXPECT_EQ(labelsOf(f), (QStringList{"Health", "Power", "Temp"}));
    EXPECT_EQ(f.rows[0].value, QStringLiteral("90%"));
    EXPECT_EQ(f.rows[1].value, QStringLiteral("17.1 W"));
    EXPECT_EQ(f.rows[2].value, QStringLiteral("35°C"));
    // Without a voltage there is no power to work out, and the next call passes no thermal sample,
    // so both rows go and the cycles get a place.
    d.voltage.reset();
    f = OverviewCards::battery(b, d, std::nullopt, {}, ColorScheme::dark);
    EXPECT_EQ(labelsOf(f), (QStringList{"Health", "Cycles"}));
    EXPECT_EQ(f.rows[1].value, QStringLiteral("300"));
    // The reported health takes the place of the 4500 of 5000 worked out before; as it is NaN the
    // row is dropped, with no falling back to 90%.
    d.reportedHealth = test::nan;  // a health reading that is not a number
    f = OverviewCards::battery(b, d, std::nullopt, {}, ColorScheme::dark);
    EXPECT_EQ(labelsOf(f), (QStringList{"Cycles"}));
}

TEST(OverviewCards, ThermalsGlowWithTheStateAndShowOnlyMeasuredRows)
{
    struct Case { std::optional<ThermalState> state; std::optional<double> load; BentoGlowAccent glow; };
    // The glow takes the more alarming of state and load. Serious at a load of 10 and nominal at
    // 80 are both amber, nominal at 75 stays cyan, and critical is crimson even at 0. With the
    // state missing the load alone decides, and with the load missing the state does.
    const Case cases[] = {
        {ThermalState::serious, 10, BentoGlowAccent::amber},   {ThermalState::nominal, 80, BentoGlowAccent::amber},
        {ThermalState::nominal, 75, BentoGlowAccent::cyan},    {ThermalState::critical, 0, BentoGlowAccent::crimson},
        {ThermalState::fair, std::nullopt, BentoGlowAccent::cyan}, {std::nullopt, 90, BentoGlowAccent::amber},
    };
    for (const Case& c : cases) {
        std::optional<ThermalSample> thermal;
        if (c.state) {
            thermal = ThermalSample{};
            thermal->thermalState = *c.state;
        }
        const std::optional<GPUSample> gpu = c.load ? std::optional<GPUSample>(GPUSample(*c.load)) : std::nullopt;
        const OverviewCardFigures f = OverviewCards::thermals(gpu, thermal, std::nullopt, ColorScheme::dark);
        EXPECT_EQ(f.glow, c.glow) << (c.load ? *c.load : -1);
        EXPECT_TRUE(f.fixedNeonGauge);
        EXPECT_EQ(f.gauge.valueFormatted, c.load ? QString::number(int(*c.load)) + QLatin1Char('%') : QStringLiteral("—"));
    }

    // Nothing measured, or a machine without thermal zones or fans: no state
    // claimed, nothing cool or silent; the header says nothing is reported.
    ThermalSample sensorless;
    sensorless.isStateReported = false;
    FanSample noFans;
    noFans.isFanless = true;
    // A missing sample and a sample that says it has no sensors must end in the same card.
    for (const auto& [thermal, fan] : {std::pair(std::optional<ThermalSample>(), std::optional<FanSample>()),
                                       std::pair(std::optional(sensorless), std::optional(noFans))}) {
        const OverviewCardFigures none = OverviewCards::thermals(std::nullopt, thermal, fan, ColorScheme::dark);
        EXPECT_EQ(none.subtitle, QStringLiteral("Not reported"));
        EXPECT_EQ(none.glow, BentoGlowAccent::cyan);
        ASSERT_EQ(labelsOf(none), (QStringList{"CPU Temp", "Thermal", "Cooling"}));
        for (const OverviewDetailRow& row : none.rows)
            EXPECT_EQ(row.value, QStringLiteral("—")) << row.label.toStdString();
    }

    // A reported state fills the header, and 61.6 rounds to 62°C. The one fan in the list keeps
    // its default values, so it counts as standing still.
    ThermalSample thermal;
    thermal.cpuTemperature = 61.6;
    thermal.thermalState = ThermalState::fair;
    FanSample stopped;
    stopped.fans = {FanInfo{}};
    OverviewCardFigures f = OverviewCards::thermals(GPUSample(12), thermal, stopped, ColorScheme::dark);
    EXPECT_EQ(f.subtitle, QStringLiteral("Warm • Fair"));
    EXPECT_EQ(labelsOf(f), (QStringList{"CPU Temp", "Thermal", "Cooling"}));
    EXPECT_EQ(f.rows[0].value, QStringLiteral("62°C"));
    EXPECT_EQ(f.rows[1].value, QStringLiteral("Fair"));
    EXPECT_EQ(f.rows[2].value, QStringLiteral("Silent")) << "a listed fan that stands still";
    // The header comes from the state, not from the temperature: it still reads "Warm" with the
    // temperature gone. With no fan sample the cooling row shows a dash, where a listed fan at
    // rest read "Silent".
    thermal.cpuTemperature.reset();
    f = OverviewCards::thermals(GPUSample(12), thermal, std::nullopt, ColorScheme::dark);
    EXPECT_EQ(f.subtitle, QStringLiteral("Warm • Fair"));
    EXPECT_EQ(f.rows[0].value, QStringLiteral("—"));
    EXPECT_EQ(f.rows[1].value, QStringLiteral("Fair"));
    EXPECT_EQ(f.rows[2].value, QStringLiteral("—"));
    // A processor sensor without zones: its temperature, and no state claimed.
    ThermalSample hotOnly;
    // The samples above that leave this flag alone have their state shown; cleared, it keeps the
    // state out of both the header and the row.
    hotOnly.isStateReported = false;
    hotOnly.cpuTemperature = 71.0;
    f = OverviewCards::thermals(std::nullopt, hotOnly, std::nullopt, ColorScheme::dark);
    EXPECT_FALSE(f.subtitle);
    EXPECT_EQ(f.rows[0].value, QStringLiteral("71°C"));
    EXPECT_EQ(f.rows[1].value, QStringLiteral("—"));
}

TEST(OverviewGaugeCard, ScreenshotOfTheThermalsCardWithoutSensors)
{
    // This computer as it is: no thermal zones, no fans, no graphics reading.
    ThermalSample sensorless;
    sensorless.isStateReported = false;
    FanSample noFans;
    noFans.isFanless = true;
    // The sheet's file name leads into a screenshots folder, so one is made first; mkpath also
    // succeeds when the folder is already there.
    QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("../screenshots"));
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        // Named, so that it lives until the end of this pass; a nameless temporary would be gone
        // before the first card is built.
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            // A fresh fixture for each picture, declared before the shot so that it is destroyed
            // after it; the card is given this fixture's store and history.
            DashboardFixture f;
            auto* card = new OverviewGaugeCard(OverviewCards::thermals(std::nullopt, sensorless, noFans, scheme), [] {}, *f.store,
                                               f.history);
            ViewShot shot(card, {240, 230}, scheme);
            const QImage img = shot.grab();
            // The file check at the end would pass for blank pictures too; this asks each one for
            // a minimum of drawn content.
            EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 2000);
            sheet.add(QLatin1String(scheme == ColorScheme::dark ? "no sensors, dark" : "no sensors, light"), shot);
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("../screenshots/thermals-card-no-sensors.png"))));
}

TEST(OverviewNetworkCard, StatusLineRatesAndTheThemedSparkline)
{
    NetworkSample n;
    n.downloadBytesPerSecond = 1'250'000;
    n.uploadBytesPerSecond = test::nan;
    n.localIPv4Address = QStringLiteral("192.168.1.20");
    const QList<HistoryPoint> history = {HistoryPoint{Date(1), 10}, HistoryPoint{Date(2), 20}};
    OverviewNetworkFigures f = OverviewNetworkFigures::make(n, QStringLiteral("Home"), std::nullopt, history, ColorTheme::system,
                                                            ColorScheme::dark);
    EXPECT_EQ(f.subtitle, QStringLiteral("Home • 192.168.1.20"));
    EXPECT_EQ(f.downloadText, Format::rate(1'250'000));
    // A rate that is not a number reads as a dash, while no sample at all reads as a rate of 0, as
    // checked further down.
    EXPECT_EQ(f.uploadText, QStringLiteral("—"));
    // The system theme uses the scheme's cyan; a coloured theme such as forest gives the first
    // colour of its gradient.
    EXPECT_EQ(f.accent, SystemColors::forScheme(ColorScheme::dark).cyan);
    EXPECT_EQ(OverviewNetworkFigures::accentOf(ColorTheme::forest, ColorScheme::light),
              gradient(ColorTheme::forest, ColorScheme::light).first());
    // A positive ping wins over the address; a ping of 0 does not.
    EXPECT_EQ(OverviewNetworkFigures::make(n, QStringLiteral("Home"), 23.7, {}, ColorTheme::system, ColorScheme::dark).subtitle,
              QStringLiteral("Home • 23ms Ping"));
    // The ping before this was cut from 23.7 to 23, not rounded. With a ping of 0 the line falls
    // back to the address, and without an address to "Online".
    EXPECT_EQ(OverviewNetworkFigures::make(n, QStringLiteral("Home"), 0, {}, ColorTheme::system, ColorScheme::dark).subtitle,
              QStringLiteral("Home • 192.168.1.20"));
    n.localIPv4Address.reset();
    EXPECT_EQ(OverviewNetworkFigures::make(n, QStringLiteral("Home"), std::nullopt, {}, ColorTheme::system, ColorScheme::dark).subtitle,
              QStringLiteral("Home • Online"));
    // Without a sample nothing shows that the connection works, so the line holds the name alone,
    // with no "Online".
    const OverviewNetworkFigures none =
        OverviewNetworkFigures::make(std::nullopt, QStringLiteral("Wired"), std::nullopt, {}, ColorTheme::system, ColorScheme::dark);
    EXPECT_EQ(none.subtitle, QStringLiteral("Wired"));
    EXPECT_EQ(none.downloadText, Format::rate(0));

    OverviewNetworkCard card(f, [] {});
    ASSERT_NE(card.sparkline(), nullptr);
    const int frames = card.findChildren<QuorvelBentoCard*>().size();
    f.downloadText = Format::rate(99);
    card.setFigures(f);
    EXPECT_EQ(card.findChildren<QuorvelBentoCard*>().size(), frames);  // updated in place
    f.history.clear();
    card.setFigures(f);
    EXPECT_EQ(card.sparkline(), nullptr);  // no history, no sparkline
}

TEST(OverviewGaugeCard, ATickUpdatesTheGaugeAndRowsInPlace)
{
    DashboardFixture f;
    int taps = 0;
    CPUSample s;
    s.user = 20;
    s.system = 5;
    s.idle = 75;
    OverviewGaugeCard card(OverviewCards::processor(s, eightCores(QStringLiteral("Intel Core i5")), {}, ColorScheme::dark),
                           [&taps] { ++taps; }, *f.store, f.history);
    EXPECT_TRUE(card.frame()->isClickable());
    // Idle from 75 to 70 moves the load from 25 to 30, still blue, so the figures change and the
    // glow does not. Idle is the last row.
    s.idle = 70;
    card.setFigures(OverviewCards::processor(s, eightCores(QStringLiteral("Intel Core i5")), {}, ColorScheme::dark));
    EXPECT_EQ(card.frameBuildCount(), 1);
    EXPECT_EQ(card.detailRows()->rows().last().value, QStringLiteral("70%"));
    // A warmer glow, and back: the same frame takes each, as a load going back
    // and forth over a line would otherwise build the card anew each second.
    QPointer<QuorvelBentoCard> frame = card.frame();
    for (const auto& [idle, glow] : {std::pair{10.0, BentoGlowAccent::crimson}, std::pair{70.0, BentoGlowAccent::blue}}) {
        s.idle = idle;
        card.setFigures(OverviewCards::processor(s, eightCores(QStringLiteral("Intel Core i5")), {}, ColorScheme::dark));
        EXPECT_EQ(card.figures().glow, glow);
        // A QPointer turns null when its widget is deleted, so a rebuilt frame fails here even if
        // it got the old one's address.
        ASSERT_EQ(card.frame(), frame.data());
        EXPECT_EQ(card.frame()->glow(), glow);
    }
    EXPECT_EQ(card.frameBuildCount(), 1);
}

TEST(OverviewGaugeCard, AMemoryTickRewritesTheSubtitleInTheSameFrame)
{
    // The memory card's subtitle ("2 GiB / 16 GiB") changes with nearly every
    // reading: the frame, its gauge and rows must stay, or the card would be
    // rebuilt (and its gauge restarted) every second.
    DashboardFixture f;
    MemorySample m;
    m.total = 16 * overviewGib;
    m.active = overviewGib;
    m.wired = overviewGib;
    m.app = overviewGib;
    m.pressure = MemoryPressure::normal;
    OverviewGaugeCard card(OverviewCards::memory(m, {}, ColorScheme::dark), {}, *f.store, f.history);
    QuorvelBentoCard* frame = card.frame();
    QWidget* gauge = card.gauge();
    // Active goes from 1 to 2 GiB; with 1 GiB wired the subtitle goes from 2 to 3 GiB of 16.
    m.active = 2 * overviewGib;
    card.setFigures(OverviewCards::memory(m, {}, ColorScheme::dark));
    EXPECT_EQ(card.frameBuildCount(), 1);
    EXPECT_EQ(card.frame(), frame);
    EXPECT_EQ(card.gauge(), gauge);
    EXPECT_EQ(frame->subtitle(), Format::bytes(3 * overviewGib) + QStringLiteral(" / ") + Format::bytes(16 * overviewGib));

    // A subtitle that goes and comes back rebuilds only the header row.
    m.total = 0;
    card.setFigures(OverviewCards::memory(m, {}, ColorScheme::dark));
    EXPECT_EQ(card.frame(), frame);
    EXPECT_FALSE(frame->subtitle());
    m.total = 16 * overviewGib;
    card.setFigures(OverviewCards::memory(m, {}, ColorScheme::dark));
    EXPECT_EQ(card.frameBuildCount(), 1);
    // Asserted because the next line needs the header. A header put back by appending would land
    // below the content, so its place in the layout is checked as well.
    ASSERT_TRUE(frame->hasHeader());
    EXPECT_EQ(frame->layout()->indexOf(frame->header()), 0);  // still above the content
}

TEST(OverviewGaugeCard, ContactSheetOfTheCardsForThreeMachines)
{
    struct Machine { const char* name; TelemetrySnapshot snapshot; };
    // The names are more than captions: the loop below looks for "laptop" by name.
    const Machine machines[] = {
        {"laptop", laptopSnapshot()},
        {"desktop without battery", desktopSnapshot()},
        {"unavailable figures", unavailableSnapshot()},
    };
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (const Machine& m : machines) {
                DashboardFixture f;
                fillHistory(f.history);
                const TelemetrySnapshot& s = m.snapshot;
                auto* grid = new QWidget;
                auto* layout = new QGridLayout(grid);
                layout->setContentsMargins(12, 12, 12, 12);
                layout->setSpacing(12);
                // Copies, so the laptop can be given sensor readings without changing the
                // snapshot, which is const and used again for each scheme and language.
                std::optional<ThermalSample> thermal = s.thermal;
                std::optional<FanSample> fan = s.fan;
                std::optional<GPUSample> gpu = s.gpu;
                if (QLatin1String(m.name) == QLatin1String("laptop")) {
                    thermal = ThermalSample{};
                    thermal->cpuTemperature = 58.4;
                    thermal->thermalState = ThermalState::fair;
                    fan = FanSample{};
                    fan->fans = {FanInfo{}};
                    fan->fans[0].currentRPM = 2150;
                    // A load of 81 is past the 80 that already warms the glow in the thermals
                    // test, so the sheet also has a busy graphics card to show.
                    gpu = GPUSample(81);
                }
                // The order fixes the places in the grid. The battery card takes the snapshot's
                // own thermal sample, while the thermals card takes the copies filled in above.
                const OverviewCardFigures figures[] = {
                    OverviewCards::processor(s.cpu, eightCores(QStringLiteral("AMD Ryzen 7 5800U")), f.history.points(MetricKind::cpu), scheme),
                    OverviewCards::memory(s.memory, f.history.points(MetricKind::memory), scheme),
                    OverviewCards::storage(s.disk, scheme),
                    OverviewCards::battery(s.battery, s.batteryDiagnostics, s.thermal, f.history.points(MetricKind::battery), scheme),
                    OverviewCards::thermals(gpu, thermal, fan, scheme),
                };
                for (int i = 0; i < 5; ++i) {
                    // Cards 0 to 3 fill the first two rows; card 4 goes to slot 5, which is row 5
                    // / 2 = 2 and column 5 % 2 = 1. Slot 4, row 2 and column 0, is left for the
                    // network card added after the loop.
                    const int slot = i < 4 ? i : 5;  // the network card stands before the graphics card
                    layout->addWidget(new OverviewGaugeCard(figures[i], [] {}, *f.store, f.history), slot / 2, slot % 2);
                }
                layout->addWidget(new OverviewNetworkCard(OverviewNetworkFigures::make(s.network, QStringLiteral("Home Wi-Fi"), std::nullopt,
                                                                                       f.history.points(MetricKind::network),
                                                                                       ColorTheme::system, scheme),
                                                          [] {}),
                                  2, 0);
                // Row 3 is empty and takes the spare height, so the cards are not pulled taller
                // than they need.
                layout->setRowStretch(3, 1);
                layout->setColumnStretch(0, 1);
                layout->setColumnStretch(1, 1);
                // The popover's width, and the height the cards take (the popover scrolls).
                ViewShot shot(grid, {500, std::max(490, grid->heightForWidth(500))}, scheme);
                const QImage img = shot.grab();
                EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 5000);
                sheet.add(QStringLiteral("%1, %2").arg(QLatin1String(m.name), QLatin1String(scheme == ColorScheme::dark ? "dark" : "light")),
                          shot);
            }
            sheet.newRow();
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("overview-cards-contact-sheet.png"))));
}

namespace {

// The id is passed twice, so entries with the same number share their identity, which the divider
// test below relies on. Leaving out appId gives an entry that has no application id to look an
// icon up by.
AggregatedProcessInfo topApp(qint32 id, const char* name, qint64 helpers, double cpu, quint64 memory,
                             std::optional<QString> appId = std::nullopt)
{
    return AggregatedProcessInfo(id, QString::fromUtf8(name), std::nullopt, std::move(appId), std::nullopt, id, {}, helpers, cpu, memory,
                                 false, false, ProcessSafetyLevel::safe, std::nullopt);
}

} // namespace

TEST(OverviewTopApps, ApplicationsBeforeRawProcessesAndAtMostThree)
{
    TelemetrySnapshot s;
    EXPECT_TRUE(overviewTopApps(s).isEmpty());  // nothing: no card
    // Five raw processes, to show the cut to three: ids 100 to 104 with the processor share
    // falling from 50 to 46, so the first three are proc0 to proc2 with ids 100 to 102.
    for (int i = 0; i < 5; ++i)
        s.topProcesses.append(ProcessEnergyInfo(100 + i, QStringLiteral("proc%1").arg(i), 50 - i, 1000, std::nullopt, std::nullopt));
    QList<AggregatedProcessInfo> apps = overviewTopApps(s);
    ASSERT_EQ(apps.size(), 3);
    EXPECT_EQ(apps[0].name, QStringLiteral("proc0"));
    EXPECT_EQ(apps[2].mainPid, 102);
    EXPECT_EQ(apps[0].subProcessCount, 1);  // a raw process never shows a helper badge
    // Once applications are present the raw processes are left out altogether: they do not fill
    // the free third place.
    s.detailedProcesses = {topApp(7, "Firefox", 12, 31.5, 900'000'000), topApp(8, "Terminal", 2, 4, 90'000'000)};
    apps = overviewTopApps(s);
    ASSERT_EQ(apps.size(), 2);  // the applications, though the raw list is longer
    EXPECT_EQ(apps[0].name, QStringLiteral("Firefox"));
    // The processor pills are shares of all processors: the card says so.
    EXPECT_EQ(OverviewTopAppsCard::subtitle(apps.size()), QStringLiteral("2 Active • CPU of all processors"));

    EXPECT_EQ(TopAppsList::dividers(apps), (QList<bool>{true, false}));
    // Entries sharing the last one's id get no divider.
    const QList<AggregatedProcessInfo> same = {topApp(9, "a", 1, 1, 1), topApp(9, "b", 1, 1, 1)};
    EXPECT_EQ(TopAppsList::dividers(same), (QList<bool>{false, false}));
}

TEST(OverviewTopApps, ContactSheetWithAndWithoutIcons)
{
    // Three kinds of entry: an id with an icon, an id for which the lookup finds none, and no id
    // at all.
    const QList<AggregatedProcessInfo> apps = {
        topApp(7, "Firefox Web Browser", 12, 31.5, 1'400'000'000, QStringLiteral("firefox")),
        topApp(8, "Visual Studio Code", 9, 12.2, 880'000'000, QStringLiteral("code")),
        topApp(9, "pipewire", 1, 2.4, 25'000'000),
    };
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            const QColor firefoxColour(0xe6, 0x6a, 0x1c);
            // Returns an empty QIcon for each id but "firefox", so the sheet shows both a picture
            // and what the list draws without one. The plain coloured square needs no icon theme
            // on the machine.
            auto icons = [firefoxColour](const QString& id) {
                if (id != QLatin1String("firefox"))
                    return QIcon();
                QPixmap pix(32, 32);
                pix.fill(firefoxColour);
                return QIcon(pix);
            };
            int taps = 0;
            auto* card = new OverviewTopAppsCard(apps, icons, [&taps] { ++taps; });
            ViewShot shot(card, {480, 150}, scheme);
            const QImage img = shot.grab();
            EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 3000);
            EXPECT_TRUE(card->frame()->isClickable());
            sheet.add(QLatin1String(scheme == ColorScheme::dark ? "top apps, dark" : "top apps, light"), shot);
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("overview-top-apps-contact-sheet.png"))));
}
