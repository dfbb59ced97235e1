#include "QuorvelKit/Platform/Linux/DBus/LogindLifecycleEventSource.h"

#include <QDBusPendingReply>

#include <unistd.h>

namespace quorvel {

namespace {

// The screen savers that announce ActiveChanged: the freedesktop one and GNOME's.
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

LogindLifecycleEventSource::LogindLifecycleEventSource()
    : LogindLifecycleEventSource(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), ::getpid())
{
}

LogindLifecycleEventSource::LogindLifecycleEventSource(QDBusConnection systemBus, QDBusConnection sessionBus,
                                                       qint64 processId)
    : m_system(systemBus), m_session(std::move(sessionBus)), m_logind(std::move(systemBus), this),
      m_processId(processId)
{
}

LogindLifecycleEventSource::~LogindLifecycleEventSource()
{
    stop();
}

// QtDBus subscribes to bus signals by slot signature only; naming the service
// makes it drop signals sent by anyone but that name's owner.
void LogindLifecycleEventSource::start(Handler handler)
{
    if (m_started)
        return;
    m_started = true;
    m_logind.newRound();
    m_handler = std::move(handler);
    if (m_system.isConnected()) {
        m_system.connect(LogindCalls::service, LogindCalls::managerPath, LogindCalls::managerInterface,
                         QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
        takeInhibitor();
        m_logind.findSession(m_processId, [this](const QString& path) { connectSession(path); });
    }
    if (m_session.isConnected()) {
        for (const ScreenSaver& saver : screenSavers)
            m_session.connect(QString::fromLatin1(saver.service), QString::fromLatin1(saver.path),
                              QString::fromLatin1(saver.interface), QStringLiteral("ActiveChanged"), this,
                              SLOT(onScreenSaverActiveChanged(bool)));
    }
}

void LogindLifecycleEventSource::stop()
{
    if (!m_started)
        return;
    m_started = false;
    m_logind.newRound();
    m_handler = nullptr;
    if (m_system.isConnected()) {
        m_system.disconnect(LogindCalls::service, LogindCalls::managerPath, LogindCalls::managerInterface,
                            QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
        if (!m_sessionPath.isEmpty())
            m_system.disconnect(LogindCalls::service, m_sessionPath, LogindCalls::propertiesInterface,
                                QStringLiteral("PropertiesChanged"), this,
                                SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    }
    if (m_session.isConnected()) {
        for (const ScreenSaver& saver : screenSavers)
            m_session.disconnect(QString::fromLatin1(saver.service), QString::fromLatin1(saver.path),
                                 QString::fromLatin1(saver.interface), QStringLiteral("ActiveChanged"), this,
                                 SLOT(onScreenSaverActiveChanged(bool)));
    }
    m_sessionPath.clear();
    m_inhibitor = QDBusUnixFileDescriptor();
}

void LogindLifecycleEventSource::takeInhibitor()
{
    m_logind.callManager(QStringLiteral("Inhibit"),
                         {QStringLiteral("sleep"), QStringLiteral("Quorvel"),
                          QStringLiteral("Saving usage figures before sleep"), QStringLiteral("delay")},
                         [this](const QDBusPendingCall& call) {
                             const QDBusPendingReply<QDBusUnixFileDescriptor> reply = call;
                             if (!reply.isError()) // no logind: sleep simply does not wait
                                 m_inhibitor = reply.value();
                         });
}

void LogindLifecycleEventSource::connectSession(const QString& path)
{
    m_sessionPath = path;
    m_system.connect(LogindCalls::service, path, LogindCalls::propertiesInterface, QStringLiteral("PropertiesChanged"),
                     this, SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
}

void LogindLifecycleEventSource::deliver(LifecycleEvent event, SleepHold hold)
{
    if (m_handler)
        m_handler(event, std::move(hold));
}

void LogindLifecycleEventSource::onPrepareForSleep(bool sleeping)
{
    if (!m_started)
        return;
    if (sleeping) {
        SleepHold hold;
        if (m_inhibitor.isValid())
            hold = std::make_shared<QDBusUnixFileDescriptor>(std::exchange(m_inhibitor, QDBusUnixFileDescriptor()));
        deliver(LifecycleEvent::systemWillSleep, std::move(hold));
    } else {
        takeInhibitor();
        deliver(LifecycleEvent::systemDidWake);
    }
}

void LogindLifecycleEventSource::onScreenSaverActiveChanged(bool active)
{
    if (m_started)
        deliver(active ? LifecycleEvent::screensDidSleep : LifecycleEvent::screensDidWake);
}

void LogindLifecycleEventSource::onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                            const QStringList&)
{
    if (!m_started || interface != LogindCalls::sessionInterface)
        return;
    if (const auto active = changed.constFind(QStringLiteral("Active")); active != changed.constEnd())
        deliver(active->toBool() ? LifecycleEvent::sessionDidBecomeActive : LifecycleEvent::sessionDidResignActive);
    if (const auto locked = changed.constFind(QStringLiteral("LockedHint")); locked != changed.constEnd())
        deliver(locked->toBool() ? LifecycleEvent::screensDidSleep : LifecycleEvent::screensDidWake);
}

} // namespace quorvel
