#pragma once

#include "QuorvelKit/Platform/LANInterfaceFacts.h"

#include <QByteArrayView>

namespace quorvel {

// Interface roles from sysfs and the default route from /proc/net/route,
// below the given roots ("/sys" and "/proc" on the live machine).
//
// Only a link with a physical device behind it counts: Ethernet is ARP type 1
// without wireless parts, Wi-Fi has them ("wireless" or "phy80211"). Loopback,
// bridges, veth pairs, container and VM links, and tunnels are excluded, by
// their sysfs facts and, as a second guard, by the names their tools give them.
class SysfsLANInterfaceFacts final : public LANInterfaceFacts {
public:
    explicit SysfsLANInterfaceFacts(QString sysRoot = QStringLiteral("/sys"), QString procRoot = QStringLiteral("/proc"));

    std::optional<QString> defaultRouteInterface() const override;
    LANInterfaceRole role(const QString& interfaceName) const override;

    // The interface of the default route with the lowest metric that is up, in
    // the text of /proc/net/route.
    static std::optional<QString> defaultRouteInterface(QByteArrayView routeTable);

private:
    QString m_sysRoot;
    QString m_procRoot;
};

} // namespace quorvel
