// Model lookup, graphics, thermal, fan and display providers and the system facts.
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/Sysfs/DrmGraphicsLoad.h"
#include "QuorvelKit/Platform/Linux/Sysfs/MachineFactsReader.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsFans.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsThermalZones.h"
#include "QuorvelKit/Telemetry/DeviceModelLookup.h"
#include "QuorvelKit/Telemetry/DisplayInfoProvider.h"
#include "QuorvelKit/Telemetry/FanSpeedProvider.h"
#include "QuorvelKit/Telemetry/GPUProvider.h"
#include "QuorvelKit/Telemetry/SystemInfoProvider.h"
#include "QuorvelKit/Telemetry/ThermalProvider.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"
#include "tests/Telemetry/FixtureTree.h"

#include <QtConcurrent>

#include <gtest/gtest.h>

#include <atomic>

using namespace quorvel;

using test::machine;

// The rows run through three outcomes: an exact name after trimming and ignoring case, a family
// name when the model numbers are not known, and "Unknown Device" when nothing is left after
// trimming. "MacBookPro99,1" must give "MacBook Pro", so the longer family names have to be tried
// before the bare "Mac" prefix that also fits.
TEST(DeviceModelLookup, MarketingNames)
{
    // An id whose numbers do not parse still falls back to its family, as "iPhoneX,1" does. A plus
    // sign does parse, so "iPhone+20,+2" gives the same name as "iPhone20,2".
    const std::pair<const char*, const char*> cases[] = {
        {" Mac14,7 ", "MacBook Pro (13-inch, M2, 2022)"},
        {"mac14,7", "MacBook Pro (13-inch, M2, 2022)"},
        {"\n Mac15,10\t", "MacBook Pro (14-inch, M3 Max, Nov 2023)"},
        {"Mac16,10", "Mac mini (M4 Pro, 2024)"},
        {"iPhone11,6", "iPhone XS Max"},
        {"Watch7,12", "Apple Watch Ultra 2"},
        {"", "Unknown Device"},
        {"   ", "Unknown Device"},
        {"iPhone20,2", "iPhone 19 Pro Max"},
        {"iPhone20,3", "iPhone 19"},
        {"iPhone20,5", "iPhone 19e"},
        {"iPhone20,1", "iPhone 19 Pro"},
        {"iPhone20,4", "iPhone 19 Plus"},
        {"iPhone+20,+2", "iPhone 19 Pro Max"},
        {"iPhone9,1", "iPhone"},
        {"iPhone", "iPhone"},
        {"iPhoneX,1", "iPhone"},
        {"Watch8,1", "Apple Watch Series 10"},
        {"Watch3,1", "Apple Watch"},
        {"iPad99,9", "iPad"},
        {"Mac99,1", "Mac"},
        {"MacBookPro99,1", "MacBook Pro"},
        {"MacBookAir7,2", "MacBook Air"},
        {"Macmini8,1", "Mac mini"},
        {"AppleTV6,2", "Apple Device"},
    };
    // Streaming the id makes a failure name its row, since all rows share one expectation.
    for (const auto& [id, name] : cases)
        EXPECT_EQ(DeviceModelLookup::marketingName(QString::fromLatin1(id)), QString::fromLatin1(name)) << id;

    // The size lookup trims blanks like the name lookup but is strict about case: "mac14,7" has a
    // name above and yet no size here. An unknown size is an empty optional, so callers can't
    // mistake it for a zero-inch screen.
    EXPECT_EQ(DeviceModelLookup::knownScreenSizeInches(QStringLiteral("Mac14,7")), 13.3);
    EXPECT_EQ(DeviceModelLookup::knownScreenSizeInches(QStringLiteral(" iPhone14,6 ")), 4.7);
    EXPECT_FALSE(DeviceModelLookup::knownScreenSizeInches(QStringLiteral("mac14,7")).has_value());
    EXPECT_FALSE(DeviceModelLookup::knownScreenSizeInches(QStringLiteral("Mac14,3")).has_value());
}

TEST(GPUProvider, AmdgpuBusyPercentElseNothing)
{
    const auto gpu = GPUProvider(std::make_shared<DrmGraphicsLoad>(machine("laptop-charge"))).read();
    ASSERT_TRUE(gpu.has_value());
    EXPECT_EQ(gpu->utilization, 37.0);
    EXPECT_FALSE(GPUProvider(std::make_shared<DrmGraphicsLoad>(machine("laptop-energy"))).read().has_value()); // Intel: no figure

    // Both cards are added to a tree that otherwise gives no figure, so the result can come only
    // from the two files written here.
    test::FixtureTree tree(QStringLiteral("laptop-energy"));
    tree.write(QStringLiteral("/sys/class/drm/card1/device/gpu_busy_percent"), "250\n");
    tree.write(QStringLiteral("/sys/class/drm/card10/device/gpu_busy_percent"), "5\n");
    // The expected 100 proves two things at once: card1's 250 was the value read, and it was
    // limited to 100. Had card10 been picked, the figure would be 5.
    EXPECT_EQ(GPUProvider(std::make_shared<DrmGraphicsLoad>(tree.root())).read()->utilization, 100.0); // card1 comes before card10
}

// The table pins the edges of the states. Each edge is tested at its exact value because the
// comparisons include the limit itself.
TEST(ThermalProvider, StateFromTripPoints)
{
    using Z = ThermalZone;
    // Temperatures and trip points are in thousandths of a degree Celsius, so 90'000 means 90 °C.
    const auto zone = [](qint64 temp, QList<ThermalTrip> trips) { return Z{QStringLiteral("z"), temp, trips}; };
    const QList<ThermalTrip> laptop = {{"passive", 90'000}, {"critical", 105'000}};
    // With a passive trip at 90 °C and a critical one at 105 °C, fair begins 10 °C below the
    // passive trip (79.999 is still nominal, 80 is fair), serious begins at the passive trip, and
    // 100 °C, 5 °C short of the critical trip, is already critical. With a critical trip alone, 86
    // °C counts as fair.
    const struct {
        QList<Z> zones;
        ThermalState expected;
        bool judged = true; // a zone had a temperature and trip points to judge it by
    } cases[] = {
        {{}, ThermalState::nominal, false},
        {{zone(95'000, {})}, ThermalState::nominal, false}, // no trip points: nothing to compare with
        {{zone(79'999, laptop)}, ThermalState::nominal},
        {{zone(80'000, laptop)}, ThermalState::fair},
        {{zone(90'000, laptop)}, ThermalState::serious},
        {{zone(100'000, laptop)}, ThermalState::critical},
        {{zone(86'000, {{"critical", 105'000}})}, ThermalState::fair},
        {{zone(70'000, {{"hot", 70'000}})}, ThermalState::critical},
        {{zone(50'000, {{"passive", 0}})}, ThermalState::nominal, false}, // a disabled trip
        {{zone(40'000, laptop), zone(91'000, laptop)}, ThermalState::serious}, // the hottest zone counts
        {{Z{QStringLiteral("wifi"), std::nullopt, laptop}}, ThermalState::nominal, false},
    };
    // Nominal is also the answer when there was nothing to judge, so the state alone is ambiguous.
    // The second check tells a measured nominal from a default one, which is what the provider
    // later reports as isStateReported.
    for (const auto& c : cases) {
        EXPECT_EQ(ThermalProvider::stateFor(c.zones), c.expected);
        EXPECT_EQ(ThermalProvider::judgesState(c.zones), c.judged);
    }
}

TEST(ThermalProvider, ReadsTheZonesAndPassesTheBatteryTemperatureThrough)
{
    // The first argument is the battery temperature, which comes from the caller and not from the
    // zones; it must come out unchanged.
    const auto sample = ThermalProvider(std::make_shared<SysfsThermalZones>(machine("laptop-charge"))).read(31.5, 80.0, 10.0);
    EXPECT_EQ(sample.thermalState, ThermalState::fair); // 71 °C, 9 °C below the passive trip
    EXPECT_EQ(sample.batteryTemperature, 31.5);
    // Zone readings decide the state but are not passed off as processor or graphics temperatures.
    // That is why isMeasured stays false while isStateReported is true: the two flags answer
    // different questions.
    EXPECT_FALSE(sample.cpuTemperature.has_value());
    EXPECT_FALSE(sample.gpuTemperature.has_value());
    EXPECT_FALSE(sample.isMeasured());
    EXPECT_TRUE(sample.isStateReported);
    EXPECT_EQ(ThermalProvider(std::make_shared<SysfsThermalZones>(machine("laptop-energy"))).read(std::nullopt).thermalState, ThermalState::serious);
    // A machine without thermal zones: nominal only by default, and the sample says nothing measured it.
    const auto bare = ThermalProvider(std::make_shared<SysfsThermalZones>(machine("desktop"))).read(std::nullopt);
    EXPECT_EQ(bare.thermalState, ThermalState::nominal);
    EXPECT_FALSE(bare.isStateReported);
    EXPECT_FALSE(bare.hasReading());
    // Asked for the state alone, such a machine has none to report.
    EXPECT_EQ(ThermalProvider(std::make_shared<SysfsThermalZones>(machine("desktop"))).reportedState(), std::nullopt);
    // Here fair comes from the zones alone, without a battery temperature, and matches the state
    // that read gave for the same machine.
    EXPECT_EQ(ThermalProvider(std::make_shared<SysfsThermalZones>(machine("laptop-charge"))).reportedState(), ThermalState::fair);
}

// The list of fans and the fanless flag are separate facts. A machine is fanless when no fan is
// known at all, so an empty list with isFanless false is a valid result for a fan that can't
// report its speed.
TEST(FanSpeedProvider, ReadsTheHardwareMonitorsFansAndIsFanlessOnlyWithoutAnyFan)
{
    // A desktop board: fans in number order (fan2 before fan10), a stopped fan,
    // limits and target where the driver has them, names from labels or numbered.
    const FanSample desktop = FanSpeedProvider(std::make_shared<SysfsFans>(machine("desktop"))).read();
    EXPECT_FALSE(desktop.isFanless);
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(desktop.fans.size(), 3);
    EXPECT_EQ(desktop.fans[0], (FanInfo{1, QStringLiteral("Fan 1"), 824, 300, 2200, 800}));
    // This fan has neither limits nor a target. Missing limits become 0, while a missing target
    // stays empty, because a target of 0 would be a real request to stop.
    EXPECT_EQ(desktop.fans[1], (FanInfo{2, QStringLiteral("Fan 2"), 0, 0, 0, std::nullopt}));
    EXPECT_FALSE(desktop.fans[1].isSpinning());
    EXPECT_EQ(desktop.fans[2].name, QStringLiteral("Chassis rear"));
    EXPECT_EQ(desktop.fans[2].currentRPM, 1210);
    // A stopped fan counts in the average, and the division is between integers: (824 + 0 + 1210)
    // / 3 = 678.
    EXPECT_EQ(desktop.averageRPM(), (824 + 0 + 1210) / 3);

    // A laptop whose fan is both a monitored fan and an ACPI cooling device: one fan.
    const FanSample laptop = FanSpeedProvider(std::make_shared<SysfsFans>(machine("laptop-charge"))).read();
    EXPECT_FALSE(laptop.isFanless);
    ASSERT_EQ(laptop.fans.size(), 1);
    EXPECT_EQ(laptop.fans[0].currentRPM, 2900);

    // Cooling devices that are no fans (processor throttling, idle injection): fanless.
    const FanSample passive = FanSpeedProvider(std::make_shared<SysfsFans>(machine("laptop-energy"))).read();
    EXPECT_TRUE(passive.isFanless);
    EXPECT_TRUE(passive.fans.isEmpty());

    // An ACPI fan without a speed sensor is a fan all the same.
    test::FixtureTree tree(QStringLiteral("laptop-energy"));
    // Changing the type of one cooling device to "Fan" is the sole difference from the fanless
    // machine above, so it alone must flip isFanless.
    tree.write(QStringLiteral("/sys/class/thermal/cooling_device2/type"), "Fan\n");
    const FanSample acpi = FanSpeedProvider(std::make_shared<SysfsFans>(tree.root())).read();
    EXPECT_FALSE(acpi.isFanless);
    EXPECT_TRUE(acpi.fans.isEmpty());

    // Nothing to read (a virtual machine): no fans, and fanless.
    EXPECT_TRUE(FanSpeedProvider(std::make_shared<SysfsFans>(machine("nonexistent"))).read().isFanless);
}

TEST(DisplayInfoProvider, DescribesTheMainScreen)
{
    // The two sizes are millimetres and the diagonal is worked out in inches: the root of 345.6² +
    // 223.6² is about 411.6 mm, and divided by 25.4 that gives 16.2 after rounding to one decimal.
    const ScreenFacts panel{QStringLiteral("LG Display"), 345.6, 223.6, 3024, 1964, true};
    DisplayInfo info = DisplayInfoProvider::describe(panel, std::nullopt, false);
    EXPECT_EQ(info, (DisplayInfo{QStringLiteral("Built-in Display"), 16.2, QStringLiteral("3024 × 1964"), true}));
    // A known model's size wins over the measured one, so the same panel is now 13.3 and not 16.2
    // inches. The last argument chooses between the screen's own name and the generic "Built-in
    // Display".
    EXPECT_EQ(DisplayInfoProvider::describe(panel, QStringLiteral("Mac14,7"), true),
              (DisplayInfo{QStringLiteral("LG Display"), 13.3, QStringLiteral("3024 × 1964"), true}));

    // With no name, no physical size and a model of unknown size, the name falls back to "Display"
    // and the diagonal is left empty, not reported as 0.
    const ScreenFacts unknownSize{QString(), 0, 0, 1920, 1080, false};
    EXPECT_EQ(DisplayInfoProvider::describe(unknownSize, QStringLiteral("20XW0055GE"), true),
              (DisplayInfo{QStringLiteral("Display"), std::nullopt, QStringLiteral("1920 × 1080"), false}));
    // No screen at all still yields a description, with a resolution of zero by zero.
    EXPECT_EQ(DisplayInfoProvider::describe(std::nullopt, std::nullopt, true).resolution, QStringLiteral("0 × 0"));
}

TEST(ScreenDisplaySource, ReportsThePrimaryScreenOnAnyThread)
{
    // Laptop panels are wired over eDP or LVDS, so the start of the connector name is enough to
    // tell them from an external screen.
    EXPECT_TRUE(ScreenDisplaySource::isBuiltInConnector(QStringLiteral("eDP-1")));
    EXPECT_TRUE(ScreenDisplaySource::isBuiltInConnector(QStringLiteral("LVDS1")));
    EXPECT_FALSE(ScreenDisplaySource::isBuiltInConnector(QStringLiteral("HDMI-A-1")));

    ScreenDisplaySource source;
    const auto facts = source.mainScreen();
    ASSERT_TRUE(facts.has_value());
    EXPECT_GT(facts->pixelWidth, 0);
    // result() blocks this thread until the answer is there, so mainScreen must not wait for this
    // thread's event loop, or the test would hang. That wait also keeps the captured source alive
    // for the worker.
    const auto fromWorker = QtConcurrent::run([&source] { return source.mainScreen(); }).result();
    EXPECT_EQ(fromWorker, facts);
}

TEST(SystemInfoProvider, GathersTheMachineFacts)
{
    const ScreenFacts panel{QString(), 293.8, 165.2, 2560, 1440, true};
    // A type with virtual functions can't be brace-initialized as an aggregate, so the facts are
    // assigned after construction.
    struct FixedScreen final : MainDisplaySource {
        std::optional<ScreenFacts> facts;
        std::optional<ScreenFacts> mainScreen() override { return facts; }
    } screen;
    screen.facts = panel;

    const SystemInfo laptop = SystemInfoProvider::gather(MachineFactsReader::read(machine("laptop-charge")), &screen, false);
    EXPECT_EQ(laptop.rawModel, QStringLiteral("20XW0055GE"));
    EXPECT_EQ(laptop.model, QStringLiteral("LENOVO ThinkPad X1 Carbon Gen 9"));
    EXPECT_EQ(laptop.cpuBrand, QStringLiteral("11th Gen Intel(R) Core(TM) i7-1165G7 @ 2.80GHz"));
    EXPECT_EQ(laptop.physicalCores, 2);
    EXPECT_EQ(laptop.logicalCores, 4);
    // The figure is in KiB: 16077124 × 1024 = 16462974976 bytes. The ull suffix is needed because
    // the product does not fit in 32 bits.
    EXPECT_EQ(laptop.physicalMemory, 16077124ull * 1024);
    EXPECT_EQ(laptop.bootTime, Date::fromUnixSeconds(1718002800));
    EXPECT_EQ(laptop.osVersion, QStringLiteral("6.1.0"));
    EXPECT_FALSE(laptop.hardwareSerial.has_value()); // readable by root only
    // 293.8 × 165.2 mm has a diagonal of about 337.1 mm, or 13.3 inches. The machines gathered
    // below are given a null screen source and must cope without a diagonal.
    EXPECT_EQ(laptop.displayDiagonalInches, 13.3);

    const SystemInfo air = SystemInfoProvider::gather(MachineFactsReader::read(machine("laptop-energy")), nullptr, false);
    EXPECT_EQ(air.model, QStringLiteral("MacBook Air"));
    EXPECT_EQ(air.osVersion, QStringLiteral("6.1.0"));
    EXPECT_EQ(air.hardwareSerial, QStringLiteral("C02TEST1234"));
    EXPECT_FALSE(air.displayDiagonalInches.has_value());

    const SystemInfo desktop = SystemInfoProvider::gather(MachineFactsReader::read(machine("desktop")), nullptr, false);
    EXPECT_EQ(desktop.model, QStringLiteral("Micro-Star International Co., Ltd. MS-7C56"));
    EXPECT_EQ(desktop.osVersion, QStringLiteral("6.8.12"));
    EXPECT_FALSE(desktop.hardwareSerial.has_value()); // a firmware placeholder is no serial

    // Nothing readable: the model is the "Unknown" token, localized only when shown.
    const SystemInfo nothing = SystemInfoProvider::gather(MachineFactsReader::read(machine("nonexistent")), nullptr, false);
    EXPECT_EQ(nothing.rawModel, QStringLiteral("Unknown"));
    EXPECT_EQ(nothing.model, QStringLiteral("Unknown"));
    // Unreadable counts become 0 and the version keeps its three-part form, but the boot time
    // stays empty, since zero seconds would be a real date.
    EXPECT_EQ(nothing.physicalCores, 0);
    EXPECT_EQ(nothing.physicalMemory, 0u);
    EXPECT_FALSE(nothing.bootTime.has_value());
    EXPECT_EQ(nothing.osVersion, QStringLiteral("0.0.0"));
}

TEST(SystemInfoProvider, CurrentIsComputedOnceOnTheLiveMachine)
{
    // As the widget program installs it: gathered on first use, once.
    std::atomic<int> gatherings{0};
    // The installation is declared after the counter its factory refers to, so it is destroyed
    // first and the factory can't outlive the counter.
    SharedInstance<SystemInfo>::Installation installed([&] {
        ++gatherings;
        return std::make_unique<SystemInfo>(SystemInfoProvider::gather(MachineFactsReader::read(), nullptr, false));
    });
    // Four pool tasks ask at about the same time, which puts the first use itself under
    // contention. blockingMapped returns when all four have their copy.
    const auto readers = QtConcurrent::blockingMapped(QList<int>{1, 2, 3, 4}, [](int) { return SystemInfoProvider::current(); });
    const SystemInfo first = SystemInfoProvider::current();
    for (const SystemInfo& info : readers)
        EXPECT_EQ(info, first);
    // This reads the real machine, so exact values can't be expected; bounds and the shape of the
    // version (two dots, three parts) are checked instead.
    EXPECT_GT(first.logicalCores, 0);
    EXPECT_GT(first.physicalMemory, 0u);
    EXPECT_TRUE(first.bootTime.has_value());
    EXPECT_EQ(first.osVersion.count(QLatin1Char('.')), 2);
    // Five calls to current() were made, four from the pool and one from here, and they must share
    // one gathering.
    EXPECT_EQ(gatherings.load(), 1);
}
