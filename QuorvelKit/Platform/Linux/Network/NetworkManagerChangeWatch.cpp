/*
 * Turns several sources of network news into a single changed() signal that carries no details, so
 * a listener has to read the new state itself. The NetworkManager watch subscribes in its
 * constructor and forwards what it hears. startLinuxNetworkChangeWatch puts that watch and the
 * kernel's behind one plain relay object, and one event may be announced more than once when both
 * report it.
 */
#include "QuorvelKit/Platform/Linux/Network/NetworkManagerChangeWatch.h"

#include "QuorvelKit/Platform/Linux/DBus/EveryPathSignal.h"
#include "QuorvelKit/Platform/Linux/Network/RtnetlinkChangeWatch.h"
#include "dbus/DBusPropertiesProxy.h"
#include "dbus/NetworkManagerDeviceProxy.h"
#include "dbus/NetworkManagerProxy.h"

namespace quorvel {
namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");

} // namespace

NetworkManagerChangeWatch::NetworkManagerChangeWatch(const QDBusConnection& systemBus, QObject* parent)
    : NetworkChangeWatch(parent), m_bus(systemBus)
{
    // Without a bus both proxies stay null and this watch stays silent.
    if (!m_bus.isConnected())
        return;
    // The manager's own object, followed through its proxies; the devices
    // come and go, so their state is followed on every path.
    m_managerProperties = std::make_unique<DBusPropertiesProxy>(nmService, nmPath, m_bus);
    connect(m_managerProperties.get(), &DBusPropertiesProxy::PropertiesChanged, this,
            &NetworkManagerChangeWatch::managerPropertiesChanged);
    m_manager = std::make_unique<NetworkManagerProxy>(nmService, nmPath, m_bus);
    connect(m_manager.get(), &NetworkManagerProxy::StateChanged, this, &NetworkChangeWatch::changed);
    followOnEveryPath(m_bus, nmService, &NetworkManagerDeviceProxy::StateChanged, *this,
                      [this](uint, uint, uint) { emit changed(); });
}

// Defined here, where the proxy types are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete.
NetworkManagerChangeWatch::~NetworkManagerChangeWatch() = default;

// The slot takes just the signal's first argument, so the interface name is all it can filter on.
void NetworkManagerChangeWatch::managerPropertiesChanged(const QString& interface)
{
    // The manager also reports its wireless switches and connectivity checks;
    // those change no link. Other property changes are passed on.
    if (interface != QLatin1String(NetworkManagerProxy::staticInterfaceName()))
        return;
    emit changed();
}

NetworkChangeWatch* startLinuxNetworkChangeWatch(QObject* parent)
{
    auto* watch = new NetworkChangeWatch(parent);
    bool watching = false;
    if (NetworkChangeWatch* kernel = RtnetlinkChangeWatch::start(watch)) {
        QObject::connect(kernel, &NetworkChangeWatch::changed, watch, &NetworkChangeWatch::changed);
        watching = true;
    }
    const QDBusConnection bus = QDBusConnection::systemBus();
    // A connected bus is enough to count as watching, even if NetworkManager is not running on it.
    if (bus.isConnected()) {
        auto* manager = new NetworkManagerChangeWatch(bus, watch);
        QObject::connect(manager, &NetworkChangeWatch::changed, watch, &NetworkChangeWatch::changed);
        watching = true;
    }
    if (watching)
        return watch;
    // Deleted at once, so that no idle relay stays behind with the parent.
    delete watch;
    return nullptr;
}

} // namespace quorvel
