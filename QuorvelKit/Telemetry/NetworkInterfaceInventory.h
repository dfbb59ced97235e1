#pragma once

#include "QuorvelKit/Platform/InterfaceAddressSource.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceEntry.h"

#include <QList>

namespace quorvel {

// Every IPv4 and IPv6 address of every interface, with a plain-language
// purpose, sorted so the interfaces in use come first. Keeps no state; each
// call reads the system afresh and may run on any thread.
class NetworkInterfaceInventory {
public:
    NetworkInterfaceInventory() = delete;

    // The interfaces of a source; empty when the list cannot be read.
    static QList<NetworkInterfaceEntry> current(InterfaceAddressSource& source);

    // The entries of an address list, in inventory order.
    static QList<NetworkInterfaceEntry> entries(const QList<InterfaceAddress>& addresses);

    // Localized purpose of an interface, chosen by its name.
    static QString purpose(const QString& interfaceName);
};

} // namespace quorvel
