#pragma once

#include "QuorvelKit/Platform/PathSource.h"

#include <QString>

namespace quorvel {

class DBusClient;

// PathSource on Linux. NetworkManager's activated devices give the available
// kinds (Ethernet, Wi-Fi, modem). When NetworkManager is absent or manages
// nothing that is up, the kernel's view stands in: interfaces whose operational
// state is "up", classified from sysfs, and the interface of the default route
// in the routing table.
class LinuxPathSource final : public PathSource {
public:
    LinuxPathSource(DBusClient& dbus, QString sysRoot, QString procRoot);

    static LinuxPathSource& shared();

    std::optional<NetworkPath> currentPath(int timeoutMs) override;

    // Kind of a network interface from its sysfs folder (…/class/net/<name>);
    // absent for loopback and virtual interfaces (bridges, tunnels, containers),
    // which have no device behind them.
    static std::optional<InterfaceKind> kindOfInterface(const QString& interfaceDir);

private:
    std::optional<NetworkPath> fromNetworkManager(int timeoutMs);
    NetworkPath fromKernel() const;

    DBusClient& m_dbus;
    QString m_sysRoot;
    QString m_procRoot;
};

} // namespace quorvel
