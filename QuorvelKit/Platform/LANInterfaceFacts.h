#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// What kind of link an interface is, for choosing the addresses other devices
// of the user reach this computer by.
enum class LANInterfaceRole {
    excluded, // loopback, container, bridge, tunnel, or any other virtual link
    ethernet, // a physical wired link
    wifi,     // a physical wireless link
};

// The machine's answers about its network interfaces. Safe on any thread.
class LANInterfaceFacts {
public:
    virtual ~LANInterfaceFacts() = default;
    // The interface of the preferred IPv4 default route, if any.
    virtual std::optional<QString> defaultRouteInterface() const = 0;
    virtual LANInterfaceRole role(const QString& interfaceName) const = 0;
};

} // namespace quorvel
