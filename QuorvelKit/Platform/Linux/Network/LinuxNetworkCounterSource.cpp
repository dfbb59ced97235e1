/*
 * Collects the received and sent byte totals of device-backed interfaces from sysfs, together with
 * the machine's IPv4 address. Each read lists the interfaces, classifies those it does not know
 * yet, and reads the counters afresh. The classification is cached by name and index under a lock,
 * which is released before the address source is asked.
 */
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkCounterSource.h"

#include "QuorvelKit/Platform/InterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QMutexLocker>
#include <algorithm>

#include <arpa/inet.h>
#include <sys/socket.h>

namespace quorvel {

LinuxNetworkCounterSource::LinuxNetworkCounterSource(QString root, InterfaceAddressSource& addresses,
                                                     CellularTest isCellular)
    : m_root(std::move(root)), m_addresses(addresses), m_isCellular(std::move(isCellular))
{
    // Calling an empty std::function throws, so a missing test is replaced by one that answers
    // false.
    if (!m_isCellular)
        m_isCellular = [](const QString&) { return false; };
}

std::optional<NetworkCounterReading> LinuxNetworkCounterSource::read()
{
    const QString classNet = kernelfs::path(m_root, QStringLiteral("/sys/class/net"));
    const QStringList names = kernelfs::entries(classNet);
    // An empty listing is a failure only when the directory itself is missing; an existing empty
    // one gives a reading without interfaces.
    if (names.isEmpty() && !kernelfs::exists(classNet))
        return std::nullopt;

    NetworkCounterReading reading;
    QMutexLocker lock(&m_cacheLock);
    // Holds just the interfaces of this listing and replaces the cache at the end, so entries of
    // vanished interfaces do not pile up.
    QHash<QString, Known> seen;
    for (const QString& name : names) {
        const QString dir = classNet + QLatin1Char('/') + name;
        const auto index = kernelfs::readInt64(dir + QStringLiteral("/ifindex"));
        if (!index)
            continue; // went away while listing
        Known known;
        const auto cached = m_known.constFind(name);
        // A name can return with another device behind it. If eth0 was cached with index 3 and now
        // has index 7, it is probed again.
        if (cached != m_known.cend() && cached->index == *index) {
            known = *cached;
        } else {
            known.index = int(*index);
            known.physical = kernelfs::entryExists(dir + QStringLiteral("/device"));
            // A Wi-Fi radio has a wireless folder (and a link to its phy).
            known.wireless = kernelfs::entryExists(dir + QStringLiteral("/wireless"))
                             || kernelfs::entryExists(dir + QStringLiteral("/phy80211"));
        }
        seen.insert(name, known);
        if (!known.physical)
            continue;
        const auto rx = kernelfs::readUInt64(dir + QStringLiteral("/statistics/rx_bytes"));
        const auto tx = kernelfs::readUInt64(dir + QStringLiteral("/statistics/tx_bytes"));
        // Both counters are needed; an interface with one unreadable is left out rather than
        // reported with a zero.
        if (!rx || !tx)
            continue;
        // The cellular test runs with the cache lock held, so it must not call read() on this
        // object.
        reading.interfaces.append({name, known.index, *rx, *tx, m_isCellular(name), known.wireless});
    }
    m_known = std::move(seen);
    lock.unlock();

    // The first counted interface in the system's order (by index) with an
    // IPv4 address gives the machine's address.
    QList<const NetworkInterfaceCounters*> byIndex;
    // The pointers refer into reading.interfaces, which must not grow or be reordered while they
    // are in use.
    for (const NetworkInterfaceCounters& counters : std::as_const(reading.interfaces))
        byIndex.append(&counters);
    std::stable_sort(byIndex.begin(), byIndex.end(),
                     [](const NetworkInterfaceCounters* a, const NetworkInterfaceCounters* b) { return a->index < b->index; });
    QStringList counted;
    for (const NetworkInterfaceCounters* counters : std::as_const(byIndex))
        counted.append(counters->name);
    // The order of names decides the result: wlan0 with index 5 and eth0 with index 2 are asked as
    // eth0, then wlan0.
    if (const auto address = counted.isEmpty() ? std::nullopt : m_addresses.firstIPv4(counted)) {
        char text[INET_ADDRSTRLEN] = {};
        if (::inet_ntop(AF_INET, address->address.constData(), text, sizeof text)) {
            reading.localIPv4 = QString::fromLatin1(text);
            reading.localInterface = address->name;
        }
    }
    return reading;
}

} // namespace quorvel
