/*
 * Checks the Linux readers that gather a machine's identity and the tracker that measures the
 * program's own energy use. The identity tests feed text straight to parsing helpers, or build
 * small proc and sysfs trees in temporary folders and compare the resulting value with the
 * expected one. The tracker tests pass in callbacks for process usage and low power mode, plus a
 * clock, so a measurement runs from first reading to report without real waiting. The last test
 * uses the steady clock instead, because it is about destroying a tracker while it sleeps.
 */
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcSelfUsage.h"
#include "QuorvelKit/Platform/Linux/Sysfs/LinuxDeviceIdentitySource.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PciDevices.h"
#include "QuorvelKit/Platform/WiFiSource.h"
#include "QuorvelKit/Telemetry/AppEnergyFootprintTracker.h"
#include "QuorvelKit/Telemetry/DeviceIdentityProvider.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace quorvel;
using quorvel::test::dataPath;
using quorvel::test::readFile;
using quorvel::test::writeFile;

namespace {

// A clock that moves only when the tracker sleeps, counted in whole
// milliseconds so that sleeps in slices add up exactly.
struct FakeTime {
    qint64 nowMs = 0;
    double now() const { return double(nowMs) / 1000.0; }
    // Both callbacks capture this object, so it has to stay in place and outlive the tracker that
    // holds them. The tests declare it before the tracker for that reason.
    AppEnergyFootprintTracker::Clock clock()
    {
        return {[this] { return now(); }, [this](int milliseconds) { nowMs += milliseconds; }};
    }
};

TEST(DefaultGateway, FirstUsableDefaultRouteByMetric)
{
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"route-gateway-after-direct-default", QStringLiteral("192.168.1.1")},
        {"route-lowest-metric", QStringLiteral("10.0.10.254")}, // metric 50 route lacks the gateway flag
        {"route-no-default", std::nullopt},
    };
    for (const auto& [file, expected] : cases)
        EXPECT_EQ(LinuxDeviceIdentitySource::defaultGatewayIPv4(
                      readFile(dataPath(QStringLiteral("Telemetry/netident/") + QLatin1String(file)))),
                  expected)
            << file;
    // Empty text and a table with broken rows both mean no gateway; neither may be turned into an
    // address.
    EXPECT_EQ(LinuxDeviceIdentitySource::defaultGatewayIPv4(""), std::nullopt);
    EXPECT_EQ(LinuxDeviceIdentitySource::defaultGatewayIPv4("Iface\tDestination\nbroken line\neth0 zz"), std::nullopt);
}

TEST(DeviceIdentityHelpers, RegistryTextPixelDensityMegapixelsAndRadioNames)
{
    // The explicit length keeps the trailing NULs in the array. Without it the constructor would
    // stop at the first NUL and the padding would go untested.
    EXPECT_EQ(LinuxDeviceIdentitySource::paddedText(QByteArray("Z0TJ\0\0\0\0", 8)), QStringLiteral("Z0TJ"));
    // Text made up of spaces and NULs alone counts as absent, not as an empty string.
    EXPECT_EQ(LinuxDeviceIdentitySource::paddedText(QByteArray("  \0 \0", 5)), std::nullopt);
    // The bytes FF and FE cannot occur in UTF-8, so the value is dropped instead of being shown
    // with replacement characters.
    EXPECT_EQ(LinuxDeviceIdentitySource::paddedText(QByteArray("\xff\xfe")), std::nullopt);
    EXPECT_EQ(LinuxDeviceIdentitySource::paddedText(QByteArray("6.1.0-28-amd64\n")), QStringLiteral("6.1.0-28-amd64"));

    // The diagonal is the square root of 3024² + 1964², about 3605.8 pixels; divided by 14.2
    // inches that is 253.9, rounded to 254. A zero or missing size, or a zero side, gives no
    // density.
    EXPECT_EQ(DeviceIdentityProvider::pixelsPerInch(3024, 1964, 14.2), 254);
    EXPECT_EQ(DeviceIdentityProvider::pixelsPerInch(3024, 1964, 0.0), std::nullopt);
    EXPECT_EQ(DeviceIdentityProvider::pixelsPerInch(3024, 1964, std::nullopt), std::nullopt);
    EXPECT_EQ(DeviceIdentityProvider::pixelsPerInch(0, 1964, 14.2), std::nullopt);

    // Pixels are divided by a million and rounded to one decimal: 12192768 gives 12.2 and 921600
    // gives 0.9. Zero pixels means unknown, not 0.0.
    EXPECT_EQ(DeviceIdentityProvider::megapixels(12192768), 12.2);
    EXPECT_EQ(DeviceIdentityProvider::megapixels(1280 * 720), 0.9);
    EXPECT_EQ(DeviceIdentityProvider::megapixels(0), std::nullopt);

    EXPECT_EQ(DeviceIdentityProvider::radioTechnologyName(QStringLiteral("CTRadioAccessTechnologyNRNSA")),
              QStringLiteral("5G NSA"));
    EXPECT_EQ(DeviceIdentityProvider::radioTechnologyName(QStringLiteral("CTRadioAccessTechnologyeHRPD")),
              QStringLiteral("3G"));
    EXPECT_EQ(DeviceIdentityProvider::radioTechnologyName(QStringLiteral("Carrier pigeon")), std::nullopt);
}

TEST(DeviceIdentityHelpers, CameraPosition)
{
    // The flag set to true becomes the position "Front", and the pixel count passes through the
    // same rounding as megapixels. Aperture and field of view have no input here, so they stay
    // absent.
    EXPECT_EQ(DeviceIdentityProvider::cameraSpec({QStringLiteral("usb-0000:00:14.0-5"), QStringLiteral("Integrated Camera"),
                                                  true, 1280 * 720}),
              (CameraSpec{QStringLiteral("usb-0000:00:14.0-5"), QStringLiteral("Integrated Camera"),
                          QStringLiteral("Front"), 0.9, std::nullopt, std::nullopt}));
    const CameraSpec external
        = DeviceIdentityProvider::cameraSpec({QStringLiteral("video2"), QStringLiteral("USB Cam"), false, 0});
    EXPECT_EQ(external.position, QStringLiteral("External"));
    EXPECT_EQ(external.maxPhotoMegapixels, std::nullopt); // no formats listed
}

// Writes one device folder in the sysfs layout, each value ending in a newline as the kernel
// writes it. Leaving out bootVga leaves out the file itself, which differs from a file holding 0.
// No folder is created here, so writeFile has to make the missing ones.
void addPci(const QString& sys, const char* slot, const char* vendor, const char* device, const char* cls,
            const char* bootVga = nullptr)
{
    const QString dir = sys + QStringLiteral("/bus/pci/devices/") + QLatin1String(slot);
    writeFile(dir + QStringLiteral("/vendor"), QByteArray(vendor) + '\n');
    writeFile(dir + QStringLiteral("/device"), QByteArray(device) + '\n');
    writeFile(dir + QStringLiteral("/class"), QByteArray(cls) + '\n');
    if (bootVga)
        writeFile(dir + QStringLiteral("/boot_vga"), QByteArray(bootVga) + '\n');
}

TEST(GraphicsAdapter, BootDisplayControllerNamedFromThePciDatabase)
{
    QTemporaryDir sys;
    // With no bus folder at all the answer is absent, not an error.
    EXPECT_EQ(primaryGraphicsAdapterName(sys.path()), std::nullopt);

    addPci(sys.path(), "0000:00:00.0", "0x8086", "0x3e30", "0x060000");        // host bridge
    // This one is a display controller too, but its boot_vga is 0, so it must lose to the adapter
    // marked 1.
    addPci(sys.path(), "0000:01:00.0", "0x10de", "0x1f95", "0x030200", "0");   // second adapter
    addPci(sys.path(), "0000:00:02.0", "0x8086", "0x3e9b", "0x030000", "1");   // the boot display
    addPci(sys.path(), "0000:00:1f.0", "garbage", "0x0001", "0x060100");       // unreadable: skipped
    // Four folders were written, but a vendor that is not a number drops its device without
    // stopping the scan.
    EXPECT_EQ(readPciDevices(sys.path()).size(), 3);

    const auto name = primaryGraphicsAdapterName(sys.path());
    ASSERT_TRUE(name);
    // Only the vendor's part is compared, since the rest of the name depends on the wording of the
    // database in use.
    EXPECT_TRUE(name->startsWith(QStringLiteral("Intel Corporation"))) << name->toStdString();

    // Ids missing from the database are written as numbers, the way lspci shows them.
    const auto unknown = pciDeviceName(0x8086, 0xfffe);
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->contains(QStringLiteral("fffe"))) << unknown->toStdString();
}

// Returns the same link whatever interface is asked for, with only the BSSID filled in.
class FixedWiFi final : public WiFiSource {
public:
    std::optional<WiFiLinkInfo> currentInterface(int) override
    {
        WiFiLinkInfo link;
        link.bssid = QStringLiteral("A0:B1:C2:D3:E4:F5");
        return link;
    }
};

TEST(DeviceIdentityProvider, ReadsEveryFactFromItsSources)
{
    QTemporaryDir proc;
    QTemporaryDir sys;
    QTemporaryDir dev;
    writeFile(proc.path() + QStringLiteral("/sys/kernel/version"), "#1 SMP PREEMPT_DYNAMIC Debian 6.1.129-1\n");
    writeFile(proc.path() + QStringLiteral("/sys/kernel/osrelease"), "6.1.0-31-amd64\n");
    writeFile(proc.path() + QStringLiteral("/net/route"),
              readFile(dataPath(QStringLiteral("Telemetry/netident/route-gateway-after-direct-default"))));
    writeFile(sys.path() + QStringLiteral("/class/rfkill/rfkill0/type"), "bluetooth\n");
    // A soft value of 1 means the radio is blocked by software. With no answer over D-Bus, this is
    // what makes the expected Bluetooth state off.
    writeFile(sys.path() + QStringLiteral("/class/rfkill/rfkill0/soft"), "1\n");
    LinuxDBusClient bus(QDBusConnection(QStringLiteral("no-bluez"))); // no bus: BlueZ is silent
    FixedWiFi wifi;

    // The sources hold plain pointers to bus and wifi, so both must live until the reading is
    // done. The device folder is empty, which is why no cameras are expected.
    LinuxDeviceIdentitySource::Sources sources{proc.path(), sys.path(), dev.path(), &bus, &wifi,
                                               [](const QString&) { return std::optional<QString>(QStringLiteral("GPU")); },
                                               100};
    const DeviceIdentity identity = DeviceIdentityProvider(std::make_shared<LinuxDeviceIdentitySource>(sources)).readNow();

    DeviceIdentity expected;
    expected.osBuild = QStringLiteral("#1 SMP PREEMPT_DYNAMIC Debian 6.1.129-1");
    // The word "Linux" is put in front by the reader; osrelease holds the release number alone.
    expected.kernel = QStringLiteral("Linux 6.1.0-31-amd64");
    expected.gpuName = QStringLiteral("GPU");
    expected.routerIP = QStringLiteral("192.168.1.1");
    expected.bssid = QStringLiteral("A0:B1:C2:D3:E4:F5");
    expected.bluetooth = BluetoothRadioStatus::off;
    // The whole value is compared, so a fact that turns up unexpectedly fails the test just like a
    // missing one.
    EXPECT_EQ(identity, expected);

    // Nothing readable: every fact stays absent, nothing fails.
    QTemporaryDir empty;
    const DeviceIdentity bare = DeviceIdentityProvider(std::make_shared<LinuxDeviceIdentitySource>(
                                                           LinuxDeviceIdentitySource::Sources{empty.path(), empty.path(),
                                                                                              empty.path(), nullptr,
                                                                                              nullptr, {}, 100}))
                                    .readNow();
    DeviceIdentity nothing;
    // Bluetooth is the exception among the facts: with neither an rfkill entry nor a bus it reads
    // as unsupported.
    nothing.bluetooth = BluetoothRadioStatus::unsupported;
    EXPECT_EQ(bare, nothing);
}

// ---- the program's own footprint

TEST(AppEnergyFootprint, GradesAndDrains)
{
    struct Case {
        double cpu;
        bool lowPower;
        double usedCpu;
        const char* grade;
        double hourly;
        double daily;
    };
    // CPU use is raised to at least 0.05, the hourly drain is a quarter of it, and the daily drain
    // is 24 hours of that, capped at 2.0. So 0.02 becomes 0.05, then 0.0125 and 0.3, while 0.5
    // gives 0.125 and would reach 3.0 without the cap. Low power mode halves the hourly figure,
    // 10.0 to 5.0, but the daily one still meets the cap.
    const Case cases[] = {
        {0.0, false, 0.05, "A+ (Ultra-Low)", 0.0125, 0.3},
        {0.02, false, 0.05, "A+ (Ultra-Low)", 0.0125, 0.3},
        {0.5, false, 0.5, "A (Very Efficient)", 0.125, 2.0},
        {1.5, false, 1.5, "B (Moderate)", 0.375, 2.0},
        {40.0, false, 40.0, "B (Moderate)", 10.0, 2.0},
        {40.0, true, 40.0, "B (Moderate)", 5.0, 2.0},
    };
    for (const Case& c : cases) {
        const AppEnergyReport r = AppEnergyFootprintTracker::makeReport(c.cpu, 1024, c.lowPower);
        EXPECT_EQ(r.processName, QStringLiteral("Quorvel"));
        EXPECT_DOUBLE_EQ(r.cpuUsagePercent, c.usedCpu) << c.cpu;
        EXPECT_EQ(r.efficiencyGrade, QString::fromLatin1(c.grade)) << c.cpu;
        EXPECT_DOUBLE_EQ(r.hourlyBatteryDrainPercent, c.hourly) << c.cpu;
        EXPECT_DOUBLE_EQ(r.dailyBatteryDrainPercent, c.daily) << c.cpu;
        EXPECT_EQ(r.isLowPowerModeActive, c.lowPower);
        EXPECT_EQ(r.residentMemoryBytes, 1024u);
    }
}

TEST(AppEnergyFootprint, ReadsTheProcessAndReportsUnavailableWhenItCannot)
{
    // The command name holds a space and a parenthesis; utime 250 and stime 130 ticks.
    const auto usage = ProcSelfUsage::read(dataPath(QStringLiteral("Telemetry/netident/proc-self")), 100, 4096);
    ASSERT_TRUE(usage);
    // 250 + 130 = 380 ticks at 100 ticks a second make 3.8 seconds. Splitting the line at spaces
    // alone would shift the fields, because the command name contains one.
    EXPECT_DOUBLE_EQ(usage->cpuSeconds, 3.8);
    EXPECT_EQ(usage->residentBytes, 12000u * 4096u);
    QTemporaryDir empty;
    EXPECT_FALSE(ProcSelfUsage::read(empty.path(), 100, 4096));
    // The line ends long before utime, its fourteenth field, so the reading fails although statm
    // is complete.
    writeFile(empty.path() + QStringLiteral("/stat"), "1 (short) S 1 2");
    writeFile(empty.path() + QStringLiteral("/statm"), "1 2 3");
    EXPECT_FALSE(ProcSelfUsage::read(empty.path(), 100, 4096));

    // A reader that fails half-way through the window: no made-up figures.
    FakeTime time;
    int calls = 0;
    AppEnergyFootprintTracker failing(
        [&calls]() -> std::optional<AppEnergyFootprintTracker::ProcessUsage> {
            // The first call opens the window and succeeds; the second, which should close it,
            // fails.
            if (calls++ == 0)
                return AppEnergyFootprintTracker::ProcessUsage{1.0, 100};
            return std::nullopt;
        },
        [] { return false; }, 1000, 0, time.clock());
    EXPECT_EQ(failing.calculateReport().result(), std::nullopt);
}

TEST(AppEnergyFootprint, CpuShareIsTheGrowthOfCpuTimeOverAtLeastASecond)
{
    // The share is CPU growth divided by elapsed time, times 100: 0.02 seconds over 2 seconds is 1
    // %. It is per core, so two busy threads reach 200. Windows under a second, a falling counter
    // and NaN give no share.
    const struct {
        const char* name;
        double before, after, elapsed;
        std::optional<double> share;
    } cases[] = {
        {"steady background work", 3.80, 3.81, 1.0, 1.0},
        {"two ticks over two seconds", 3.80, 3.82, 2.0, 1.0},
        {"one busy core", 10.0, 12.0, 2.0, 100.0},
        {"two busy threads", 10.0, 14.0, 2.0, 200.0},
        {"idle", 3.8, 3.8, 1.5, 0.0},
        {"too short a window", 3.80, 3.85, 0.5, std::nullopt},
        {"counter went backwards", 3.8, 3.7, 1.0, std::nullopt},
        {"not a number", test::nan, 3.8, 1.0, std::nullopt},
        {"no time passed", 3.8, 3.9, 0.0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto share = AppEnergyFootprintTracker::cpuShare(c.before, c.after, c.elapsed);
        ASSERT_EQ(share.has_value(), c.share.has_value()) << c.name;
        if (share) {
            // Differences such as 3.81 - 3.80 are not exact in binary, hence the tolerance.
            EXPECT_NEAR(*share, *c.share, 1e-9) << c.name;
        }
    }
}

TEST(AppEnergyFootprint, TheWindowOpensAfterTheCallersBurstAndLastsAtLeastASecond)
{
    // The screen asking for the report spends 0.6 CPU-seconds building and
    // drawing itself in its first half second; afterwards the program costs
    // 0.8 % of one core, as /proc would show over a steady minute.
    FakeTime time;
    // At 1.0 s this gives 0.604 and at 2.0 s 0.612, a growth of 0.008 over one second, or 0.8 %. A
    // window opened at 0 would report 60.4 % for its first second.
    const auto cpuAt = [](double t) { return t < 0.5 ? t * 1.2 : 0.6 + (t - 0.5) * 0.008; };
    QList<double> readAt;
    const auto usage = [&]() -> std::optional<AppEnergyFootprintTracker::ProcessUsage> {
        readAt.append(time.now());
        return AppEnergyFootprintTracker::ProcessUsage{cpuAt(time.now()), 5000};
    };
    AppEnergyFootprintTracker tracker(usage, [] { return true; }, 200, 1000, time.clock());
    const auto report = tracker.calculateReport().result();
    ASSERT_TRUE(report);
    EXPECT_NEAR(report->cpuUsagePercent, 0.8, 1e-6);
    EXPECT_EQ(report->residentMemoryBytes, 5000u);
    EXPECT_TRUE(report->isLowPowerModeActive);
    // Exact comparison works because the fake clock counts whole milliseconds.
    EXPECT_EQ(readAt, (QList<double>{1.0, 2.0})) << "a 200 ms window is raised to one second";
}

} // namespace

TEST(AppEnergyFootprint, GoingAwayEndsAMeasurementUnderWayWithoutAReport)
{
    // A window of ten hours on a real sleep: only a tracker that notices it is
    // going away lets this test end.
    std::atomic_bool opened = false;
    // Declared outside the block so that it outlives the tracker and can be examined after the
    // destructor has run.
    QFuture<std::optional<AppEnergyReport>> report;
    {
        AppEnergyFootprintTracker tracker(
            [&opened]() -> std::optional<AppEnergyFootprintTracker::ProcessUsage> {
                opened = true;
                return AppEnergyFootprintTracker::ProcessUsage{1.0, 100};
            },
            [] { return false; }, 10 * 3600 * 1000, 0, AppEnergyFootprintTracker::Clock::steady());
        report = tracker.calculateReport();
        // Waits for the opening read, so the tracker is destroyed during a measurement and not
        // before one has begun.
        ASSERT_TRUE(test::waitUntil([&] { return opened.load(); }));
    }
    // The future must already be finished when the destructor returns. Asserting this first also
    // keeps result() from blocking for hours.
    ASSERT_TRUE(report.isFinished());
    EXPECT_EQ(report.result(), std::nullopt);
}
