#include "QuorvelKit/Platform/Linux/DBus/BlueZDevices.h"

namespace quorvel {

namespace {

const QString blueZService = QStringLiteral("org.bluez");
const QString blueZDeviceInterface = QStringLiteral("org.bluez.Device1");
const QString blueZBatteryInterface = QStringLiteral("org.bluez.Battery1");

QString blueZText(const QVariantMap& properties, const QString& name)
{
    const QVariant value = properties.value(name);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool blueZFlag(const QVariantMap& properties, const QString& name)
{
    const QVariant value = properties.value(name);
    return value.typeId() == QMetaType::Bool && value.toBool();
}

} // namespace

QList<BluetoothDevice> BlueZDevices::devices()
{
    const auto tree = m_dbus.managedObjects(DBusBus::system, blueZService, QStringLiteral("/"), m_timeoutMs);
    if (!tree)
        return {};
    return fromObjectTree(*tree);
}

QList<BluetoothDevice> BlueZDevices::fromObjectTree(const DBusObjectTree& tree)
{
    QList<BluetoothDevice> devices;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const auto device = it.value().constFind(blueZDeviceInterface);
        if (device == it.value().cend())
            continue;
        BluetoothDevice entry;
        entry.address = blueZText(*device, QStringLiteral("Address"));
        entry.name = blueZText(*device, QStringLiteral("Alias"));
        if (entry.name.isEmpty())
            entry.name = blueZText(*device, QStringLiteral("Name"));
        entry.icon = blueZText(*device, QStringLiteral("Icon"));
        entry.paired = blueZFlag(*device, QStringLiteral("Paired"));
        entry.connected = blueZFlag(*device, QStringLiteral("Connected"));
        const auto battery = it.value().constFind(blueZBatteryInterface);
        if (battery != it.value().cend()) {
            const QVariant level = battery->value(QStringLiteral("Percentage"));
            bool ok = false;
            const int percent = level.toInt(&ok);
            if (ok && level.typeId() != QMetaType::QString && level.typeId() != QMetaType::Bool)
                entry.batteryPercentage = percent;
        }
        devices.append(entry);
    }
    return devices;
}

} // namespace quorvel
