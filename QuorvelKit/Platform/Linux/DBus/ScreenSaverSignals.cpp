/*
 * Relays ActiveChanged from three possible screen saver addresses as one activeChanged signal.
 * follow(true) creates a proxy for each and connects it; follow(false) destroys them, which ends
 * the subscriptions.
 */
#include "QuorvelKit/Platform/Linux/DBus/ScreenSaverSignals.h"

#include "dbus/GnomeScreenSaverProxy.h"
#include "dbus/ScreenSaverProxy.h"

namespace quorvel {

ScreenSaverSignals::ScreenSaverSignals(QDBusConnection sessionBus, QObject* parent)
    : QObject(parent), m_session(std::move(sessionBus))
{
}

// Defined here, where the proxy types are complete, as the unique_ptr members need for deletion.
ScreenSaverSignals::~ScreenSaverSignals() = default;

// A proxy subscribes to its service's signal (from that name's owner only)
// once something connects to it, and unsubscribes when it goes.
void ScreenSaverSignals::follow(bool on)
{
    if (on == m_following)
        return;
    m_following = on;
    if (!on) {
        m_freedesktop.reset();
        m_freedesktopRoot.reset();
        m_gnome.reset();
        return;
    }
    // m_following is already true here, so trying again once a bus exists takes follow(false)
    // first.
    if (!m_session.isConnected())
        return;
    const QString freedesktop = QStringLiteral("org.freedesktop.ScreenSaver");
    m_freedesktop = std::make_unique<ScreenSaverProxy>(freedesktop, QStringLiteral("/org/freedesktop/ScreenSaver"), m_session);
    m_freedesktopRoot = std::make_unique<ScreenSaverProxy>(freedesktop, QStringLiteral("/ScreenSaver"), m_session);
    m_gnome = std::make_unique<GnomeScreenSaverProxy>(QStringLiteral("org.gnome.ScreenSaver"),
                                                      QStringLiteral("/org/gnome/ScreenSaver"), m_session);
    // Nothing merges the sources: a service that signals at both paths makes activeChanged fire
    // twice, so receivers must accept repeats.
    for (ScreenSaverProxy* proxy : {m_freedesktop.get(), m_freedesktopRoot.get()})
        connect(proxy, &ScreenSaverProxy::ActiveChanged, this, &ScreenSaverSignals::activeChanged);
    connect(m_gnome.get(), &GnomeScreenSaverProxy::ActiveChanged, this, &ScreenSaverSignals::activeChanged);
}

} // namespace quorvel
