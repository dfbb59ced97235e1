#include "QuorvelKit/Platform/Linux/DBus/UPowerAccessoryBatteries.h"

#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <algorithm>

namespace quorvel {

namespace {

const QString upowerService = QStringLiteral("org.freedesktop.UPower");
const QString upowerDeviceInterface = QStringLiteral("org.freedesktop.UPower.Device");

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

QList<AccessoryBattery> UPowerAccessoryBatteries::inputDeviceBatteries()
{
    if (auto fromUPower = readUPower())
        return *fromUPower;
    return readPowerSupplies();
}

std::optional<QList<AccessoryBattery>> UPowerAccessoryBatteries::readUPower() const
{
    const QDeadlineTimer deadline(m_timeoutMs);
    const auto reply = m_dbus.call(DBusBus::system, upowerService, QStringLiteral("/org/freedesktop/UPower"),
                                   upowerService, QStringLiteral("EnumerateDevices"), {}, m_timeoutMs);
    if (!reply || reply->isEmpty())
        return std::nullopt;

    QList<AccessoryBattery> result;
    const QVariantList paths = reply->first().toList();
    for (const QVariant& pathValue : paths) {
        if (deadline.hasExpired())
            break;
        const QString path = pathValue.toString();
        const auto properties =
            m_dbus.allProperties(DBusBus::system, upowerService, path, upowerDeviceInterface,
                                 hidBatteryRemaining(deadline));
        if (!properties || !hidBatteryIsInputType(properties->value(QStringLiteral("Type")).toUInt()))
            continue;
        const QVariant percentValue = properties->value(QStringLiteral("Percentage"));
        if (percentValue.typeId() != QMetaType::Double)
            continue;
        QString address = hidBatteryAddress(properties->value(QStringLiteral("NativePath")).toString());
        if (address.isEmpty())
            address = hidBatteryAddress(properties->value(QStringLiteral("Serial")).toString());
        result.append({properties->value(QStringLiteral("Model")).toString(), address, percentValue.toDouble()});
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
