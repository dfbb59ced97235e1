#pragma once

#include "QuorvelKit/Telemetry/NetworkAddressFamily.h"

#include <QString>
#include <optional>

namespace quorvel {

// One address of one network interface, as the interfaces sheet lists it.
struct NetworkInterfaceEntry {
    NetworkInterfaceEntry() = default;
    // `id` is computed: the name, "#", and the address ("eth0#192.168.1.20").
    NetworkInterfaceEntry(QString name, QString purpose, QString address, std::optional<QString> netmask,
                          NetworkAddressFamily family, bool isLoopback, bool supportsMulticast, bool isUp,
                          bool isRunning);

    QString id;
    QString name;    // kernel interface name
    QString purpose; // plain-language role
    QString address; // standard text form of its family
    std::optional<QString> netmask;
    NetworkAddressFamily family = NetworkAddressFamily::ipv4;
    bool isLoopback = false;
    bool supportsMulticast = false;
    bool isUp = false;
    bool isRunning = false;

    bool operator==(const NetworkInterfaceEntry&) const = default;
};

} // namespace quorvel
