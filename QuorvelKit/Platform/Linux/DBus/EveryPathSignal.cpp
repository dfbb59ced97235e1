/*
 * Subscribes to one signal of a service across all its object paths and hands each message to a
 * function, keeping the subscription's terms so that the destructor can end it.
 */
#include "QuorvelKit/Platform/Linux/DBus/EveryPathSignal.h"

namespace quorvel {

EveryPathSignalRelay::EveryPathSignalRelay(QObject& owner, std::function<void(const QDBusMessage&)> handler)
    : QObject(&owner), m_handler(std::move(handler))
{
}

EveryPathSignalRelay::~EveryPathSignalRelay()
{
    // QtDBus removes a connection only when given the same terms it was made with.
    if (m_listening)
        m_bus.disconnect(m_service, QString(), m_interface, m_member, m_signature, this, SLOT(busSignal(QDBusMessage)));
}

bool EveryPathSignalRelay::listen(QDBusConnection bus, const QString& service, const QString& interface,
                                  const QString& member, const QString& signature)
{
    // One relay serves one signal: a second call returns false and leaves the first subscription
    // running.
    if (m_listening || !bus.isConnected())
        return false;
    // An empty path matches every path; the signature keeps out a message of
    // other argument types.
    m_listening = bus.connect(service, QString(), interface, member, signature, this, SLOT(busSignal(QDBusMessage)));
    if (m_listening) {
        m_bus = bus;
        m_service = service;
        m_interface = interface;
        m_member = member;
        m_signature = signature;
    }
    return m_listening;
}

void EveryPathSignalRelay::busSignal(const QDBusMessage& message)
{
    m_handler(message);
}

} // namespace quorvel
