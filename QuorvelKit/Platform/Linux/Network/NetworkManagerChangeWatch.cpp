#include "QuorvelKit/Platform/Linux/Network/NetworkManagerChangeWatch.h"

#include "QuorvelKit/Platform/Linux/Network/RtnetlinkChangeWatch.h"

namespace quorvel {
namespace {

constexpr const char* nmService = "org.freedesktop.NetworkManager";
constexpr const char* nmPath = "/org/freedesktop/NetworkManager";

struct Match {
    const char* path; // null: every path of the service
    const char* interface;
    const char* member;
};

constexpr Match matches[] = {
    {nmPath, "org.freedesktop.DBus.Properties", "PropertiesChanged"},
    {nmPath, "org.freedesktop.NetworkManager", "StateChanged"},
    {nullptr, "org.freedesktop.NetworkManager.Device", "StateChanged"},
};

QString pathOf(const Match& match)
{
    return match.path ? QLatin1String(match.path) : QString();
}

} // namespace

NetworkManagerChangeWatch::NetworkManagerChangeWatch(const QDBusConnection& systemBus, QObject* parent)
    : NetworkChangeWatch(parent), m_bus(systemBus)
{
    if (!m_bus.isConnected())
        return;
    for (const Match& match : matches)
        m_bus.connect(QLatin1String(nmService), pathOf(match), QLatin1String(match.interface),
                      QLatin1String(match.member), this, SLOT(busSignal(QDBusMessage)));
}

NetworkManagerChangeWatch::~NetworkManagerChangeWatch()
{
    if (!m_bus.isConnected())
        return;
    for (const Match& match : matches)
        m_bus.disconnect(QLatin1String(nmService), pathOf(match), QLatin1String(match.interface),
                         QLatin1String(match.member), this, SLOT(busSignal(QDBusMessage)));
}

void NetworkManagerChangeWatch::busSignal(const QDBusMessage& message)
{
    // The manager also reports its wireless switches and connectivity checks;
    // those change no link. Other property changes are passed on.
    if (message.member() == QLatin1String("PropertiesChanged")
        && message.arguments().value(0).toString() != QLatin1String(nmService))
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
    if (bus.isConnected()) {
        auto* manager = new NetworkManagerChangeWatch(bus, watch);
        QObject::connect(manager, &NetworkChangeWatch::changed, watch, &NetworkChangeWatch::changed);
        watching = true;
    }
    if (watching)
        return watch;
    delete watch;
    return nullptr;
}

} // namespace quorvel
