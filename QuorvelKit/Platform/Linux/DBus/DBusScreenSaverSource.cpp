/*
 * Passes the screen saver's active flag on to one handler, and only between start() and stop().
 */
#include "QuorvelKit/Platform/Linux/DBus/DBusScreenSaverSource.h"

namespace quorvel {

DBusScreenSaverSource::DBusScreenSaverSource(QDBusConnection sessionBus, QObject* parent)
    : QObject(parent), m_signals(std::move(sessionBus))
{
    connect(&m_signals, &ScreenSaverSignals::activeChanged, this, [this](bool active) {
        if (m_started && m_handler)
            m_handler(active);
    });
}

DBusScreenSaverSource::~DBusScreenSaverSource()
{
    stop();
}

void DBusScreenSaverSource::start(Handler handler)
{
    // A second start() keeps the first handler; call stop() before setting another.
    if (m_started)
        return;
    m_started = true;
    // Stored before following begins, so an early signal finds it.
    m_handler = std::move(handler);
    m_signals.follow(true);
}

void DBusScreenSaverSource::stop()
{
    if (!m_started)
        return;
    m_started = false;
    m_signals.follow(false);
    m_handler = nullptr;
}

} // namespace quorvel
