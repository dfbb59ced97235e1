#include "QuorvelKit/Platform/Linux/DBus/LogindSessionEventSource.h"

#include <QDBusPendingReply>
#include <QDBusVariant>

namespace quorvel {

LogindSessionEventSource::LogindSessionEventSource(QDBusConnection systemBus, qint64 processId, QObject* parent)
    : QObject(parent), m_system(systemBus), m_logind(std::move(systemBus), this), m_processId(processId)
{
}

LogindSessionEventSource::~LogindSessionEventSource()
{
    stop();
}

// QtDBus subscribes to bus signals by slot signature; naming the service makes
// it drop signals sent by anyone but that name's owner.
void LogindSessionEventSource::start(Handler handler)
{
    if (m_started)
        return;
    m_started = true;
    m_logind.newRound();
    m_handler = std::move(handler);
    if (!m_system.isConnected())
        return;
    m_system.connect(LogindCalls::service, LogindCalls::managerPath, LogindCalls::managerInterface,
                     QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
    m_logind.findSession(m_processId, [this](const QString& path) { connectSession(path); });
}

void LogindSessionEventSource::stop()
{
    if (!m_started)
        return;
    m_started = false;
    m_logind.newRound();
    m_handler = nullptr;
    if (m_system.isConnected()) {
        m_system.disconnect(LogindCalls::service, LogindCalls::managerPath, LogindCalls::managerInterface,
                            QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
        if (!m_sessionPath.isEmpty()) {
            m_system.disconnect(LogindCalls::service, m_sessionPath, LogindCalls::propertiesInterface,
                                QStringLiteral("PropertiesChanged"), this,
                                SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
            m_system.disconnect(LogindCalls::service, m_sessionPath, LogindCalls::sessionInterface,
                                QStringLiteral("Lock"), this, SLOT(onLock()));
            m_system.disconnect(LogindCalls::service, m_sessionPath, LogindCalls::sessionInterface,
                                QStringLiteral("Unlock"), this, SLOT(onUnlock()));
        }
    }
    m_sessionPath.clear();
}

void LogindSessionEventSource::connectSession(const QString& path)
{
    m_sessionPath = path;
    m_system.connect(LogindCalls::service, path, LogindCalls::propertiesInterface, QStringLiteral("PropertiesChanged"),
                     this, SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    m_system.connect(LogindCalls::service, path, LogindCalls::sessionInterface, QStringLiteral("Lock"), this,
                     SLOT(onLock()));
    m_system.connect(LogindCalls::service, path, LogindCalls::sessionInterface, QStringLiteral("Unlock"), this,
                     SLOT(onUnlock()));
    m_logind.call(path, LogindCalls::propertiesInterface, QStringLiteral("Get"),
                  {LogindCalls::sessionInterface, QStringLiteral("LockedHint")},
                  [this](const QDBusPendingCall& pending) {
                      const QDBusPendingReply<QDBusVariant> reply = pending;
                      if (!reply.isError())
                          setLocked(reply.value().variant().toBool());
                  });
}

void LogindSessionEventSource::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    deliver(locked ? SessionEvent::locked : SessionEvent::unlocked);
}

void LogindSessionEventSource::deliver(SessionEvent event)
{
    if (m_started && m_handler)
        m_handler(event);
}

void LogindSessionEventSource::onPrepareForSleep(bool sleeping)
{
    deliver(sleeping ? SessionEvent::willSleep : SessionEvent::didWake);
}

void LogindSessionEventSource::onLock()
{
    if (m_started)
        setLocked(true);
}

void LogindSessionEventSource::onUnlock()
{
    if (m_started)
        setLocked(false);
}

void LogindSessionEventSource::onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                          const QStringList&)
{
    if (!m_started || interface != LogindCalls::sessionInterface)
        return;
    if (const auto locked = changed.constFind(QStringLiteral("LockedHint")); locked != changed.constEnd())
        setLocked(locked->toBool());
}

} // namespace quorvel
