#include "QuorvelKit/Telemetry/BluetoothBatteryProvider.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Platform/Linux/KernelFiles.h"
#include "QuorvelKit/Telemetry/AirPodsBatteryProvider.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <cmath>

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

std::optional<int> hidBatteryLevel(double percent)
{
    if (!std::isfinite(percent) || percent < 0 || percent > 100)
        return std::nullopt;
    return saturatingRound<int>(percent);
}

// An accessory's record: named after its model ("Bluetooth Device" without
// one), identified by its address, else by that name.
BluetoothHIDBattery hidBattery(const QString& model, const QString& address, int level)
{
    BluetoothHIDBattery battery;
    const QString trimmed = model.trimmed();
    battery.name = trimmed.isEmpty() ? QStringLiteral("Bluetooth Device") : trimmed;
    battery.id = address.isEmpty() ? battery.name : address;
    battery.percentage = level;
    battery.lastSeen = Date::now();
    return battery;
}

int hidBatteryRemaining(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
}

} // namespace

BluetoothBatteryProvider::BluetoothBatteryProvider(DBusClient& dbus, QString sysRoot, int timeoutMs)
    : m_dbus(dbus), m_sysRoot(std::move(sysRoot)), m_timeoutMs(timeoutMs)
{
}

QList<BluetoothHIDBattery> BluetoothBatteryProvider::readAll() const
{
    if (auto fromUPower = readUPower())
        return *fromUPower;
    return readPowerSupplies();
}

std::optional<QList<BluetoothHIDBattery>> BluetoothBatteryProvider::readUPower() const
{
    const QDeadlineTimer deadline(m_timeoutMs);
    const auto reply = m_dbus.call(DBusBus::system, upowerService, QStringLiteral("/org/freedesktop/UPower"),
                                   upowerService, QStringLiteral("EnumerateDevices"), {}, m_timeoutMs);
    if (!reply || reply->isEmpty())
        return std::nullopt;

    QList<BluetoothHIDBattery> result;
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
        const auto level = hidBatteryLevel(percentValue.toDouble());
        if (!level)
            continue;
        QString address = hidBatteryAddress(properties->value(QStringLiteral("NativePath")).toString());
        if (address.isEmpty())
            address = hidBatteryAddress(properties->value(QStringLiteral("Serial")).toString());
        result.append(hidBattery(properties->value(QStringLiteral("Model")).toString(), address, *level));
    }
    return result;
}

QList<BluetoothHIDBattery> BluetoothBatteryProvider::readPowerSupplies() const
{
    QList<BluetoothHIDBattery> result;
    const QString folder = kernelfs::path(m_sysRoot, QStringLiteral("/sys/class/power_supply"));
    for (const QString& name : kernelfs::entries(folder)) {
        if (!name.startsWith(QLatin1String("hid-")) || !name.endsWith(QLatin1String("-battery")))
            continue;
        const QString supply = folder + QLatin1Char('/') + name;
        const auto capacity = kernelfs::readInt64(supply + QStringLiteral("/capacity"));
        if (!capacity)
            continue;
        const auto level = hidBatteryLevel(static_cast<double>(*capacity));
        if (!level)
            continue;
        const QString model = kernelfs::readText(supply + QStringLiteral("/model_name")).value_or(QString());
        result.append(hidBattery(model, hidBatteryAddress(name), *level));
    }
    return result;
}

QList<BluetoothHIDBattery> BluetoothBatteryProvider::readAudioDevices() const
{
    return audioDevices(BlueZDevice::readAll(m_dbus, m_timeoutMs), Date::now());
}

QList<BluetoothHIDBattery> BluetoothBatteryProvider::audioDevices(const QList<BlueZDevice>& devices, Date now)
{
    QList<BluetoothHIDBattery> result;
    for (const BlueZDevice& device : devices) {
        if (!device.paired || !device.connected || device.icon.startsWith(QLatin1String("input-")))
            continue;
        const QString name = device.name.isEmpty() ? QStringLiteral("Bluetooth Audio") : device.name;
        if (AirPodsBatteryProvider::isEarphoneName(name))
            continue;
        if (!device.batteryPercentage || *device.batteryPercentage < 1 || *device.batteryPercentage > 100)
            continue;
        result.append({device.address.isEmpty() ? name : device.address, name, *device.batteryPercentage, now});
    }
    return result;
}

} // namespace quorvel
