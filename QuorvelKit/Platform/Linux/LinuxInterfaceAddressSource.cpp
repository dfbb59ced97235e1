/*
 * Copies the system's interface addresses into values that hold no pointers into the list
 * getifaddrs allocates. read() walks that list once, and rawBytes() turns each address and netmask
 * into plain bytes. An interface has one entry per address, so callers can meet the same name
 * several times.
 */
#include "QuorvelKit/Platform/Linux/LinuxInterfaceAddressSource.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace quorvel {

namespace {

QByteArray rawBytes(const sockaddr* sa, int family)
{
    if (!sa)
        return {};
    // The netmask is read at the length of the address's family, whatever its
    // own family field says.
    if (family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(sa);
        return QByteArray(reinterpret_cast<const char*>(&in->sin_addr), sizeof in->sin_addr);
    }
    if (family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(sa);
        return QByteArray(reinterpret_cast<const char*>(&in6->sin6_addr), sizeof in6->sin6_addr);
    }
    return {};
}

} // namespace

std::optional<QList<InterfaceAddress>> LinuxInterfaceAddressSource::read()
{
    ifaddrs* list = nullptr;
    // nullopt means the query failed, which is not the same as an empty list.
    if (::getifaddrs(&list) != 0)
        return std::nullopt;
    QList<InterfaceAddress> out;
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
        InterfaceAddress entry;
        entry.name = QString::fromUtf8(it->ifa_name ? it->ifa_name : "");
        // An entry can come without an address; its family is then AF_UNSPEC, for which rawBytes()
        // gives empty bytes.
        entry.family = it->ifa_addr ? it->ifa_addr->sa_family : AF_UNSPEC;
        entry.address = rawBytes(it->ifa_addr, entry.family);
        entry.netmask = rawBytes(it->ifa_netmask, entry.family);
        entry.isUp = it->ifa_flags & IFF_UP;
        entry.isLoopback = it->ifa_flags & IFF_LOOPBACK;
        entry.isRunning = it->ifa_flags & IFF_RUNNING;
        entry.supportsMulticast = it->ifa_flags & IFF_MULTICAST;
        out.append(std::move(entry));
    }
    ::freeifaddrs(list);
    return out;
}

} // namespace quorvel
