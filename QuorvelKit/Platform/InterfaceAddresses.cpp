/*
 * Copies the system's linked list of interface addresses into Qt values, keeping only the entries
 * that hold an IPv4 or IPv6 address.
 */
#include "QuorvelKit/Platform/InterfaceAddresses.h"

#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace quorvel {

std::optional<QList<InterfaceAddress>> readInterfaceAddresses()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return std::nullopt;
    QList<InterfaceAddress> out;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // getifaddrs may give an entry without an address, so this test has to come before
        // sa_family is read.
        if (!entry->ifa_addr || !entry->ifa_name)
            continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6)
            continue;
        QHostAddress address(entry->ifa_addr);
        if (address.isNull())
            continue;
        out.append({QString::fromLocal8Bit(entry->ifa_name), address, entry->ifa_flags});
    }
    freeifaddrs(list);
    return out;
}

} // namespace quorvel
