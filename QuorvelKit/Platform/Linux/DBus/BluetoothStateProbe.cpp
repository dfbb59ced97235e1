/*
 * Works out the Bluetooth radio's state in two steps: probe() gathers facts from sysfs and from
 * BlueZ, and decide() turns them into one status without any input or output. Since decide() takes
 * plain values, its rules can be exercised without a bus or a radio.
 */
#include "QuorvelKit/Platform/Linux/DBus/BluetoothStateProbe.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "dbus/BlueZAdapterProxy.h"
#include "dbus/ObjectManagerProxy.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace quorvel {

BluetoothStateProbe::BluetoothStateProbe(LinuxDBusClient& dbus, QString sysRoot)
    : m_system(dbus.connection(DBusBus::system)), m_sysRoot(std::move(sysRoot))
{
}

BluetoothRadioStatus BluetoothStateProbe::decide(const QList<bool>& rfkillBlocked,
                                                 const std::optional<QList<bool>>& adaptersPowered,
                                                 bool kernelHasAdapter)
{
    // The empty check matters because all_of is true for an empty list, which would report a
    // machine without switches as off. One free switch is enough to go on: {true, false} is not
    // all blocked.
    const bool allBlocked
        = !rfkillBlocked.isEmpty() && std::all_of(rfkillBlocked.cbegin(), rfkillBlocked.cend(), [](bool b) { return b; });
    if (allBlocked)
        return BluetoothRadioStatus::off;
    // One powered adapter is enough: {false, true} gives on, {false, false} gives off. An empty
    // list falls through just like a missing answer.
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
        // A soft or a hard block alone stops the radio, so either one marks this switch as
        // blocked.
        rfkillBlocked.append(kernelfs::readTrimmed(dir + QStringLiteral("/soft")) == "1"
                             || kernelfs::readTrimmed(dir + QStringLiteral("/hard")) == "1");
    }
    const QStringList adapters = kernelfs::entries(m_sysRoot + QStringLiteral("/class/bluetooth"));
    const bool kernelHasAdapter = std::any_of(adapters.cbegin(), adapters.cend(),
                                              [](const QString& name) { return name.startsWith(QLatin1String("hci")); });

    // BlueZ lists its adapters; each one's Powered is read from the adapter
    // itself, all within the one deadline.
    std::optional<QList<bool>> powered;
    // Started before the object listing, so the listing uses up part of the same budget: of 2000
    // ms, a listing that takes 1500 leaves 500 for all adapters together.
    const QDeadlineTimer deadline(timeoutMs);
    const QString blueZ = QStringLiteral("org.bluez");
    registerDBusManagedObjectsType();
    ObjectManagerProxy manager(blueZ, QStringLiteral("/"), m_system);
    manager.setTimeout(timeoutMs);
    QDBusPendingReply<DBusManagedObjects> objects = manager.GetManagedObjects();
    objects.waitForFinished();
    if (!objects.isError()) {
        // Set as soon as BlueZ answers, so an empty list means "answered, none read" and no value
        // means silence.
        powered.emplace();
        const DBusManagedObjects tree = objects.value();
        for (auto it = tree.cbegin(); it != tree.cend() && !deadline.hasExpired(); ++it) {
            if (!it.value().contains(QStringLiteral("org.bluez.Adapter1")))
                continue;
            BlueZAdapterProxy adapter(blueZ, it.key().path(), m_system);
            // Time can run out between the loop's test and this line, and remainingTime() then
            // gives 0; the lower bound keeps the timeout positive.
            adapter.setTimeout(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
            powered->append(adapter.powered());
        }
    }
    return decide(rfkillBlocked, powered, kernelHasAdapter);
}

} // namespace quorvel
