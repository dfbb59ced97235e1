#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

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
    // The mobile operator a cellular interface reaches the network through,
    // as its modem reports it; absent when nothing names one.
    std::optional<QString> carrierName = std::nullopt;

    bool operator==(const NetworkPathInterface&) const = default;
};

// The system's current network path: its available interfaces, and which of
// them carries the system's primary connection when the system says so.
struct NetworkPath {
    QList<NetworkPathInterface> availableInterfaces;
    // Names one of availableInterfaces.
    std::optional<QString> primaryInterface = std::nullopt;
    // The system takes the primary connection to be metered (paid by the
    // byte: a phone's hotspot, a mobile broadband plan), as NetworkManager
    // says for sure or guesses; false when nothing says so.
    bool metered = false;

    bool operator==(const NetworkPath&) const = default;

    bool uses(NetworkInterfaceKind kind) const;
    QSet<QString> names(NetworkInterfaceKind kind) const;
    // The interface of the primary connection, when it is one of the available ones.
    const NetworkPathInterface* primary() const;
    // The operator of the primary interface when it is cellular, else of the
    // first cellular interface that has one.
    std::optional<QString> cellularCarrierName() const;
};

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::NetworkPath)
