#pragma once

#include "QuorvelKit/Platform/NetworkChangeWatch.h"

#include <QDBusConnection>

#include <memory>

class DBusPropertiesProxy;
class NetworkManagerProxy;

namespace quorvel {

// NetworkManager's word that the connections changed: the manager's
// properties (the primary connection, its metered state, the devices), its
// overall state, and any device's state. A link NetworkManager drops goes down
// in the kernel too, but a metered flag or a primary connection that moves
// between two links that stay up changes nothing the kernel reports, and a
// stand-in NetworkManager on a test bus moves no kernel link at all.
// Where NetworkManager does not run nothing is ever said.
class NetworkManagerChangeWatch final : public NetworkChangeWatch {
    Q_OBJECT
public:
    NetworkManagerChangeWatch(const QDBusConnection& systemBus, QObject* parent);
    ~NetworkManagerChangeWatch() override;

private:
    void managerPropertiesChanged(const QString& interface);

    QDBusConnection m_bus;
    std::unique_ptr<DBusPropertiesProxy> m_managerProperties;
    std::unique_ptr<NetworkManagerProxy> m_manager;
};

// The kernel's link and address notices (rtnetlink) together with
// NetworkManager's on the system bus, as one watch owned by `parent`; null
// when neither can be watched.
NetworkChangeWatch* startLinuxNetworkChangeWatch(QObject* parent);

} // namespace quorvel
