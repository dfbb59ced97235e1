/*
 * Turns logind's signals into sleep, wake, lock and unlock events for one handler. start()
 * subscribes to the manager's sleep signal and looks up the session; once the path arrives,
 * connectSession() follows that session's signals and properties. The sources of lock state all
 * meet in setLocked(), which drops repeats, and events leave through deliver(). stop() ends the
 * round, so a late answer cannot act on a later start().
 */
#include "QuorvelKit/Platform/Linux/DBus/LogindSessionEventSource.h"

#include "dbus/DBusPropertiesProxy.h"
#include "dbus/Login1ManagerProxy.h"
#include "dbus/Login1SessionSignalsProxy.h"

#include <QDBusPendingReply>
#include <QDBusVariant>

namespace quorvel {

// m_system is declared before m_logind, so it copies the connection before the other initializer
// moves it away.
LogindSessionEventSource::LogindSessionEventSource(QDBusConnection systemBus, qint64 processId, QObject* parent)
    : QObject(parent), m_system(systemBus), m_logind(std::move(systemBus), this), m_processId(processId)
{
}

LogindSessionEventSource::~LogindSessionEventSource()
{
    stop();
}

// The proxies subscribe to logind's signals from the name's owner only, and
// drop the subscription when disconnected or gone.
void LogindSessionEventSource::start(Handler handler)
{
    if (m_started)
        return;
    m_started = true;
    m_logind.newRound();
    m_handler = std::move(handler);
    // Without a bus the source still counts as started, so stop() is needed before another start()
    // can try again.
    if (!m_system.isConnected())
        return;
    m_sleepConnection = connect(&m_logind.manager(), &Login1ManagerProxy::PrepareForSleep, this,
                                [this](bool sleeping) { deliver(sleeping ? SessionEvent::willSleep : SessionEvent::didWake); });
    m_logind.findSession(m_processId, [this](const QString& path) { connectSession(path); });
}

void LogindSessionEventSource::stop()
{
    if (!m_started)
        return;
    m_started = false;
    m_logind.newRound();
    m_handler = nullptr;
    // Cut by hand because the manager proxy is not destroyed here, whereas the two session proxies
    // take their connections with them.
    disconnect(m_sleepConnection);
    m_sessionSignals.reset();
    m_sessionProperties.reset();
    m_sessionPath.clear();
}

void LogindSessionEventSource::connectSession(const QString& path)
{
    m_sessionPath = path;
    m_sessionSignals = std::make_unique<Login1SessionSignalsProxy>(LogindCalls::service, path, m_system);
    m_sessionProperties = std::make_unique<DBusPropertiesProxy>(LogindCalls::service, path, m_system);
    m_sessionProperties->setTimeout(LogindCalls::callTimeoutMs);
    connect(m_sessionProperties.get(), &DBusPropertiesProxy::PropertiesChanged, this,
            [this](const QString& interface, const QVariantMap& changed) { onSessionPropertiesChanged(interface, changed); });
    connect(m_sessionSignals.get(), &Login1SessionSignalsProxy::Lock, this, [this] {
        if (m_started)
            setLocked(true);
    });
    connect(m_sessionSignals.get(), &Login1SessionSignalsProxy::Unlock, this, [this] {
        if (m_started)
            setLocked(false);
    });
    // Read after the signals are connected, so a change made while the answer is on its way is not
    // missed. A session already locked answers true against the initial false and is reported as
    // locked; an unlocked one causes no event.
    m_logind.whenAnswered(m_sessionProperties->Get(LogindCalls::sessionInterface, QStringLiteral("LockedHint")),
                          [this](const QDBusPendingCall& pending) {
                              const QDBusPendingReply<QDBusVariant> reply = pending;
                              if (!reply.isError())
                                  setLocked(reply.value().variant().toBool());
                          });
}

// m_locked outlives stop(), so after a restart an event comes only if the state differs from the
// last one known.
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

void LogindSessionEventSource::onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed)
{
    // PropertiesChanged covers every interface at the session's path, so those of other interfaces
    // are passed over.
    if (!m_started || interface != LogindCalls::sessionInterface)
        return;
    if (const auto locked = changed.constFind(QStringLiteral("LockedHint")); locked != changed.constEnd())
        setLocked(locked->toBool());
}

} // namespace quorvel
