/*
 * Reads the machine's interface addresses from the C library and the kernel and returns them as
 * raw network-order bytes with names and flags. A full read walks one getifaddrs list and gives
 * one entry per list node, so an interface with several addresses appears several times. The
 * lookup by name skips that list and asks the kernel about one interface at a time, stopping at
 * the first that answers. Both copy the bytes out of the socket address before its memory is
 * released, and nothing is kept between calls.
 */
#include "QuorvelKit/Platform/Linux/Network/LinuxInterfaceAddressSource.h"

#include <arpa/inet.h>
#include <linux/if_packet.h>
#include <netdb.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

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

QByteArray linkLayerBytes(const sockaddr* sa)
{
    if (!sa || sa->sa_family != AF_PACKET)
        return {};
    const auto* ll = reinterpret_cast<const sockaddr_ll*>(sa);
    // The kernel's length can exceed the eight bytes of sll_addr, so it is capped: an Ethernet
    // length of 6 stays 6, a length of 20 becomes 8.
    const int length = std::min<int>(ll->sll_halen, sizeof ll->sll_addr);
    return QByteArray(reinterpret_cast<const char*>(ll->sll_addr), length);
}

QString numericHostText(const sockaddr* sa)
{
    if (!sa || (sa->sa_family != AF_INET && sa->sa_family != AF_INET6))
        return {};
    const socklen_t length = sa->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    char host[NI_MAXHOST] = {};
    // NI_NUMERICHOST formats the address without any name lookup, so this cannot wait on DNS.
    if (::getnameinfo(sa, length, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0)
        return {};
    return QString::fromLatin1(host);
}

} // namespace

std::optional<QList<InterfaceAddress>> LinuxInterfaceAddressSource::read()
{
    ifaddrs* list = nullptr;
    // A failed call gives no value, which callers can tell apart from an empty list.
    if (::getifaddrs(&list) != 0)
        return std::nullopt;
    QList<InterfaceAddress> out;
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
        InterfaceAddress entry;
        entry.name = QString::fromUtf8(it->ifa_name ? it->ifa_name : "");
        // An interface may be listed without an address. AF_UNSPEC then makes both rawBytes calls
        // below return empty arrays.
        entry.family = it->ifa_addr ? it->ifa_addr->sa_family : AF_UNSPEC;
        entry.address = rawBytes(it->ifa_addr, entry.family);
        entry.netmask = rawBytes(it->ifa_netmask, entry.family);
        entry.isUp = it->ifa_flags & IFF_UP;
        entry.isLoopback = it->ifa_flags & IFF_LOOPBACK;
        entry.isRunning = it->ifa_flags & IFF_RUNNING;
        entry.supportsMulticast = it->ifa_flags & IFF_MULTICAST;
        entry.hardwareAddress = linkLayerBytes(it->ifa_addr);
        entry.numericHost = numericHostText(it->ifa_addr);
        out.append(std::move(entry));
    }
    ::freeifaddrs(list);
    return out;
}

std::optional<InterfaceAddress> LinuxInterfaceAddressSource::firstIPv4(const QStringList& names)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return InterfaceAddressSource::firstIPv4(names);
    std::optional<InterfaceAddress> found;
    for (const QString& name : names) {
        const QByteArray native = name.toUtf8();
        // IFNAMSIZ counts the terminating zero, so a name may take at most 15 bytes of UTF-8. The
        // zeroed request supplies the terminator that the memcpy leaves out.
        if (native.isEmpty() || native.size() >= IFNAMSIZ)
            continue;
        ifreq request{};
        std::memcpy(request.ifr_name, native.constData(), size_t(native.size()));
        request.ifr_addr.sa_family = AF_INET;
        // The kernel answers with the interface's primary IPv4 address, the
        // one getifaddrs lists first for it; without one the call fails.
        if (::ioctl(fd, SIOCGIFADDR, &request) != 0 || request.ifr_addr.sa_family != AF_INET)
            continue;
        // Only name, family and address are set here; flags, netmask and hardware address keep
        // their defaults.
        InterfaceAddress entry;
        entry.name = name;
        entry.family = AF_INET;
        entry.address = rawBytes(&request.ifr_addr, AF_INET);
        found = std::move(entry);
        // Leaves the loop instead of returning, so that the descriptor is closed below.
        break;
    }
    ::close(fd);
    return found;
}

} // namespace quorvel
