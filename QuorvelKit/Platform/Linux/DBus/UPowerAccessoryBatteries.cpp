#include "QuorvelKit/Platform/Linux/DBus/UPowerAccessoryBatteries.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "dbus/UPowerDeviceProxy.h"
#include "dbus/UPowerProxy.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <algorithm>

namespace quorvel {

namespace {

const QString upowerService = QStringLiteral("org.freedesktop.UPower");

// UPower device types of input accessories: mouse, keyboard, tablet, gaming
// input, pen, touchpad, remote control.
bool hidBatteryIsInputType(uint type)
{
    switch (type) {
    case 5: case 6: case 10: case 12: case 13: case 14: case 22:
        return true;
    default:
        return false;
    }
}

// A Bluetooth address inside a native path or serial: "hid-aa:bb:cc:dd:ee:ff-battery",
// "/org/bluez/hci0/dev_AA_BB_CC_DD_EE_FF", or the bare address. Upper-case with colons.
QString hidBatteryAddress(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("([0-9A-Fa-f]{2})[:_-]([0-9A-Fa-f]{2})[:_-]([0-9A-Fa-f]{2})[:_-]"
                       "([0-9A-Fa-f]{2})[:_-]([0-9A-Fa-f]{2})[:_-]([0-9A-Fa-f]{2})"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    QStringList parts;
    for (int i = 1; i <= 6; ++i)
        parts << match.captured(i).toUpper();
    return parts.join(QLatin1Char(':'));
}

int hidBatteryRemaining(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
}

} // namespace

UPowerAccessoryBatteries::UPowerAccessoryBatteries(LinuxDBusClient& dbus, QString sysRoot, int timeoutMs)
    : m_system(dbus.connection(DBusBus::system)), m_sysRoot(std::move(sysRoot)), m_timeoutMs(timeoutMs)
{
}

QList<AccessoryBattery> UPowerAccessoryBatteries::inputDeviceBatteries()
{
    if (auto fromUPower = readUPower())
        return *fromUPower;
    return readPowerSupplies();
}

// Proxies are made on the calling thread, which blocks on their answers, each
// within what is left of the overall deadline.
std::optional<QList<AccessoryBattery>> UPowerAccessoryBatteries::readUPower() const
{
    const QDeadlineTimer deadline(m_timeoutMs);
    // Read on any thread: its signature is worked out once, before the first read.
    registerDBusType<QList<QDBusObjectPath>>();
    UPowerProxy upower(upowerService, QStringLiteral("/org/freedesktop/UPower"), m_system);
    upower.setTimeout(m_timeoutMs);
    QDBusPendingReply<QList<QDBusObjectPath>> reply = upower.EnumerateDevices();
    reply.waitForFinished();
    if (reply.isError())
        return std::nullopt;

    QList<AccessoryBattery> result;
    for (const QDBusObjectPath& path : reply.value()) {
        if (deadline.hasExpired())
            break;
        UPowerDeviceProxy device(upowerService, path.path(), m_system);
        device.setTimeout(hidBatteryRemaining(deadline));
        // A device that is gone reads as type 0 (unknown), which is no accessory.
        if (!hidBatteryIsInputType(device.type()))
            continue;
        QString address = hidBatteryAddress(device.nativePath());
        if (address.isEmpty())
            address = hidBatteryAddress(device.serial());
        result.append({device.model(), address, device.percentage()});
    }
    return result;
}

QList<AccessoryBattery> UPowerAccessoryBatteries::readPowerSupplies() const
{
    QList<AccessoryBattery> result;
    const QString folder = kernelfs::path(m_sysRoot, QStringLiteral("/sys/class/power_supply"));
    for (const QString& name : kernelfs::entries(folder)) {
        if (!name.startsWith(QLatin1String("hid-")) || !name.endsWith(QLatin1String("-battery")))
            continue;
        const QString supply = folder + QLatin1Char('/') + name;
        const auto capacity = kernelfs::readInt64(supply + QStringLiteral("/capacity"));
        if (!capacity)
            continue;
        const QString model = kernelfs::readText(supply + QStringLiteral("/model_name")).value_or(QString());
        result.append({model, hidBatteryAddress(name), static_cast<double>(*capacity)});
    }
    return result;
}

} // namespace quorvel
