#pragma once

#include "QuorvelKit/Platform/NetworkCounterSource.h"

#include <QHash>
#include <QMutex>

#include <functional>
#include <memory>

namespace quorvel {

class InterfaceAddressSource;

// Counters of the physical interfaces under /sys/class/net (those with a
// `device` link: Ethernet, Wi-Fi, modems, USB tethering), 64 bits wide. Loopback,
// bridges, container links, tunnels and VPNs have no device and are not counted,
// so traffic is never counted twice on its way through them. The machine's
// IPv4 address is the first one of a counted interface, asked of each in turn.
class LinuxNetworkCounterSource final : public NetworkCounterSource {
public:
    using CellularTest = std::function<bool(const QString& interfaceName)>;

    // `isCellular` tells cellular modems apart; none: no interface is one.
    LinuxNetworkCounterSource(QString root, InterfaceAddressSource& addresses, CellularTest isCellular = {});


    std::optional<NetworkCounterReading> read() override;

private:
    struct Known {
        int index = 0;
        bool physical = false;
        bool wireless = false;
    };

    QString m_root;
    InterfaceAddressSource& m_addresses;
    CellularTest m_isCellular;
    QMutex m_cacheLock;
    QHash<QString, Known> m_known; // whether an interface is physical, per name and index
};

} // namespace quorvel
