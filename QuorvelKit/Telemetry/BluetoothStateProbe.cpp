/*
 * Works out the state of the Bluetooth radio from three sources: the kernel's rfkill switches, its
 * list of adapters, and the adapters BlueZ reports over D-Bus. The probe gathers all three, and a
 * separate pure function weighs them. A full rfkill block comes first, then BlueZ's power state,
 * and the kernel's evidence settles what is left.
 */
#include "QuorvelKit/Telemetry/BluetoothStateProbe.h"

#include "QuorvelKit/Platform/DBusClient.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace quorvel {
namespace {

QByteArray readTrimmed(const QString& path)
{
    // A file that cannot be opened gives an empty value, which the callers treat as no match.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(256).trimmed();
}

} // namespace

BluetoothStateProbe::BluetoothStateProbe(DBusClient& dbus, QString sysRoot)
    : m_dbus(dbus), m_sysRoot(std::move(sysRoot))
{
}

BluetoothRadioStatus BluetoothStateProbe::decide(const QList<bool>& rfkillBlocked,
                                                 const std::optional<QList<bool>>& adaptersPowered,
                                                 bool kernelHasAdapter)
{
    // The emptiness check matters because all_of is true for an empty list, which would report a
    // machine without switches as off.
    const bool allBlocked
        = !rfkillBlocked.isEmpty() && std::all_of(rfkillBlocked.cbegin(), rfkillBlocked.cend(), [](bool b) { return b; });
    if (allBlocked)
        return BluetoothRadioStatus::off;
    // One powered adapter is enough: off and on together give on.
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
    const QDir rfkill(m_sysRoot + QStringLiteral("/class/rfkill"));
    for (const QString& name : rfkill.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const QString dir = rfkill.filePath(name);
        // The rfkill class also lists other radios, such as Wi-Fi, which must not count.
        if (readTrimmed(dir + QStringLiteral("/type")) != "bluetooth")
            continue;
        // Either a software or a hardware block is enough to silence the radio.
        rfkillBlocked.append(readTrimmed(dir + QStringLiteral("/soft")) == "1"
                             || readTrimmed(dir + QStringLiteral("/hard")) == "1");
    }
    const bool kernelHasAdapter
        = !QDir(m_sysRoot + QStringLiteral("/class/bluetooth"))
               .entryList({QStringLiteral("hci*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)
               .isEmpty();

    // Stays absent when BlueZ gives no answer and becomes an empty list when it answers without an
    // adapter; the decision treats both alike.
    std::optional<QList<bool>> powered;
    if (const auto objects = m_dbus.managedObjects(DBusBus::system, QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                   timeoutMs)) {
        powered.emplace();
        // BlueZ also lists objects that are not adapters, such as devices, so those without the
        // adapter interface are passed over.
        for (const DBusInterfaceMap& interfaces : *objects) {
            const auto adapter = interfaces.constFind(QStringLiteral("org.bluez.Adapter1"));
            if (adapter != interfaces.cend())
                powered->append(adapter->value(QStringLiteral("Powered")).toBool());
        }
    }
    return decide(rfkillBlocked, powered, kernelHasAdapter);
}

} // namespace quorvel
