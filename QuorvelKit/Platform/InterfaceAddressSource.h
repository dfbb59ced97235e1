#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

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
};

} // namespace quorvel
