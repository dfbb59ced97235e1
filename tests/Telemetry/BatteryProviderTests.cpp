// Battery provider: the property parsers, the power-supply registry and low-power mode.
#include "QuorvelKit/Platform/FakeDBusClient.h"
#include "QuorvelKit/Platform/Linux/LowPowerModeMonitor.h"
#include "QuorvelKit/Telemetry/BatteryProvider.h"
#include "tests/Telemetry/FixtureTree.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

QVariantMap base()
{
    return {{"CurrentCapacity", 50}, {"MaxCapacity", 100}};
}

QVariantMap with(QVariantMap map, const QVariantMap& more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QVariantMap healthKeys()
{
    return with(base(), {{"DesignCapacity", 5000}, {"CycleCount", 120}, {"AppleRawMaxCapacity", 4500}});
}

} // namespace

TEST(BatteryProvider, ParsesTheSample)
{
    EXPECT_FALSE(BatteryProvider::parseSmartBatterySample({}).has_value());
    EXPECT_FALSE(BatteryProvider::parseSmartBatterySample(with(healthKeys(), {{"MaxCapacity", 0}})).has_value());
    QVariantMap noMax = healthKeys();
    noMax.remove("MaxCapacity");
    EXPECT_FALSE(BatteryProvider::parseSmartBatterySample(noMax).has_value());

    // Percentage-style gauges may read above their maximum.
    EXPECT_EQ(BatteryProvider::parseSmartBatterySample({{"CurrentCapacity", 4200}, {"MaxCapacity", 4000}})->level, 1.0);

    auto s = BatteryProvider::parseSmartBatterySample(
        with(base(), {{"ExternalConnected", true}, {"IsCharging", false}, {"AvgTimeToEmpty", 300}, {"AvgTimeToFull", 20}}));
    EXPECT_EQ(s->state, PowerState::acPowered);
    EXPECT_EQ(s->timeRemaining, 300);
    EXPECT_TRUE(s->isPresent);
    EXPECT_FALSE(s->lowPowerModeEnabled);

    s = BatteryProvider::parseSmartBatterySample(with(base(), {{"ExternalConnected", false},
                                                                {"IsCharging", true},
                                                                {"AvgTimeToFull", 45},
                                                                {"AdapterDetails", QVariantMap{{"Watts", 61}}}}));
    EXPECT_EQ(s->state, PowerState::discharging);
    EXPECT_EQ(s->timeRemaining, 45);
    EXPECT_EQ(s->wattage, 61.0); // charging flag set, no voltage: the adapter rating stands in
    EXPECT_EQ(s->adapterWattage, 61);

    const struct {
        qint64 minutes;
        std::optional<qint64> expected;
    } times[] = {{65535, std::nullopt}, {0, std::nullopt}, {65534, 65534}, {1, 1}, {-3, std::nullopt}};
    for (const auto& t : times)
        EXPECT_EQ(BatteryProvider::parseSmartBatterySample(with(base(), {{"AvgTimeToEmpty", t.minutes}}))->timeRemaining,
                  t.expected)
            << t.minutes;

    // Electrical figures: mA x mV with its sign; without voltage only a charging
    // battery takes the adapter rating.
    s = BatteryProvider::parseSmartBatterySample(with(base(), {{"Voltage", 12850}, {"Amperage", -1500}}));
    EXPECT_DOUBLE_EQ(*s->wattage, -1.5 * 12.85);
    s = BatteryProvider::parseSmartBatterySample(with(base(), {{"AdapterDetails", QVariantMap{{"Watts", 30}}}}));
    EXPECT_FALSE(s->wattage.has_value());
    s = BatteryProvider::parseSmartBatterySample(
        with(base(), {{"PowerDistribution", QVariantMap{{"IPDWattageOverride", 96500}}}, {"AdapterDetails", QVariantMap{}}}));
    EXPECT_EQ(s->adapterWattage, 96);

    // Booleans stored as integers; BatteryInstalled false.
    s = BatteryProvider::parseSmartBatterySample(
        with(base(), {{"ExternalConnected", 2}, {"IsCharging", 1}, {"BatteryInstalled", false}}));
    EXPECT_EQ(s->state, PowerState::charging);
    EXPECT_FALSE(s->isPresent);
    // A key of the wrong kind counts as absent.
    s = BatteryProvider::parseSmartBatterySample(with(base(), {{"ExternalConnected", QStringLiteral("yes")}}));
    EXPECT_EQ(s->state, PowerState::discharging);
}

TEST(BatteryProvider, ParsesTheDiagnostics)
{
    auto d = BatteryProvider::parseSmartBatteryDiagnostics(with(
        healthKeys(),
        {{"Temperature", 3012}, {"Voltage", 12850}, {"Amperage", -1500}, {"Serial", "F5D"}, {"AppleRawCurrentCapacity", 2200}}));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->designCapacity, 5000);
    EXPECT_EQ(d->fullChargeCapacity, 4500);
    EXPECT_EQ(d->reportedCycleCount, 120);
    EXPECT_EQ(d->source, BatteryDiagnostics::Source::hardware);
    EXPECT_FALSE(d->reportedHealth.has_value());
    EXPECT_DOUBLE_EQ(*d->temperature, 30.12);
    EXPECT_DOUBLE_EQ(*d->voltage, 12.85);
    EXPECT_DOUBLE_EQ(*d->amperage, -1.5);
    EXPECT_EQ(d->serial, QStringLiteral("F5D"));
    EXPECT_EQ(d->currentCapacity, 2200);

    // The design capacity may sit in the battery data only; without a cycle
    // count or a positive design capacity there are no diagnostics.
    QVariantMap nested = healthKeys();
    nested.remove("DesignCapacity");
    nested.insert("BatteryData", QVariantMap{{"DesignCapacity", 6000}, {"Serial", "NESTED"}});
    d = BatteryProvider::parseSmartBatteryDiagnostics(nested);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->designCapacity, 6000);
    EXPECT_EQ(d->serial, QStringLiteral("NESTED"));
    QVariantMap noCycles = healthKeys();
    noCycles.remove("CycleCount");
    EXPECT_FALSE(BatteryProvider::parseSmartBatteryDiagnostics(noCycles).has_value());
    EXPECT_FALSE(BatteryProvider::parseSmartBatteryDiagnostics(with(healthKeys(), {{"DesignCapacity", 0}})).has_value());

    // Full-charge capacity falls back through the nominal capacity to MaxCapacity.
    QVariantMap fallback = healthKeys();
    fallback.remove("AppleRawMaxCapacity");
    EXPECT_EQ(BatteryProvider::parseSmartBatteryDiagnostics(fallback)->fullChargeCapacity, 100);
    fallback.insert("NominalChargeCapacity", 4400);
    EXPECT_EQ(BatteryProvider::parseSmartBatteryDiagnostics(fallback)->fullChargeCapacity, 4400);
}

TEST(BatteryProvider, DecodesPackedManufactureDates)
{
    const auto date = BatteryProvider::decodeManufactureDate((45 << 9) | (1 << 5) | 15);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->toDateTime().toLocalTime().date(), QDate(2025, 1, 15));
    EXPECT_EQ(date->toDateTime().toLocalTime().time(), QTime(0, 0));
    for (const qint64 invalid : {qint64((45 << 9) | (0 << 5) | 15), qint64((45 << 9) | (13 << 5) | 15),
                                 qint64((45 << 9) | (1 << 5)), qint64(0), qint64(65536), qint64((45 << 9) | (2 << 5) | 30)})
        EXPECT_FALSE(BatteryProvider::decodeManufactureDate(invalid).has_value()) << invalid;
}

TEST(PowerSupplyRegistry, ChargeBasedLaptopBattery)
{
    const QString root = test::machineRoot(QStringLiteral("laptop-charge"));
    const auto reading = BatteryProvider(std::make_shared<PowerSupplyRegistry>(root, nullptr)).read();
    ASSERT_TRUE(reading.has_value());
    const BatterySample& s = reading->sample;
    EXPECT_DOUBLE_EQ(s.level, 0.70);
    EXPECT_EQ(s.state, PowerState::charging);
    EXPECT_FALSE(s.timeRemaining.has_value()); // neither UPower nor the kernel estimates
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
    EXPECT_NEAR(d.health(), 4310.0 / 4948.0 * 100.0, 1e-9);
}

TEST(PowerSupplyRegistry, EnergyBasedBatteryInMilliampHours)
{
    test::FixtureTree tree(QStringLiteral("laptop-energy"));
    PowerSupplyRegistry registry(tree.root(), nullptr);
    auto properties = registry.batteryProperties();
    ASSERT_TRUE(properties.has_value());
    EXPECT_EQ(properties->value("DesignCapacity").toLongLong(), 7105); // 54 Wh at 7.6 V
    EXPECT_EQ(properties->value("AppleRawMaxCapacity").toLongLong(), 6000);
    EXPECT_EQ(properties->value("AppleRawCurrentCapacity").toLongLong(), 3000);
    EXPECT_DOUBLE_EQ(properties->value("Amperage").toDouble(), -800.0); // 6.48 W at 8.1 V, discharging
    EXPECT_FALSE(properties->value("ExternalConnected").toBool());
    EXPECT_FALSE(properties->contains("AdapterDetails"));

    auto reading = BatteryProvider(std::make_shared<PowerSupplyRegistry>(tree.root(), nullptr)).read();
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->sample.state, PowerState::discharging);
    EXPECT_DOUBLE_EQ(*reading->sample.wattage, -0.8 * 8.1);
    EXPECT_FALSE(reading->diagnostics.has_value()); // this battery reports no cycle count

    // A USB-C PD charger comes online: 20 V at 3.25 A.
    tree.write(QStringLiteral("/sys/class/power_supply/ucsi-source-psy-USBC000:001/uevent"),
               "POWER_SUPPLY_TYPE=USB\nPOWER_SUPPLY_ONLINE=1\nPOWER_SUPPLY_VOLTAGE_MAX=20000000\n"
               "POWER_SUPPLY_CURRENT_MAX=3250000\n");
    tree.write(QStringLiteral("/sys/class/power_supply/BAT1/uevent"),
               "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_STATUS=Not charging\nPOWER_SUPPLY_CAPACITY=80\n"
               "POWER_SUPPLY_TIME_TO_EMPTY_NOW=5400\n");
    reading = BatteryProvider(std::make_shared<PowerSupplyRegistry>(tree.root(), nullptr)).read();
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->sample.state, PowerState::acPowered);
    EXPECT_EQ(reading->sample.adapterWattage, 65);
    EXPECT_EQ(reading->sample.timeRemaining, 90); // the kernel's own estimate, in minutes
}

TEST(PowerSupplyRegistry, DesktopHasNoBattery)
{
    for (const char* machine : {"desktop", "nonexistent"})
        EXPECT_FALSE(BatteryProvider(std::make_shared<PowerSupplyRegistry>(test::machineRoot(QString::fromLatin1(machine)), nullptr))
                         .read()
                         .has_value())
            << machine;
}

TEST(PowerSupplyRegistry, TimesComeFromUPowerWhenItRuns)
{
    FakeDBusClient dbus;
    const QString upower = QStringLiteral("org.freedesktop.UPower");
    dbus.setProperties(DBusBus::system, upower, QStringLiteral("/org/freedesktop/UPower/devices/battery_BAT0"),
                       QStringLiteral("org.freedesktop.UPower.Device"),
                       {{"TimeToEmpty", qint64(0)}, {"TimeToFull", qint64(3570)}});
    const QString root = test::machineRoot(QStringLiteral("laptop-charge"));
    const auto reading = BatteryProvider(std::make_shared<PowerSupplyRegistry>(root, &dbus)).read();
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->sample.timeRemaining, 60); // 59.5 minutes to full, rounded
}

TEST(LowPowerModeMonitor, ReadsThePowerSaverProfile)
{
    FakeDBusClient dbus;
    EXPECT_FALSE(LowPowerModeMonitor::read(dbus));
    dbus.setProperties(DBusBus::system, QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("/net/hadess/PowerProfiles"),
                       QStringLiteral("net.hadess.PowerProfiles"), {{"ActiveProfile", "power-saver"}});
    EXPECT_TRUE(LowPowerModeMonitor::read(dbus));
    // The current bus name is asked first.
    dbus.setProperties(DBusBus::system, QStringLiteral("org.freedesktop.UPower.PowerProfiles"),
                       QStringLiteral("/org/freedesktop/UPower/PowerProfiles"),
                       QStringLiteral("org.freedesktop.UPower.PowerProfiles"), {{"ActiveProfile", "balanced"}});
    EXPECT_FALSE(LowPowerModeMonitor::read(dbus));

    LowPowerModeMonitor monitor(dbus, QDBusConnection(QStringLiteral("none")));
    QSignalSpy changed(&monitor, &LowPowerModeMonitor::changed);
    EXPECT_FALSE(monitor.isEnabled());
    dbus.setProperties(DBusBus::system, QStringLiteral("org.freedesktop.UPower.PowerProfiles"),
                       QStringLiteral("/org/freedesktop/UPower/PowerProfiles"),
                       QStringLiteral("org.freedesktop.UPower.PowerProfiles"), {{"ActiveProfile", "power-saver"}});
    monitor.refresh();
    monitor.refresh();
    EXPECT_TRUE(monitor.isEnabled());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toBool(), true);
}
