/*
 * Checks how raw bus and power readings become the device list, port list and power summary. Most
 * checks call the engine's static functions directly on readings filled in by hand. The others run
 * a whole scan through scripted sources and compare its snapshot with the direct result, so the
 * scan is shown to add no changes of its own. Device identifiers carry a running index, which
 * makes the order of the readings part of the expected results.
 */
#include "QuorvelKit/Care/USBThunderboltInspectorEngine.h"

#include <gtest/gtest.h>

using namespace quorvel;
using Tier = USBLinkSpeedTier;
using TierKind = USBLinkSpeedTier::Kind;

namespace {

// Returns a copy of the same topology on every read, so a scan sees exactly what the test passed
// to devicesFrom().
class ScriptedBuses final : public BusDeviceSource {
public:
    explicit ScriptedBuses(BusTopology topology) : m_topology(std::move(topology)) {}
    BusTopology read() override { return m_topology; }

private:
    BusTopology m_topology;
};

// Returns the same reading every time. An empty optional stands for a machine with no power-supply
// device, which is different from a reading with no values.
class ScriptedBattery final : public BatterySource {
public:
    explicit ScriptedBattery(std::optional<PowerSupplyReading> reading) : m_reading(std::move(reading)) {}
    std::optional<PowerSupplyReading> read() override { return m_reading; }

private:
    std::optional<PowerSupplyReading> m_reading;
};

// Fills only the fields most cases need; the caller sets power, mount points and the like
// afterwards. The product is optional because a device without a name has to get a fallback one.
// Children are held by value, so a child must be complete before it is given to its parent: later
// changes to the original do not reach the tree.
UsbDeviceReading usbDevice(const char* path, std::optional<QString> product, const char* speed,
                           QList<UsbDeviceReading> children = {})
{
    UsbDeviceReading d;
    d.busPath = QLatin1String(path);
    d.product = std::move(product);
    d.speed = QLatin1String(speed);
    d.children = std::move(children);
    return d;
}

} // namespace

TEST(USBThunderboltInspector, LinkSpeedsAreNumberAndUnit)
{
    struct Case {
        std::optional<QString> text;
        // The unit used when the text is a bare number: "5000" with "Mb/s" is USB 3 Gen 1, while
        // "5000" with an empty unit has no speed.
        const char* defaultUnit;
        Tier expected;
    };
    // The rows cover a leading "Up to", surrounding white space, an underscore in place of the
    // space, and units written as "Gb/s", "Gbps" or "mb". Words such as "high_speed" are accepted
    // without a number, but "super_speed" is not among them.
    const Case cases[] = {
        {QStringLiteral("Up to 40 Gb/s"), "", Tier::of(TierKind::thunderbolt40)},
        {QStringLiteral("high_speed"), "", Tier::of(TierKind::usb2)},
        {QStringLiteral("  480 Mb/s \n"), "", Tier::of(TierKind::usb2)},
        {QStringLiteral("480_mb"), "", Tier::of(TierKind::usb2)},
        {QStringLiteral("full_speed"), "", Tier::of(TierKind::usb1)},
        {QStringLiteral("1.5"), "Mb/s", Tier::of(TierKind::usb1)},
        {QStringLiteral("12"), "Mb/s", Tier::of(TierKind::usb1)},
        {QStringLiteral("5000"), "Mb/s", Tier::of(TierKind::usb3Gen1)},
        {QStringLiteral("10000"), "Mb/s", Tier::of(TierKind::usb3Gen2)},
        {QStringLiteral("20 Gbps"), "", Tier::of(TierKind::usb3Gen2x2)},
        {QStringLiteral("80 Gb/s"), "", Tier::of(TierKind::thunderbolt80)},
        // No tier of its own: shown as read (not a substring's tier).
        {QStringLiteral("Up to 120 Gb/s"), "", Tier::unknown(QStringLiteral("Up to 120 Gb/s"))},
        {QStringLiteral("2500"), "Mb/s", Tier::unknown(QStringLiteral("2500 Mb/s"))},
        // No number, or an unknown unit: no speed.
        {QStringLiteral("super_speed"), "", Tier::unknown()},
        {QStringLiteral("480 Xb/s"), "", Tier::unknown()},
        {QStringLiteral("5000"), "", Tier::unknown()},
        {QString(), "", Tier::unknown()},
        {std::nullopt, "", Tier::unknown()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(USBThunderboltInspectorEngine::parseLinkSpeed(c.text, QLatin1String(c.defaultUnit)), c.expected);
    }
    // An unknown tier without text has a fixed label and a dash as its badge; one that carries
    // text shows that text, with the default unit already added ("2500" became "2500 Mb/s").
    EXPECT_EQ(Tier::unknown().displayLabel(), QStringLiteral("Unknown Speed"));
    EXPECT_EQ(Tier::unknown().shortBadge(), QStringLiteral("\u2014"));
    EXPECT_EQ(Tier::unknown(QStringLiteral("2500 Mb/s")).shortBadge(), QStringLiteral("2500 Mb/s"));
    EXPECT_EQ(Tier::of(TierKind::usb3Gen2x2).displayLabel(), QStringLiteral("USB 3.2 Gen 2\u00D72 (20 Gb/s)"));
    EXPECT_EQ(Tier::of(TierKind::usb2).mbpsValue(), 480.0);
    // The limit for storage lies above USB 1 and at or below 5000 Mb/s. The 480 Mb/s stick in the
    // device test shows that USB 2 is on the slow side too.
    EXPECT_TRUE(Tier::of(TierKind::usb1).isSlowForStorage());
    EXPECT_FALSE(Tier::of(TierKind::usb3Gen1).isSlowForStorage());
}

TEST(USBThunderboltInspector, StorageGuess)
{
    const std::pair<const char*, bool> names[] = {
        {"Portable SSD", true}, {"Samsung T7", true}, {"WD Elements", true}, {"Mouse", false}, {"WD My Passport", true},
        {"USB Card Reader", true}, {"Keyboard", false}, {"", false},
    };
    for (const auto& [name, storage] : names)
        EXPECT_EQ(USBThunderboltInspectorEngine::isLikelyStorageDevice(QLatin1String(name), false), storage) << name;
    // The second argument being true is enough by itself, even when the name says otherwise.
    EXPECT_TRUE(USBThunderboltInspectorEngine::isLikelyStorageDevice(QStringLiteral("Keyboard"), true));
}

TEST(USBThunderboltInspector, DevicesWarningsAndIdentifiers)
{
    BusTopology topology;
    UsbDeviceReading stick = usbDevice("1-2.1", QStringLiteral("Portable SSD"), "480");
    stick.maxPower = QStringLiteral("500mA");
    stick.mountPoints = {QStringLiteral("/media/user/SSD")};
    stick.manufacturer = QStringLiteral("ACME");
    UsbDeviceReading keyboard = usbDevice("1-3", QStringLiteral("Keyboard"), "480");
    // Text without a number must give no power value, not zero. The other two devices cover
    // "500mA" and "1500 mA", with and without a space.
    keyboard.maxPower = QStringLiteral("n/a");
    UsbDeviceReading fastDisk = usbDevice("2-1", QStringLiteral("External Disk"), "5000");
    fastDisk.maxPower = QStringLiteral("1500 mA");
    // Built only after the stick and keyboard are complete, because the tree takes copies. The
    // device on "1-4" has no product name and gets the fallback "USB Device".
    UsbDeviceReading root1 = usbDevice("usb1", QStringLiteral("xHCI Host Controller"), "480",
                                       {usbDevice("1-2", QStringLiteral("USB3.1 Gen2 Hub"), "480", {stick}), keyboard,
                                        usbDevice("1-4", std::nullopt, "12")});
    root1.isRootHub = true;
    UsbDeviceReading root2 = usbDevice("usb2", QStringLiteral("xHCI Host Controller"), "10000", {fastDisk});
    root2.isRootHub = true;
    topology.usbRootHubs = {root1, root2};

    ThunderboltDomainReading domain;
    domain.name = QStringLiteral("domain0");
    domain.generation = 3;
    ThunderboltDeviceReading dock;
    dock.route = QStringLiteral("0-1");
    dock.deviceName = QStringLiteral("Dock");
    dock.vendorName = QStringLiteral("ACME");
    dock.rxSpeed = QStringLiteral("20.0 Gb/s");
    // The speed is per lane: 20.0 Gb/s times 2 lanes gives the 40 Gb/s tier expected for the dock.
    dock.rxLanes = 2;
    ThunderboltDeviceReading behind;
    // Only the route is set, so this device shows the fallback name and the unknown tier. It hangs
    // below the dock and must still be listed.
    behind.route = QStringLiteral("0-301");
    dock.children = {behind};
    domain.devices = {dock};
    domain.ports = {{1, QStringLiteral("Dock"), true}, {2, std::nullopt, false}};
    topology.thunderboltDomains = {domain};

    const QList<ConnectedBusDevice> devices = USBThunderboltInspectorEngine::devicesFrom(topology);
    QStringList ids;
    for (const ConnectedBusDevice& d : devices)
        ids.append(d.id);
    // Thunderbolt devices come first, then USB, each parent before its children. One index runs
    // through both groups, and root hubs are left out without using a number: the hub on "1-2" is
    // 2 and the stick behind it is 3. The indices used below follow this order.
    EXPECT_EQ(ids, (QStringList{"tb-Dock-0", "tb-Thunderbolt Device-1", "usb-USB3.1 Gen2 Hub-2",
                                "usb-Portable SSD-3", "usb-Keyboard-4", "usb-USB Device-5", "usb-External Disk-6"}));
    EXPECT_EQ(devices[0].speedTier, Tier::of(TierKind::thunderbolt40));
    EXPECT_EQ(devices[0].busKind, QStringLiteral("Thunderbolt"));
    EXPECT_FALSE(devices[0].busPowerMilliAmps);
    EXPECT_EQ(devices[1].speedTier, Tier::unknown());

    // The warning needs both conditions: the stick is storage and runs at 480 Mb/s. The keyboard
    // has the same speed but is not storage, and the external disk runs at 5000 Mb/s, so neither
    // is warned about.
    const ConnectedBusDevice& slow = devices[3];
    EXPECT_TRUE(slow.isStorageDevice);
    EXPECT_TRUE(slow.isSlowCableWarning);
    EXPECT_EQ(slow.warningMessage, QStringLiteral("Capped at USB 2.0 (480 Mb/s). Use a USB 3.2/Thunderbolt data "
                                                  "cable or a port directly on your computer."));
    EXPECT_EQ(slow.busPowerMilliAmps, 500);
    EXPECT_EQ(slow.mountPoints, QStringList{QStringLiteral("/media/user/SSD")});
    EXPECT_EQ(slow.manufacturer, QStringLiteral("ACME"));
    EXPECT_FALSE(devices[4].isSlowCableWarning);
    EXPECT_FALSE(devices[4].busPowerMilliAmps);
    EXPECT_EQ(devices[5].speedTier, Tier::of(TierKind::usb1));
    EXPECT_FALSE(devices[6].isSlowCableWarning);
    EXPECT_EQ(devices[6].busPowerMilliAmps, 1500);

    const QList<ThunderboltPortSummary> ports = USBThunderboltInspectorEngine::portsFrom(topology);
    ASSERT_EQ(ports.size(), 2);
    // The id joins the number from "domain0" with the port's own number, 1.
    EXPECT_EQ(ports[0].id, QStringLiteral("Thunderbolt Bus 0-1"));
    EXPECT_EQ(ports[0].maxSpeedLabel, QStringLiteral("Up to 40 Gb/s"));
    EXPECT_TRUE(ports[0].isConnected);
    EXPECT_EQ(ports[0].connectedDeviceName, QStringLiteral("Dock"));
    EXPECT_FALSE(ports[1].isConnected);

    // The battery source is null here, and the scan must still deliver the devices. The fixed
    // clock makes the scan time comparable.
    USBThunderboltInspectorEngine engine({std::make_shared<ScriptedBuses>(topology), nullptr, [] { return Date(42); }});
    auto scan = engine.scan();
    scan.waitForFinished();
    const USBThunderboltSnapshot snapshot = scan.result();
    EXPECT_EQ(snapshot.devices, devices);
    EXPECT_EQ(snapshot.scannedAt, Date(42));
    // Stops the test when the list is empty, since its first element is read next.
    ASSERT_EQ(snapshot.slowStorageWarnings().size(), 1);
    EXPECT_EQ(snapshot.slowStorageWarnings()[0].id, QStringLiteral("usb-Portable SSD-3"));
}

TEST(USBThunderboltInspector, PowerSummaryTexts)
{
    PowerSupplyReading discharging;
    // Negative current means the battery is being drained: -1.5 A times 12 V is -18.0 W. The
    // summary keeps the sign, while the headline shows the amount as a draw.
    discharging.currentMilliamps = -1500;
    discharging.voltageMillivolts = 12000;
    PowerDeliverySummary battery = USBThunderboltInspectorEngine::powerFrom(discharging);
    EXPECT_FALSE(battery.isExternalConnected);
    EXPECT_DOUBLE_EQ(*battery.liveSystemPowerWatts, -18.0);
    EXPECT_EQ(battery.headlineText(), QStringLiteral("On Battery (18.0W draw)"));
    EXPECT_FALSE(battery.detailText());
    // Without current and voltage there is no wattage to show, so the headline leaves out the
    // brackets.
    EXPECT_EQ(USBThunderboltInspectorEngine::powerFrom(PowerSupplyReading{}).headlineText(), QStringLiteral("On Battery"));

    PowerSupplyReading charging;
    charging.isExternalPowerConnected = true;
    charging.isCharging = true;
    charging.adapterWatts = 94;
    charging.adapterVoltageMillivolts = 20000;
    charging.adapterCurrentMilliamps = 4700;
    charging.adapterName = QStringLiteral("USB-C PD");
    // These two are the battery's own values, apart from the adapter's: 1.83 A times 12.6 V is
    // 23.058 W, shown as "Live 23.1W". The adapter's 20000 mV and 4700 mA give the "20.0V" and
    // "4.70A" before it.
    charging.currentMilliamps = 1830;
    charging.voltageMillivolts = 12600;
    const PowerDeliverySummary pd = USBThunderboltInspectorEngine::powerFrom(charging);
    EXPECT_TRUE(pd.isCharging);
    EXPECT_EQ(pd.headlineText(), QStringLiteral("94W USB-C PD"));
    EXPECT_EQ(pd.detailText(), QStringLiteral("20.0V \u2022 4.70A \u2022 Live 23.1W"));

    PowerSupplyReading zeroWatts;
    zeroWatts.isExternalPowerConnected = true;
    // An adapter reporting zero watts counts as one of unknown power, so no "0W" appears.
    zeroWatts.adapterWatts = 0;
    EXPECT_EQ(USBThunderboltInspectorEngine::powerFrom(zeroWatts).headlineText(),
              QStringLiteral("External power connected"));

    // A machine with no power-supply device runs on some external power, but
    // nothing tells which: the card says so instead of claiming a connection.
    const PowerDeliverySummary desktop = USBThunderboltInspectorEngine::powerFrom(std::nullopt);
    EXPECT_TRUE(desktop.isExternalConnected);
    EXPECT_FALSE(desktop.isReported);
    EXPECT_EQ(desktop.headlineText(), QStringLiteral("Power source not reported"));

    // The reverse of the earlier scan: no bus source and no clock function. Power must come
    // through unchanged, with empty device and port lists.
    USBThunderboltInspectorEngine engine({nullptr, std::make_shared<ScriptedBattery>(charging), {}});
    auto scan = engine.scan();
    scan.waitForFinished();
    EXPECT_EQ(scan.result().power, pd);
    EXPECT_TRUE(scan.result().devices.isEmpty());
    EXPECT_TRUE(scan.result().ports.isEmpty());
}
