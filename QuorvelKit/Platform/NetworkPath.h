#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <array>

namespace quorvel {

// What kind of link an interface is.
enum class NetworkInterfaceKind { wifi, cellular, wiredEthernet, loopback, other };

template <>
struct EnumTraits<NetworkInterfaceKind> {
    static constexpr std::array<EnumCase<NetworkInterfaceKind>, 5> cases{{
        {NetworkInterfaceKind::wifi, "wifi"},
        {NetworkInterfaceKind::cellular, "cellular"},
        {NetworkInterfaceKind::wiredEthernet, "wiredEthernet"},
        {NetworkInterfaceKind::loopback, "loopback"},
        {NetworkInterfaceKind::other, "other"},
    }};
};

// One interface the system can send traffic through right now.
struct NetworkPathInterface {
    QString name; // the kernel interface that carries IP traffic ("wlan0", "wwan0")
    NetworkInterfaceKind kind = NetworkInterfaceKind::other;

    bool operator==(const NetworkPathInterface&) const = default;
};

// The system's current network path: its available interfaces.
struct NetworkPath {
    QList<NetworkPathInterface> availableInterfaces;

    bool operator==(const NetworkPath&) const = default;

    bool uses(NetworkInterfaceKind kind) const;
    QSet<QString> names(NetworkInterfaceKind kind) const;
};

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::NetworkPath)
