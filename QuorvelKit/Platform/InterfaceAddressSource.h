#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <sys/socket.h>

namespace quorvel {

// One entry of the system's interface address list, as getifaddrs gives it.
struct InterfaceAddress {
    QString name;
    // AF_INET, AF_INET6, or another family (AF_PACKET for link-layer entries);
    // AF_UNSPEC when the entry carries no address.
    int family = 0;
    // Raw address bytes: 4 for IPv4, 16 for IPv6; empty for other families.
    QByteArray address;
    // Raw netmask bytes, taken at the length of the address's family; empty when none.
    QByteArray netmask;
    bool isUp = false;        // IFF_UP
    bool isLoopback = false;  // IFF_LOOPBACK
    bool isRunning = false;   // IFF_RUNNING
    bool supportsMulticast = false; // IFF_MULTICAST
    // Link-layer entries (AF_PACKET): the hardware address bytes (6 for Ethernet
    // and Wi-Fi); empty otherwise.
    QByteArray hardwareAddress;
    // IPv4 and IPv6 entries: the address as numeric host text (getnameinfo);
    // empty otherwise or when it cannot be written.
    QString numericHost;

    bool operator==(const InterfaceAddress&) const = default;
};

// The system's list of interface addresses. Absent when it cannot be read.
class InterfaceAddressSource {
public:
    virtual ~InterfaceAddressSource() = default;
    virtual std::optional<QList<InterfaceAddress>> read() = 0;
    // The first IPv4 entry read() lists on one of the interfaces `names`,
    // which come in the system's order (by interface index, as the kernel
    // lists addresses); absent when none has one or the list cannot be read.
    // A source that can ask for one interface's address alone does so: the
    // whole list costs far more.
    virtual std::optional<InterfaceAddress> firstIPv4(const QStringList& names);
};

inline std::optional<InterfaceAddress> InterfaceAddressSource::firstIPv4(const QStringList& names)
{
    if (const auto addresses = read())
        for (const InterfaceAddress& a : *addresses)
            if (a.family == AF_INET && a.address.size() == 4 && names.contains(a.name))
                return a;
    return std::nullopt;
}

} // namespace quorvel
