#include "QuorvelKit/Platform/Linux/DBus/DBusScreenSaverSource.h"

namespace quorvel {
namespace {

struct ScreenSaver {
    const char* service;
    const char* path;
    const char* interface;
};
constexpr ScreenSaver screenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
};

} // namespace

DBusScreenSaverSource::DBusScreenSaverSource(QDBusConnection sessionBus, QObject* parent)
    : QObject(parent), m_session(std::move(sessionBus))
{
}

DBusScreenSaverSource::~DBusScreenSaverSource()
{
    stop();
}

// QtDBus subscribes by slot signature; naming the service makes it drop
// signals sent by anyone but that name's owner.
void DBusScreenSaverSource::subscribe(bool on)
{
    if (!m_session.isConnected())
        return;
    for (const ScreenSaver& saver : screenSavers) {
        const QString service = QString::fromLatin1(saver.service);
        const QString path = QString::fromLatin1(saver.path);
        const QString interface = QString::fromLatin1(saver.interface);
        if (on)
            m_session.connect(service, path, interface, QStringLiteral("ActiveChanged"), this, SLOT(onActiveChanged(bool)));
        else
            m_session.disconnect(service, path, interface, QStringLiteral("ActiveChanged"), this,
                                 SLOT(onActiveChanged(bool)));
    }
}

void DBusScreenSaverSource::start(Handler handler)
{
    if (m_started)
        return;
    m_started = true;
    m_handler = std::move(handler);
    subscribe(true);
}

void DBusScreenSaverSource::stop()
{
    if (!m_started)
        return;
    m_started = false;
    subscribe(false);
    m_handler = nullptr;
}

void DBusScreenSaverSource::onActiveChanged(bool active)
{
    if (m_started && m_handler)
        m_handler(active);
}

} // namespace quorvel
