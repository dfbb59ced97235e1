/*
 * Builds one battery reading from the uevent files of the power supply folder. read() first walks
 * all supplies, keeping the first battery and the strongest online adapter, then converts the
 * battery's micro-units into the reading's units. Time estimates come last: upowerTimes() asks
 * UPower over the system bus, and the kernel's own figures serve when it has no answer. The only
 * state kept between calls is whether UPower is present, guarded by m_lock.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyRegistry.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "dbus/BusDaemonProxy.h"
#include "dbus/UPowerDeviceProxy.h"

#include <QMutexLocker>

namespace quorvel {

namespace {

using Uevent = QHash<QByteArray, QByteArray>;

const QString upower = QStringLiteral("org.freedesktop.UPower");

// A missing key gives nullopt, which callers must keep apart from a reported 0.
std::optional<qint64> number(const Uevent& u, const char* key)
{
    const auto it = u.constFind(QByteArray("POWER_SUPPLY_") + key);
    return it == u.cend() ? std::nullopt : kernelfs::parseInt64(*it);
}

QByteArray text(const Uevent& u, const char* key)
{
    return u.value(QByteArray("POWER_SUPPLY_") + key).trimmed();
}

bool isMainsOrUsb(const QByteArray& type)
{
    return type == "Mains" || type.startsWith("USB");
}

// µAh (or µWh over µV) to mAh, rounded.
qint64 microToMilli(qint64 micro)
{
    return saturatingRound<qint64>(double(micro) / 1000.0);
}

} // namespace

PowerSupplyRegistry::PowerSupplyRegistry(QString root, LinuxDBusClient* dbus) : m_root(std::move(root)), m_dbus(dbus)
{
}

// Returns seconds to empty and seconds to full. Without a bus, without UPower or without a battery
// device it returns nullopt, and the caller turns to the kernel's figures.
std::optional<std::pair<qint64, qint64>> PowerSupplyRegistry::upowerTimes(const QString& batteryName)
{
    if (!m_dbus)
        return std::nullopt;
    {
        QMutexLocker lock(&m_lock);
        // The clock is invalid until first started, so the first call asks the bus. Later calls
        // reuse the answer, a negative one too, until upowerRecheckMs has passed; this spares a
        // machine without UPower a query per reading.
        if (!m_upowerChecked.isValid() || m_upowerChecked.elapsed() >= upowerRecheckMs) {
            BusDaemonProxy bus(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                               m_dbus->connection(DBusBus::system));
            bus.setTimeout(LinuxDBusClient::defaultTimeoutMs);
            // The question goes to the bus daemon, so asking does not itself start UPower. The
            // lock is held while waiting, and a second caller then finds the fresh answer.
            QDBusPendingReply<bool> owned = bus.NameHasOwner(upower);
            owned.waitForFinished();
            // An error or a timeout counts as not present.
            m_upowerPresent = !owned.isError() && owned.value();
            m_upowerChecked.start();
        }
        if (!m_upowerPresent)
            return std::nullopt;
    }
    // The battery's own device, else the summary UPower keeps for the panel. A
    // device that is not there reads as type 0 (unknown); a battery is type 2.
    constexpr uint batteryType = 2;
    // For a battery named BAT0 the first path ends in battery_BAT0.
    for (const QString& path : {QStringLiteral("/org/freedesktop/UPower/devices/battery_") + batteryName,
                                QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice")}) {
        UPowerDeviceProxy device(upower, path, m_dbus->connection(DBusBus::system));
        device.setTimeout(LinuxDBusClient::defaultTimeoutMs);
        if (device.type() == batteryType)
            return std::pair{static_cast<qint64>(device.timeToEmpty()), static_cast<qint64>(device.timeToFull())};
    }
    return std::nullopt;
}

std::optional<PowerSupplyReading> PowerSupplyRegistry::read()
{
    const QString folder = kernelfs::path(m_root, QStringLiteral("/sys/class/power_supply"));
    std::optional<std::pair<QString, Uevent>> battery;
    bool haveExternalSupply = false;
    bool externalOnline = false;
    std::optional<qint64> adapterMicroWatts;
    std::optional<qint64> adapterMicroVolts;
    std::optional<qint64> adapterMicroAmps;
    std::optional<QString> adapterName;
    for (const QString& name : kernelfs::entries(folder)) {
        const auto raw = kernelfs::read(folder + QLatin1Char('/') + name + QStringLiteral("/uevent"));
        if (!raw)
            continue;
        const Uevent u = kernelfs::parseKeyValueLines(*raw);
        const QByteArray type = text(u, "TYPE");
        // Scope "Device" marks the battery of a peripheral, such as a wireless mouse, which says
        // nothing about the machine's own power.
        if (text(u, "SCOPE") == "Device")
            continue;
        if (type == "Battery") {
            // Further batteries are ignored; their charge is not added up.
            if (!battery)
                battery = std::pair{name, u};
        } else if (isMainsOrUsb(type)) {
            haveExternalSupply = true;
            const bool online = number(u, "ONLINE").value_or(0) != 0;
            // One online supply is enough, whatever the others say.
            externalOnline = externalOnline || online;
            // USB Power Delivery sources state what they can give.
            const auto volts = number(u, "VOLTAGE_MAX");
            const auto amps = number(u, "CURRENT_MAX");
            if (online && volts && amps && *volts > 0 && *amps > 0) {
                // µV times µA is 1e-12 W, so dividing by 1e6 gives µW: 20,000,000 µV and 3,000,000
                // µA make 60,000,000 µW, or 60 W.
                const double microWatts = double(*volts) * double(*amps) / 1e6;
                // Power, voltage and current are replaced together so that they describe the same
                // adapter. On a tie the earlier one stays.
                if (saturatingRound<qint64>(microWatts) > adapterMicroWatts.value_or(0)) {
                    adapterMicroWatts = saturatingRound<qint64>(microWatts);
                    adapterMicroVolts = volts;
                    adapterMicroAmps = amps;
                }
            }
            // The selected USB type is the bracketed one ("C [PD] PD_PPS").
            if (online && !adapterName) {
                // The open bracket without a closing one matches [PD] as well as [PD_PPS]. The
                // name comes from the first online supply, which need not be the one with the
                // highest power.
                const QByteArray usbType = text(u, "USB_TYPE");
                if (usbType.contains("[PD") || type == "USB_PD")
                    adapterName = QStringLiteral("USB-C PD");
                else if (type.startsWith("USB"))
                    adapterName = QStringLiteral("USB");
                else
                    adapterName = QStringLiteral("AC adapter");
            }
        }
    }
    // A machine with no battery gives no reading at all, even if an adapter was found.
    if (!battery)
        return std::nullopt;

    const QString& name = battery->first;
    const Uevent& u = battery->second;
    const QByteArray status = text(u, "STATUS");
    PowerSupplyReading r;

    // Without this key isInstalled keeps its default.
    if (const auto present = number(u, "PRESENT"))
        r.isInstalled = *present != 0;
    r.isCharging = status == "Charging";
    r.isFullyCharged = status == "Full";
    // Without a mains supply to ask, the battery's own status tells whether power comes in.
    r.isExternalPowerConnected =
        haveExternalSupply ? externalOnline : (status == "Charging" || status == "Full" || status == "Not charging");

    // Capacities in mAh.
    const auto voltageNow = number(u, "VOLTAGE_NOW");
    // Energy is converted at the design voltage because the present voltage moves with the charge,
    // which would make a fixed capacity seem to change. The present voltage is only the
    // substitute.
    const auto designVoltage = number(u, "VOLTAGE_MIN_DESIGN").has_value() ? number(u, "VOLTAGE_MIN_DESIGN") : voltageNow;
    const auto capacity = [&](const char* charge, const char* energy) -> std::optional<qint64> {
        if (const auto microAmpHours = number(u, charge))
            return microToMilli(*microAmpHours);
        // Some drivers report energy instead of charge. 50,000,000 µWh at 11,400,000 µV gives 4386
        // mAh. A voltage of zero or less is refused, as it would spoil the division.
        const auto microWattHours = number(u, energy);
        if (microWattHours && designVoltage && *designVoltage > 0)
            return saturatingRound<qint64>(double(*microWattHours) / double(*designVoltage) * 1000.0);
        return std::nullopt;
    };
    r.chargePercent = number(u, "CAPACITY");
    r.chargeMilliampHours = capacity("CHARGE_NOW", "ENERGY_NOW");
    r.fullChargeMilliampHours = capacity("CHARGE_FULL", "ENERGY_FULL");
    r.designCapacityMilliampHours = capacity("CHARGE_FULL_DESIGN", "ENERGY_FULL_DESIGN");
    r.cycleCount = number(u, "CYCLE_COUNT");

    // Electrical figures. Drivers disagree on the sign of the current; the
    // status says which way it flows.
    if (voltageNow)
        r.voltageMillivolts = double(*voltageNow) / 1000.0;
    // A reported current is preferred; otherwise it is worked out from power and voltage:
    // 15,000,000 µW at 12,000,000 µV is 1250 mA.
    std::optional<double> milliAmps;
    if (const auto current = number(u, "CURRENT_NOW"))
        milliAmps = double(*current) / 1000.0;
    else if (const auto power = number(u, "POWER_NOW"); power && voltageNow && *voltageNow > 0)
        milliAmps = double(*power) / double(*voltageNow) * 1000.0;
    if (milliAmps) {
        // Negative means current leaving the battery. For any other status, such as "Full", the
        // driver's sign is kept.
        if (status == "Discharging")
            milliAmps = -std::abs(*milliAmps);
        else if (status == "Charging")
            milliAmps = std::abs(*milliAmps);
        r.currentMilliamps = milliAmps;
    }
    // The kernel counts in tenths of a degree: 305 is 30.5 °C.
    if (const auto tenths = number(u, "TEMP"))
        r.temperatureCelsius = double(*tenths) / 10.0;

    const auto year = number(u, "MANUFACTURE_YEAR");
    const auto month = number(u, "MANUFACTURE_MONTH");
    const auto day = number(u, "MANUFACTURE_DAY");
    // All three parts must be there and in range, with years from 1980 to 2107, before they are
    // narrowed to int.
    if (year && month && day && *year >= 1980 && *year < 1980 + 128 && *month >= 1 && *month <= 12 && *day >= 1
        && *day <= 31) {
        const QDate date{int(*year), int(*month), int(*day)};
        // Catches days the month does not have, such as 31 February, which pass the range test.
        if (date.isValid())
            r.manufactureDate = date;
    }
    if (const QByteArray serial = text(u, "SERIAL_NUMBER"); !serial.isEmpty())
        r.serial = QString::fromUtf8(serial);
    if (const QByteArray model = text(u, "MODEL_NAME"); !model.isEmpty())
        r.modelName = QString::fromUtf8(model);
    // Watts are rounded to the nearest whole number, while the voltage and current below drop
    // their fraction.
    if (adapterMicroWatts)
        r.adapterWatts = saturatingRound<qint64>(double(*adapterMicroWatts) / 1e6);
    if (adapterMicroVolts)
        r.adapterVoltageMillivolts = *adapterMicroVolts / 1000;
    if (adapterMicroAmps)
        r.adapterCurrentMilliamps = *adapterMicroAmps / 1000;
    r.adapterName = adapterName;

    // Time estimates in minutes.
    const auto minutes = [](qint64 seconds) { return seconds > 0 ? qMax<qint64>(1, (seconds + 30) / 60) : 0; };
    // Minutes are rounded, but a positive time never becomes 0: 90 s gives 2, and 20 s gives 1
    // instead of 0. Zero or less gives 0. UPower's answer sets both fields, so the kernel's
    // figures are not mixed in.
    if (const auto times = upowerTimes(name)) {
        r.minutesToEmpty = minutes(times->first);
        r.minutesToFull = minutes(times->second);
    } else {
        // Each kernel figure stands alone; a missing key leaves its field unset.
        if (const auto s = number(u, "TIME_TO_EMPTY_NOW"))
            r.minutesToEmpty = minutes(*s);
        if (const auto s = number(u, "TIME_TO_FULL_NOW"))
            r.minutesToFull = minutes(*s);
    }
    return r;
}

} // namespace quorvel
