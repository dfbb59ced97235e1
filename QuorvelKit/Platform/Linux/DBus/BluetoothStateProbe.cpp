#include "QuorvelKit/Platform/Linux/DBus/BluetoothStateProbe.h"

#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <algorithm>

namespace quorvel {

BluetoothStateProbe::BluetoothStateProbe(DBusClient& dbus, QString sysRoot)
    : m_dbus(dbus), m_sysRoot(std::move(sysRoot))
{
}

BluetoothRadioStatus BluetoothStateProbe::decide(const QList<bool>& rfkillBlocked,
                                                 const std::optional<QList<bool>>& adaptersPowered,
                                                 bool kernelHasAdapter)
{
    const bool allBlocked
        = !rfkillBlocked.isEmpty() && std::all_of(rfkillBlocked.cbegin(), rfkillBlocked.cend(), [](bool b) { return b; });
    if (allBlocked)
        return BluetoothRadioStatus::off;
    if (adaptersPowered && !adaptersPowered->isEmpty())
        return adaptersPowered->contains(true) ? BluetoothRadioStatus::on : BluetoothRadioStatus::off;
    // No adapter listed by BlueZ, or BlueZ silent: the kernel tells whether a radio exists at all.
    if (kernelHasAdapter || !rfkillBlocked.isEmpty())
        return BluetoothRadioStatus::unknown;
    return BluetoothRadioStatus::unsupported;
}

BluetoothRadioStatus BluetoothStateProbe::probe(int timeoutMs) const
{
    QList<bool> rfkillBlocked;
    const QString rfkill = m_sysRoot + QStringLiteral("/class/rfkill/");
    for (const QString& name : kernelfs::entries(rfkill)) {
        const QString dir = rfkill + name;
        if (kernelfs::readTrimmed(dir + QStringLiteral("/type")) != "bluetooth")
            continue;
        rfkillBlocked.append(kernelfs::readTrimmed(dir + QStringLiteral("/soft")) == "1"
                             || kernelfs::readTrimmed(dir + QStringLiteral("/hard")) == "1");
    }
    const QStringList adapters = kernelfs::entries(m_sysRoot + QStringLiteral("/class/bluetooth"));
    const bool kernelHasAdapter = std::any_of(adapters.cbegin(), adapters.cend(),
                                              [](const QString& name) { return name.startsWith(QLatin1String("hci")); });

    std::optional<QList<bool>> powered;
    if (const auto objects = m_dbus.managedObjects(DBusBus::system, QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                   timeoutMs)) {
        powered.emplace();
        for (const DBusInterfaceMap& interfaces : *objects) {
            const auto adapter = interfaces.constFind(QStringLiteral("org.bluez.Adapter1"));
            if (adapter != interfaces.cend())
                powered->append(adapter->value(QStringLiteral("Powered")).toBool());
        }
    }
    return decide(rfkillBlocked, powered, kernelHasAdapter);
}

} // namespace quorvel
