/*
 * Turns one reading of the machine's buses and power supply into a snapshot for display. scan()
 * runs on the engine's executor, reads the sources it was given and passes the readings to static
 * functions that share no state, so each can also be called alone with a prepared reading. Device
 * trees are flattened into one list, parent before child, and the list's length at that moment
 * goes into each new id. Speed texts from both buses pass through parseLinkSpeed, which looks them
 * up in a fixed table of tiers.
 */
#include "QuorvelKit/Care/USBThunderboltInspectorEngine.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QRegularExpression>

#include <cmath>

namespace quorvel {
namespace {

using SpeedKind = USBLinkSpeedTier::Kind;

// Nothing is rounded to the nearest tier: 1.5 and 12 both give usb1, while 2500 gives nothing and
// leaves the caller to keep the text.
std::optional<SpeedKind> tierForMbps(double mbps)
{
    static const std::pair<double, SpeedKind> tiers[] = {
        {1.5, SpeedKind::usb1},        {12, SpeedKind::usb1},          {480, SpeedKind::usb2},
        {5000, SpeedKind::usb3Gen1},   {10000, SpeedKind::usb3Gen2},   {20000, SpeedKind::usb3Gen2x2},
        {40000, SpeedKind::thunderbolt40}, {80000, SpeedKind::thunderbolt80},
    };
    // The value comes from a decimal text times 1 or 1000 and may carry a rounding error; the
    // tolerance absorbs that and is far too small to let two tiers meet.
    for (const auto& [value, kind] : tiers)
        if (std::fabs(mbps - value) < 1e-6)
            return kind;
    return std::nullopt;
}

// Bus power from a text such as "500mA": its digits, absent without any or
// past 64 bits.
std::optional<qint64> busPowerDigits(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString digits;
    for (const QChar c : *text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    bool ok = false;
    // An empty string and an overflow both make the conversion report failure, so one check covers
    // the two cases.
    const qint64 value = digits.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Looks for parts of the name in any letter case, so "xHCI Host Controller" matches. It backs up
// the reading's own root-hub flag for controllers that do not carry it.
bool isBusController(const QString& name)
{
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("usb31gen2")) || lower.contains(QLatin1String("xhci"))
        || lower.contains(QLatin1String("root hub"));
}

// Recurses after appending, so a child's id counts its parent: starting from an empty list, the
// first device ends in "-0" and its first child in "-1".
void addThunderboltDevice(const ThunderboltDeviceReading& reading, QList<ConnectedBusDevice>& out)
{
    ConnectedBusDevice device;
    device.name = reading.deviceName.value_or(QStringLiteral("Thunderbolt Device"));
    device.manufacturer = reading.vendorName;
    device.busKind = QStringLiteral("Thunderbolt");
    // The link's speed is the speed of one lane times the lanes bonded.
    std::optional<QString> speed = reading.rxSpeed;
    // Two lanes of "20.0 Gb/s" become "40 Gb/s" and land on thunderbolt40; the 20 alone would land
    // on usb3Gen2x2. A missing lane count or a single lane leaves the text as read.
    if (speed && reading.rxLanes && *reading.rxLanes > 1) {
        static const QRegularExpression perLane(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*(\\S+)\\s*$"));
        const auto match = perLane.match(*speed);
        if (match.hasMatch())
            speed = QString::number(match.captured(1).toDouble() * double(*reading.rxLanes)) + QLatin1Char(' ')
                + match.captured(2);
    }
    // No default unit is given here, so a bare number ends as an unknown speed.
    device.speedTier = USBThunderboltInspectorEngine::parseLinkSpeed(speed);
    device.isStorageDevice = USBThunderboltInspectorEngine::isLikelyStorageDevice(device.name, false);
    // The list length keeps ids apart when two devices have the same name.
    device.id = QStringLiteral("tb-") + device.name + QLatin1Char('-') + QString::number(out.size());
    out.append(device);
    for (const ThunderboltDeviceReading& child : reading.children)
        addThunderboltDevice(child, out);
}

void addUsbDevice(const UsbDeviceReading& reading, QList<ConnectedBusDevice>& out)
{
    const QString name = reading.product.value_or(QStringLiteral("USB Device"));
    // Only the entry itself is left out; the recursion at the end runs either way, because the
    // real devices hang below the hubs and controllers.
    if (!reading.isRootHub && !isBusController(name)) {
        ConnectedBusDevice device;
        device.name = name;
        device.manufacturer = reading.manufacturer;
        device.busKind = QStringLiteral("USB");
        // The kernel writes the speed in Mb/s without a unit.
        device.speedTier = USBThunderboltInspectorEngine::parseLinkSpeed(reading.speed, QStringLiteral("Mb/s"));
        device.mountPoints = reading.mountPoints;
        device.isStorageDevice = USBThunderboltInspectorEngine::isLikelyStorageDevice(name, reading.hasMassStorage);
        device.busPowerMilliAmps = busPowerDigits(reading.maxPower);
        // Both conditions are needed: a slow link is normal for a device not taken for storage,
        // and an unknown speed does not count as slow.
        if (device.isStorageDevice && device.speedTier.isSlowForStorage()) {
            device.isSlowCableWarning = true;
            device.warningMessage = USBThunderboltInspectorEngine::slowCableMessage(device.speedTier);
        }
        // The count includes the Thunderbolt devices listed before, since both kinds share one
        // list.
        device.id = QStringLiteral("usb-") + name + QLatin1Char('-') + QString::number(out.size());
        out.append(device);
    }
    for (const UsbDeviceReading& child : reading.children)
        addUsbDevice(child, out);
}

} // namespace

USBThunderboltInspectorEngine::USBThunderboltInspectorEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.usb-inspector"), QThread::LowPriority))
{
    // A scan each time the disks screen shows; it leaves nothing on the thread.
    m_executor->endThreadWhenIdle();
    // Filled in once here so that scan() can call the clock without a check; the two sources may
    // stay null and are tested in each scan.
    if (!m_dependencies.clock)
        m_dependencies.clock = [] { return Date::now(); };
}

QFuture<USBThunderboltSnapshot> USBThunderboltInspectorEngine::scan()
{
    // The job works on its own copy of the dependencies, so it touches no member of the engine and
    // its shared pointers keep the sources alive while it runs.
    return m_executor->submit([deps = m_dependencies] {
        USBThunderboltSnapshot snapshot;
        snapshot.power = powerFrom(deps.power ? deps.power->read() : std::nullopt);
        if (deps.buses) {
            // One reading feeds both lists, so ports and devices describe the same moment.
            const BusTopology topology = deps.buses->read();
            snapshot.ports = portsFrom(topology);
            snapshot.devices = devicesFrom(topology);
        }
        snapshot.scannedAt = deps.clock();
        return snapshot;
    });
}

// Tries the fixed words first, then a number with a unit, which it scales to Mb/s. "Up to 40 Gb/s"
// gives 40 and "gb/s", so 40 times 1000 is 40000 and the tier is thunderbolt40.
USBLinkSpeedTier USBThunderboltInspectorEngine::parseLinkSpeed(const std::optional<QString>& text,
                                                              const QString& defaultUnit)
{
    if (!text)
        return USBLinkSpeedTier::unknown();
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return USBLinkSpeedTier::unknown();
    const QString lower = trimmed.toLower();
    if (lower == QLatin1String("high_speed"))
        return USBLinkSpeedTier::of(SpeedKind::usb2);
    if (lower == QLatin1String("full_speed") || lower == QLatin1String("low_speed"))
        return USBLinkSpeedTier::of(SpeedKind::usb1);

    // Anchored at both ends, so trailing words make the whole text unknown instead of half read.
    // It knows lower case only and therefore needs the lowered text.
    static const QRegularExpression numberAndUnit(
        QStringLiteral("^(?:up to\\s+)?(\\d+(?:\\.\\d+)?)\\s*[_ ]?\\s*([a-z/]*)$"));
    const auto match = numberAndUnit.match(lower);
    if (!match.hasMatch())
        return USBLinkSpeedTier::unknown();
    QString unit = match.captured(2);
    // A unit written in the text wins over the default.
    if (unit.isEmpty())
        unit = defaultUnit.toLower();
    // Zero marks a unit that was not recognised, which includes an empty default.
    double scale = 0;
    if (unit == QLatin1String("mb/s") || unit == QLatin1String("mbps") || unit == QLatin1String("mbit/s")
        || unit == QLatin1String("mb"))
        scale = 1;
    else if (unit == QLatin1String("gb/s") || unit == QLatin1String("gbps") || unit == QLatin1String("gbit/s")
             || unit == QLatin1String("gb"))
        scale = 1000;
    if (scale == 0)
        return USBLinkSpeedTier::unknown();
    const double mbps = match.captured(1).toDouble() * scale;
    // With "Mb/s" as default, "5000" is usb3Gen1, but "2500" has no tier and is kept as "2500
    // Mb/s", with the unit added because the text had none.
    if (const auto kind = tierForMbps(mbps))
        return USBLinkSpeedTier::of(*kind);
    // A real speed without a tier of its own: shown as read.
    return USBLinkSpeedTier::unknown(match.captured(2).isEmpty() ? trimmed + QLatin1Char(' ') + defaultUnit : trimmed);
}

bool USBThunderboltInspectorEngine::isLikelyStorageDevice(const QString& name, bool hasMedia)
{
    if (hasMedia)
        return true;
    // Hints are matched anywhere in the lowered name, so they must be lower case. The space in "wd
    // " means that the letters have to end a word.
    static const char* const hints[] = {"ssd",     "nvme", "external", "disk",     "drive",  "t7",
                                        "t5",      "t9",   "sandisk",  "crucial",  "wd ",    "seagate",
                                        "lacie",   "enclosure", "card reader"};
    const QString lower = name.toLower();
    for (const char* hint : hints)
        if (lower.contains(QLatin1String(hint)))
            return true;
    return false;
}

QString USBThunderboltInspectorEngine::slowCableMessage(const USBLinkSpeedTier& tier)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Capped at %@. Use a USB 3.2/Thunderbolt data cable or a port "
                                                "directly on your computer."),
                   {tier.displayLabel()});
}

// Ids hold list positions, so a change to this order or to what is left out also changes the ids
// of the devices that follow.
QList<ConnectedBusDevice> USBThunderboltInspectorEngine::devicesFrom(const BusTopology& topology)
{
    QList<ConnectedBusDevice> out;
    for (const ThunderboltDomainReading& domain : topology.thunderboltDomains)
        for (const ThunderboltDeviceReading& device : domain.devices)
            addThunderboltDevice(device, out);
    for (const UsbDeviceReading& hub : topology.usbRootHubs)
        addUsbDevice(hub, out);
    return out;
}

QList<ThunderboltPortSummary> USBThunderboltInspectorEngine::portsFrom(const BusTopology& topology)
{
    QList<ThunderboltPortSummary> out;
    for (const ThunderboltDomainReading& domain : topology.thunderboltDomains) {
        // Drops the first six characters: "domain0" becomes "Thunderbolt Bus 0".
        const QString busName = QStringLiteral("Thunderbolt Bus ") + domain.name.mid(6);
        QString maxSpeed;
        // Generations above 3 share the label of 3, and those below 2 share the lowest.
        if (domain.generation)
            maxSpeed = *domain.generation >= 3 ? QStringLiteral("Up to 40 Gb/s")
                : *domain.generation == 2      ? QStringLiteral("Up to 20 Gb/s")
                                               : QStringLiteral("Up to 10 Gb/s");
        for (const ThunderboltPortReading& port : domain.ports) {
            ThunderboltPortSummary summary;
            summary.busName = busName;
            summary.receptacleID = QString::number(port.number);
            summary.id = busName + QLatin1Char('-') + summary.receptacleID;
            summary.maxSpeedLabel = maxSpeed;
            summary.isConnected = port.isConnected;
            summary.connectedDeviceName = port.connectedDeviceName;
            out.append(summary);
        }
    }
    return out;
}

PowerDeliverySummary USBThunderboltInspectorEngine::powerFrom(const std::optional<PowerSupplyReading>& reading)
{
    PowerDeliverySummary power;
    if (!reading) {
        // A machine that runs with no supply device to read is on some
        // external power, but which one (and whether mains) is not known.
        power.isExternalConnected = true;
        power.isReported = false;
        return power;
    }
    power.isExternalConnected = reading->isExternalPowerConnected;
    power.isCharging = reading->isCharging;
    power.adapterWatts = reading->adapterWatts;
    power.adapterVoltageMillivolts = reading->adapterVoltageMillivolts;
    power.adapterCurrentMilliamps = reading->adapterCurrentMilliamps;
    power.adapterName = reading->adapterName;
    // Both figures are needed. -1500 mA at 12000 mV is -1.5 times 12, so -18 W; the sign stays
    // here and is dropped only when the text is made.
    if (reading->currentMilliamps && reading->voltageMillivolts)
        power.liveSystemPowerWatts = (*reading->currentMilliamps / 1000.0) * (*reading->voltageMillivolts / 1000.0);
    return power;
}

} // namespace quorvel
