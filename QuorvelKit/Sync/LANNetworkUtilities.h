#pragma once

#include "QuorvelKit/Platform/InterfaceAddressSource.h"
#include "QuorvelKit/Platform/LANInterfaceFacts.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// This computer's primary hardware (MAC) address and primary local IPv4
// address, which the sync manager publishes so the user's other devices can
// wake and reach it. Interfaces are ranked: the default route's interface
// first, then physical Ethernet, then Wi-Fi; loopback, container, bridge and
// tunnel links never count. Among equals the system's order holds.
class LANNetworkUtilities {
public:
    LANNetworkUtilities() = delete;

    // Lowest first; absent for interfaces that are never considered.
    static std::optional<int> rank(const QString& interfaceName, const LANInterfaceFacts& facts);

    // The 6-byte link-layer address of the best-ranked interface, up or down,
    // in the form "aa:bb:cc:dd:ee:ff"; all-zero and broadcast addresses skipped.
    static std::optional<QString> primaryHardwareMACAddress(const QList<InterfaceAddress>& addresses,
                                                            const LANInterfaceFacts& facts);
    // The dotted IPv4 address of the best-ranked interface that is up and not
    // loopback; link-local addresses (169.254/16) skipped.
    static std::optional<QString> primaryLocalIPv4(const QList<InterfaceAddress>& addresses,
                                                   const LANInterfaceFacts& facts);

    // The same over the live list; absent when it cannot be read.
    static std::optional<QString> primaryHardwareMACAddress(InterfaceAddressSource& source,
                                                            const LANInterfaceFacts& facts);
    static std::optional<QString> primaryLocalIPv4(InterfaceAddressSource& source, const LANInterfaceFacts& facts);
};

} // namespace quorvel
