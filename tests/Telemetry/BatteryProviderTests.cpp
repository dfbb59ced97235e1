// Battery provider: the sample and diagnostics of a power-supply reading, the registry and low-power mode.
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LowPowerModeMonitor.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyChangeWatch.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyRegistry.h"
#include "QuorvelKit/Telemetry/BatteryProvider.h"
#include "tests/Telemetry/FixtureTree.h"
#include "tests/support/FakePowerProfiles.h"
#include "tests/support/FakeUPower.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ThreadedServices.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFuture>
#include <QSignalSpy>
#include <QtConcurrent/QtConcurrentRun>
#include <QTemporaryDir>
#include <QFile>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace quorvel;

namespace {

// Half charged by the battery's own gauge.
PowerSupplyReading halfCharged()
{
    // A percentage alone is enough for a sample, so tests can add one field at a time and see its
    // effect.
    PowerSupplyReading r;
    r.chargePercent = 50;
    return r;
}

// Adds what diagnosticsFrom() insists on, a design capacity and a cycle count, plus a full charge
// of 4500 out of 5000 mAh.
PowerSupplyReading withHealth()
{
    PowerSupplyReading r = halfCharged();
    r.designCapacityMilliampHours = 5000;
    r.cycleCount = 120;
    r.fullChargeMilliampHours = 4500;
    return r;
}

} // namespace

TEST(BatteryProvider, WorksOutTheSample)
{
    // A level needs either a percentage or a charge together with a positive full charge. An empty
    // reading has neither, so there is no sample at all.
    EXPECT_FALSE(BatteryProvider::sampleFrom({}).has_value());
    PowerSupplyReading noFull;
    noFull.chargeMilliampHours = 50;
    EXPECT_FALSE(BatteryProvider::sampleFrom(noFull).has_value());
    // A full charge of 0 is treated like a missing one, which keeps it from being used as a
    // divisor.
    noFull.fullChargeMilliampHours = 0;
    EXPECT_FALSE(BatteryProvider::sampleFrom(noFull).has_value());

    // Gauges may read above their maximum.
    PowerSupplyReading over;
    // 4200 / 4000 would be 1.05; the level is held at 1.0.
    over.chargeMilliampHours = 4200;
    over.fullChargeMilliampHours = 4000;
    EXPECT_EQ(BatteryProvider::sampleFrom(over)->level, 1.0);
    // The gauge's percent wins over the charge figures.
    over.chargePercent = 25;
    EXPECT_EQ(BatteryProvider::sampleFrom(over)->level, 0.25);

    PowerSupplyReading r = halfCharged();
    // On external power without charging the state is acPowered, and the time is still the 300
    // minutes to empty: the charging flag picks the estimate, not the plug.
    r.isExternalPowerConnected = true;
    r.minutesToEmpty = 300;
    r.minutesToFull = 20;
    auto s = BatteryProvider::sampleFrom(r);
    EXPECT_EQ(s->state, PowerState::acPowered);
    EXPECT_EQ(s->timeRemaining, 300);
    EXPECT_TRUE(s->isPresent);
    EXPECT_FALSE(s->lowPowerModeEnabled);

    r = halfCharged();
    // Charging is flagged but no external power is reported. The state goes by the external power
    // and stays discharging, while the time goes by the flag and takes the 45 minutes to full.
    r.isCharging = true;
    r.minutesToFull = 45;
    r.adapterWatts = 61;
    s = BatteryProvider::sampleFrom(r);
    EXPECT_EQ(s->state, PowerState::discharging);
    EXPECT_EQ(s->timeRemaining, 45);
    EXPECT_EQ(s->wattage, 61.0); // charging flag set, no voltage: the adapter rating stands in
    EXPECT_EQ(s->adapterWattage, 61);

    // Estimates of 1 and 65534 minutes pass unchanged; 0, negative values and 65535 mean there is
    // no estimate. The readings aren't charging, so minutesToEmpty is the field used.
    const struct {
        std::optional<qint64> minutes;
        std::optional<qint64> expected;
    } times[] = {{65535, std::nullopt}, {0, std::nullopt}, {65534, 65534}, {1, 1}, {-3, std::nullopt}, {std::nullopt, std::nullopt}};
    for (const auto& t : times) {
        r = halfCharged();
        r.minutesToEmpty = t.minutes;
        EXPECT_EQ(BatteryProvider::sampleFrom(r)->timeRemaining, t.expected) << t.minutes.value_or(-1);
    }

    // Electrical figures: mA x mV with its sign; without voltage only a charging
    // battery takes the adapter rating.
    r = halfCharged();
    r.voltageMillivolts = 12850;
    r.currentMilliamps = -1500;
    // -1500 mA at 12850 mV is -1.5 A x 12.85 V = -19.275 W; the minus sign marks power leaving the
    // battery.
    EXPECT_DOUBLE_EQ(*BatteryProvider::sampleFrom(r)->wattage, -1.5 * 12.85);
    r = halfCharged();
    // The same adapter rating that stood in for the wattage above is not used here, because the
    // charging flag is not set.
    r.adapterWatts = 30;
    EXPECT_FALSE(BatteryProvider::sampleFrom(r)->wattage.has_value());

    r = halfCharged();
    r.isExternalPowerConnected = true;
    r.isCharging = true;
    // A battery that isn't installed still gives a sample with its state worked out; isPresent
    // alone tells that it is missing.
    r.isInstalled = false;
    s = BatteryProvider::sampleFrom(r);
    EXPECT_EQ(s->state, PowerState::charging);
    EXPECT_FALSE(s->isPresent);
}

TEST(BatteryProvider, WorksOutTheDiagnostics)
{
    PowerSupplyReading r = withHealth();
    // The odd hundredth would show any rounding of the temperature on its way through.
    r.temperatureCelsius = 30.12;
    r.voltageMillivolts = 12850;
    r.currentMilliamps = -1500;
    r.serial = QStringLiteral("F5D");
    r.chargeMilliampHours = 2200;
    r.manufactureDate = QDate(2025, 1, 15);
    auto d = BatteryProvider::diagnosticsFrom(r);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->designCapacity, 5000);
    EXPECT_EQ(d->fullChargeCapacity, 4500);
    EXPECT_EQ(d->reportedCycleCount, 120);
    EXPECT_EQ(d->source, BatteryDiagnostics::Source::hardware);
    // Nothing in the reading fills the reported health, although the two capacities are there to
    // work it out from.
    EXPECT_FALSE(d->reportedHealth.has_value());
    EXPECT_DOUBLE_EQ(*d->temperature, 30.12);
    // Millivolts and milliamps become volts and amperes: 12850 / 1000 = 12.85, and -1500 / 1000 =
    // -1.5 with its sign kept.
    EXPECT_DOUBLE_EQ(*d->voltage, 12.85);
    EXPECT_DOUBLE_EQ(*d->amperage, -1.5);
    EXPECT_EQ(d->serial, QStringLiteral("F5D"));
    EXPECT_EQ(d->currentCapacity, 2200);
    // Manufactured at local midnight.
    EXPECT_EQ(d->manufactureDate->toDateTime().toLocalTime().date(), QDate(2025, 1, 15));
    // Date and time are checked after conversion to local time. A midnight taken in UTC would fail
    // here in zones away from UTC, and in zones behind it fall on the day before.
    EXPECT_EQ(d->manufactureDate->toDateTime().toLocalTime().time(), QTime(0, 0));

    // Without a cycle count or a positive design capacity there are no diagnostics.
    PowerSupplyReading noCycles = withHealth();
    noCycles.cycleCount.reset();
    EXPECT_FALSE(BatteryProvider::diagnosticsFrom(noCycles).has_value());
    PowerSupplyReading noDesign = withHealth();
    // Zero is refused like a missing value, since health divides by the design capacity.
    noDesign.designCapacityMilliampHours = 0;
    EXPECT_FALSE(BatteryProvider::diagnosticsFrom(noDesign).has_value());

    // An unknown full charge counts as 0.
    PowerSupplyReading noFull = withHealth();
    noFull.fullChargeMilliampHours.reset();
    // Unlike the two fields above, a missing full charge doesn't cost the whole result.
    EXPECT_EQ(BatteryProvider::diagnosticsFrom(noFull)->fullChargeCapacity, 0);
}

TEST(PowerSupplyRegistry, ChargeBasedLaptopBattery)
{
    const QString root = test::machineRoot(QStringLiteral("laptop-charge"));
    // The null pointer means no D-Bus client, so the figures come from the fixture's files alone
    // and don't depend on a UPower running on the test machine.
    const auto reading = BatteryProvider(std::make_shared<PowerSupplyRegistry>(root, nullptr)).read();
    ASSERT_TRUE(reading.has_value());
    const BatterySample& s = reading->sample;
    // Agrees with the charge figures checked below: 3017 / 4310 = 0.70.
    EXPECT_DOUBLE_EQ(s.level, 0.70);
    EXPECT_EQ(s.state, PowerState::charging);
    EXPECT_FALSE(s.timeRemaining.has_value()); // neither UPower nor the kernel estimates
    // Positive because the battery is charging: 1.5 A x 12.85 V = 19.275 W.
    EXPECT_DOUBLE_EQ(*s.wattage, 1.5 * 12.85);
    EXPECT_TRUE(s.isPresent);

    ASSERT_TRUE(reading->diagnostics.has_value());
    const BatteryDiagnostics& d = *reading->diagnostics;
    EXPECT_EQ(d.designCapacity, 4948);
    EXPECT_EQ(d.fullChargeCapacity, 4310);
    EXPECT_EQ(d.currentCapacity, 3017);
    EXPECT_EQ(d.reportedCycleCount, 318);
    EXPECT_DOUBLE_EQ(*d.temperature, 30.1);
    EXPECT_DOUBLE_EQ(*d.voltage, 12.85);
    EXPECT_DOUBLE_EQ(*d.amperage, 1.5);
    EXPECT_EQ(d.serial, QStringLiteral("1234"));
    EXPECT_EQ(d.manufactureDate->toDateTime().toLocalTime().date(), QDate(2025, 1, 15));
    // Health is the full charge as a percentage of the design capacity, here about 87.1.
    EXPECT_NEAR(d.health(), 4310.0 / 4948.0 * 100.0, 1e-9);
}

TEST(PowerSupplyRegistry, EnergyBasedBatteryInMilliampHours)
{
    // A FixtureTree is used because this test changes files half-way through.
    test::FixtureTree tree(QStringLiteral("laptop-energy"));
    PowerSupplyRegistry registry(tree.root(), nullptr);
    auto supply = registry.read();
    ASSERT_TRUE(supply.has_value());
    // Energy turns into charge by dividing by a voltage: 54 / 7.6 = 7.105 Ah, or 7105 mAh.
    EXPECT_EQ(supply->designCapacityMilliampHours, 7105); // 54 Wh at 7.6 V
    EXPECT_EQ(supply->fullChargeMilliampHours, 6000);
    EXPECT_EQ(supply->chargeMilliampHours, 3000);
    // The current uses the 8.1 V figure and not the 7.6 V of the capacities: 6.48 / 8.1 = 0.8 A,
    // made negative because the battery is discharging.
    EXPECT_DOUBLE_EQ(*supply->currentMilliamps, -800.0); // 6.48 W at 8.1 V, discharging
    EXPECT_FALSE(supply->isExternalPowerConnected);
    EXPECT_FALSE(supply->adapterWatts.has_value());

    auto reading = BatteryProvider(std::make_shared<PowerSupplyRegistry>(tree.root(), nullptr)).read();
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->sample.state, PowerState::discharging);
    // Multiplying by the same 8.1 V gives back the 6.48 W the current was worked out from, now
    // with its sign.
    EXPECT_DOUBLE_EQ(*reading->sample.wattage, -0.8 * 8.1);
    EXPECT_FALSE(reading->diagnostics.has_value()); // this battery reports no cycle count

    // A USB-C PD charger comes online: 20 V at 3.25 A.
    tree.write(QStringLiteral("/sys/class/power_supply/ucsi-source-psy-USBC000:001/uevent"),
               "POWER_SUPPLY_TYPE=USB\nPOWER_SUPPLY_ONLINE=1\nPOWER_SUPPLY_VOLTAGE_MAX=20000000\n"
               "POWER_SUPPLY_CURRENT_MAX=3250000\n");
    // The battery itself says "Not charging", so the acPowered state below can come only from the
    // charger that is online.
    tree.write(QStringLiteral("/sys/class/power_supply/BAT1/uevent"),
               "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_STATUS=Not charging\nPOWER_SUPPLY_CAPACITY=80\n"
               "POWER_SUPPLY_TIME_TO_EMPTY_NOW=5400\n");
    reading = BatteryProvider(std::make_shared<PowerSupplyRegistry>(tree.root(), nullptr)).read();
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->sample.state, PowerState::acPowered);
    // The files count in millionths: 20000000 is 20 V and 3250000 is 3.25 A, which makes 65 W.
    EXPECT_EQ(reading->sample.adapterWattage, 65);
    // 5400 seconds / 60 = 90. The time to empty applies because the battery isn't charging.
    EXPECT_EQ(reading->sample.timeRemaining, 90); // the kernel's own estimate, in minutes
}

TEST(PowerSupplyRegistry, ManufactureDateOnlyWhenItNamesADay)
{
    test::FixtureTree tree(QStringLiteral("laptop-energy"));
    PowerSupplyRegistry registry(tree.root(), nullptr);
    // Month, day and the pair together are checked: 30 February fails although both numbers are in
    // range. 1979 and 2108 fail although 1 June exists in both, so the year has bounds too.
    const struct {
        const char* year;
        const char* month;
        const char* day;
        std::optional<QDate> expected;
    } cases[] = {
        {"2025", "1", "15", QDate(2025, 1, 15)}, {"2025", "0", "15", std::nullopt}, {"2025", "13", "15", std::nullopt},
        {"2025", "1", "0", std::nullopt},        {"2025", "2", "30", std::nullopt}, {"1979", "6", "1", std::nullopt},
        {"2108", "6", "1", std::nullopt},
    };
    for (const auto& c : cases) {
        // Each pass replaces the whole file and reads through the same registry, so the valid date
        // of the first row must not linger in the rows after it.
        tree.write(QStringLiteral("/sys/class/power_supply/BAT1/uevent"),
                   QByteArray("POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_CAPACITY=80\nPOWER_SUPPLY_MANUFACTURE_YEAR=") + c.year
                       + "\nPOWER_SUPPLY_MANUFACTURE_MONTH=" + c.month + "\nPOWER_SUPPLY_MANUFACTURE_DAY=" + c.day + "\n");
        const auto supply = registry.read();
        // A date that can't be used costs just the date; the rest of the supply is still read.
        ASSERT_TRUE(supply.has_value());
        EXPECT_EQ(supply->manufactureDate, c.expected) << c.year << '-' << c.month << '-' << c.day;
    }
}

TEST(PowerSupplyRegistry, DesktopHasNoBattery)
{
    // A root that doesn't exist gives the same answer as a machine without a battery: no reading,
    // and no error.
    for (const char* machine : {"desktop", "nonexistent"})
        EXPECT_FALSE(BatteryProvider(std::make_shared<PowerSupplyRegistry>(test::machineRoot(QString::fromLatin1(machine)), nullptr))
                         .read()
                         .has_value())
            << machine;
}

TEST(PowerSupplyRegistry, TimesComeFromUPowerWhenItRuns)
{
    test::ThreadedServices services;
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    auto* battery = new test::FakeUPowerDevice;
    battery->type = 2;
    // In seconds: 3570 / 60 = 59.5. The fixture battery is charging, so the time to full is the
    // one that counts.
    battery->timeToFull = 3570;
    services.add(QStringLiteral("/org/freedesktop/UPower/devices/battery_BAT0"), battery);
    // The name is claimed after the device is in place, so a client that finds the name also finds
    // the battery.
    services.own(QStringLiteral("org.freedesktop.UPower"));
    LinuxDBusClient dbus(services.client);
    // The same fixture gives no time at all without D-Bus, so the 60 below can come only from
    // UPower.
    const QString root = test::machineRoot(QStringLiteral("laptop-charge"));
    const auto reading = BatteryProvider(std::make_shared<PowerSupplyRegistry>(root, &dbus)).read();
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->sample.timeRemaining, 60); // 59.5 minutes to full, rounded
}

TEST(LowPowerModeMonitor, ReadsThePowerSaverProfile)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Service and client get separate connections to a private bus, so the calls really cross the
    // bus and don't touch the daemons of the test machine.
    QDBusConnection daemons = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-profile-daemons"));
    LinuxDBusClient dbus(QDBusConnection::connectToBus(bus.address(), QStringLiteral("profile-client")));
    test::FakePowerProfiles current(false);
    test::FakePowerProfiles older(true);
    // Both objects are exported from the start, but nobody can reach them by service name until
    // the names are registered further down.
    daemons.registerObject(QStringLiteral("/org/freedesktop/UPower/PowerProfiles"), &current, QDBusConnection::ExportAdaptors);
    daemons.registerObject(QStringLiteral("/net/hadess/PowerProfiles"), &older, QDBusConnection::ExportAdaptors);
    // The daemons answer on this thread: read from another.
    const auto read = [&] {
        // Runs on a worker because a blocking call made here would stop this thread from answering
        // it. The captures are by reference, which holds as long as the wait below outlasts the
        // task.
        QFuture<std::optional<bool>> answer = QtConcurrent::run([&] { return LowPowerModeMonitor::read(dbus); });
        EXPECT_TRUE(test::waitUntil([&] { return answer.isFinished(); }));
        return answer.result();
    };

    // No daemon answers: the mode is unknown, not off.
    EXPECT_EQ(read(), std::nullopt);
    older.activeProfile = QStringLiteral("power-saver");
    daemons.registerService(QStringLiteral("net.hadess.PowerProfiles"));
    EXPECT_EQ(read(), true);
    // The current bus name is asked first.
    daemons.registerService(QStringLiteral("org.freedesktop.UPower.PowerProfiles"));
    // The older service still says power-saver, so false shows that its answer is no longer used
    // once the current name exists.
    EXPECT_EQ(read(), false);

    // A change the daemon announces is followed; one under another interface is not.
    std::unique_ptr<LowPowerModeMonitor> monitor;
    // Built on a worker for the same reason as the reads above.
    QFuture<void> made = QtConcurrent::run([&] {
        monitor = std::make_unique<LowPowerModeMonitor>(dbus, dbus.connection(DBusBus::system));
        // An object can be pushed to another thread only from the one it lives in, so the move
        // happens inside the worker. From then on its queued events are handled on the test's
        // thread.
        monitor->moveToThread(QCoreApplication::instance()->thread());
    });
    ASSERT_TRUE(test::waitUntil([&] { return made.isFinished(); }));
    QSignalSpy changed(monitor.get(), &LowPowerModeMonitor::changed);
    EXPECT_FALSE(monitor->isEnabled());
    const auto announce = [&](const QString& interface, const QString& profile) {
        // Both announcements have the same path and the same signal; they differ in the interface
        // named by the first argument, so that argument has to be looked at.
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/UPower/PowerProfiles"),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal.setArguments({interface, QVariantMap{{QStringLiteral("ActiveProfile"), profile}}, QStringList{}});
        daemons.send(signal);
    };
    announce(QStringLiteral("org.freedesktop.UPower.Other"), QStringLiteral("power-saver"));
    announce(QStringLiteral("org.freedesktop.UPower.PowerProfiles"), QStringLiteral("power-saver"));
    // Waits instead of checking at once, because the signal travels over the bus and is delivered
    // by the event loop.
    ASSERT_TRUE(test::waitUntil([&] { return changed.count() == 1; }));
    EXPECT_TRUE(monitor->isEnabled());
    // The signal carries the new state as its argument.
    EXPECT_EQ(changed.at(0).at(0).toBool(), true);
    // The monitor uses the client's connection, so it goes before the connections are closed.
    monitor.reset();
    // Qt keeps a named connection until it is disconnected by that name; letting the local copy go
    // out of scope is not enough.
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-profile-daemons"));
    QDBusConnection::disconnectFromBus(QStringLiteral("profile-client"));
}

// Below a fixture root the supplies' folders are watched: a reading replaced
// whole is told, and so is one of a supply that appeared after the start.
TEST(PowerSupplyChangeWatch, FollowsReadingsReplacedInTheSuppliesOfAFixtureRoot)
{
    QTemporaryDir root;
    const QString supplies = root.path() + QStringLiteral("/sys/class/power_supply");
    // BAT0 has to exist before the watch starts, to stand for a supply known from the beginning;
    // AC is added later for the other case.
    ASSERT_TRUE(QDir().mkpath(supplies + QStringLiteral("/BAT0")));
    int told = 0;
    PowerSupplyChangeWatch watch(root.path(), [&] { ++told; });
    ASSERT_TRUE(watch.isWatching());
    // Writes a neighbouring file and renames it over the target, so a reader sees either the old
    // contents or the new ones. It also works when the target doesn't exist yet, as in both uses
    // below.
    const auto replace = [](const QString& path, const QByteArray& bytes) {
        QFile file(path + QStringLiteral(".new"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what is still buffered; a rename before that could put an incomplete
        // file in place.
        file.close();
        // The plain rename call replaces an existing target, which QFile::rename refuses to do.
        ASSERT_TRUE(::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0);
    };

    replace(supplies + QStringLiteral("/BAT0/uevent"), "POWER_SUPPLY_CAPACITY=50\n");
    // Asks for at least one call, not exactly one, since a single replacement touches the folder
    // more than once. The 60000 ms are just an upper limit; the wait ends as soon as the condition
    // holds.
    ASSERT_TRUE(test::waitUntil([&] { return told >= 1; }, 60000));

    ASSERT_TRUE(QDir().mkpath(supplies + QStringLiteral("/AC")));
    ASSERT_TRUE(test::waitUntil([&] { return told >= 2; }, 60000));
    // The count is taken anew because the number of calls so far isn't fixed; the last check needs
    // just one more than this.
    const int before = told;
    replace(supplies + QStringLiteral("/AC/uevent"), "POWER_SUPPLY_ONLINE=1\n");
    EXPECT_TRUE(test::waitUntil([&] { return told > before; }, 60000));
}
