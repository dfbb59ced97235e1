#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One IPv4 or IPv6 address of one interface, with the interface's flags
// (IFF_UP, IFF_RUNNING, ...).
struct InterfaceAddress {
    QString name;
    QHostAddress address;
    unsigned flags = 0;
    bool operator==(const InterfaceAddress&) const = default;
};

// Every IPv4 and IPv6 address of every interface (getifaddrs), in the system's
// order; absent when the list cannot be read.
std::optional<QList<InterfaceAddress>> readInterfaceAddresses();

} // namespace quorvel
