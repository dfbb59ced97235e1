/*
 * Turns signals from logind and the screen saver into lifecycle events for one handler. start()
 * begins a new round of logind calls, subscribes, asks for a sleep inhibitor and looks up the
 * session, whose property changes are followed once its path is known. Going to sleep passes the
 * inhibitor to the handler with the event, and waking asks for another. stop() undoes all this,
 * and the source can then be started again.
 */
#include "QuorvelKit/Platform/Linux/DBus/LogindLifecycleEventSource.h"

#include "dbus/DBusPropertiesProxy.h"
#include "dbus/Login1ManagerProxy.h"

#include <QDBusPendingReply>

#include <unistd.h>

namespace quorvel {

LogindLifecycleEventSource::LogindLifecycleEventSource()
    : LogindLifecycleEventSource(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), ::getpid())
{
}

LogindLifecycleEventSource::LogindLifecycleEventSource(QDBusConnection systemBus, QDBusConnection sessionBus,
                                                       qint64 processId)
    : m_system(systemBus), m_screenSaver(std::move(sessionBus)), m_logind(std::move(systemBus), this),
      m_processId(processId)
{
    // This connection lasts as long as the object, across stops and restarts, so m_started decides
    // whether a change is passed on.
    connect(&m_screenSaver, &ScreenSaverSignals::activeChanged, this, [this](bool active) {
        if (m_started)
            deliver(active ? LifecycleEvent::screensDidSleep : LifecycleEvent::screensDidWake);
    });
}

LogindLifecycleEventSource::~LogindLifecycleEventSource()
{
    stop();
}

// The proxies subscribe to the services' signals from their names' owners
// only, and drop the subscription when disconnected or gone.
void LogindLifecycleEventSource::start(Handler handler)
{
    // A second start() without a stop() is ignored, and the first handler stays.
    if (m_started)
        return;
    m_started = true;
    // An answer from an earlier start could otherwise store an old inhibitor or connect the
    // session twice.
    m_logind.newRound();
    m_handler = std::move(handler);
    if (m_system.isConnected()) {
        // The manager proxy outlives stop(), so the connection is kept to be cut there; without
        // that, a restart would deliver each sleep signal twice.
        m_sleepConnection = connect(&m_logind.manager(), &Login1ManagerProxy::PrepareForSleep, this,
                                    &LogindLifecycleEventSource::onPrepareForSleep);
        takeInhibitor();
        m_logind.findSession(m_processId, [this](const QString& path) { connectSession(path); });
    }
    // Outside the check above, so the screen saver is followed even without a system bus.
    m_screenSaver.follow(true);
}

void LogindLifecycleEventSource::stop()
{
    if (!m_started)
        return;
    m_started = false;
    // Answers still on their way are dropped, so an inhibitor granted after this point is not
    // stored.
    m_logind.newRound();
    m_handler = nullptr;
    disconnect(m_sleepConnection);
    m_sessionProperties.reset();
    m_screenSaver.follow(false);
    m_sessionPath.clear();
    // Replacing the descriptor closes this object's copy, which ends the inhibitor unless another
    // copy is open.
    m_inhibitor = QDBusUnixFileDescriptor();
}

void LogindLifecycleEventSource::takeInhibitor()
{
    // A "delay" inhibitor only postpones sleep for a limited time, while "block" would forbid it.
    // logind holds it for as long as the returned descriptor stays open.
    m_logind.whenAnswered(m_logind.manager().Inhibit(QStringLiteral("sleep"), QStringLiteral("Quorvel"),
                                                     QStringLiteral("Saving usage figures before sleep"),
                                                     QStringLiteral("delay")),
                          [this](const QDBusPendingCall& call) {
                              const QDBusPendingReply<QDBusUnixFileDescriptor> reply = call;
                              if (!reply.isError()) // no logind: sleep simply does not wait
                                  m_inhibitor = reply.value();
                          });
}

void LogindLifecycleEventSource::connectSession(const QString& path)
{
    m_sessionPath = path;
    // Made only when the path is known; assigning it destroys any earlier proxy and its
    // connection.
    m_sessionProperties = std::make_unique<DBusPropertiesProxy>(LogindCalls::service, path, m_system);
    connect(m_sessionProperties.get(), &DBusPropertiesProxy::PropertiesChanged, this,
            [this](const QString& interface, const QVariantMap& changed) { onSessionPropertiesChanged(interface, changed); });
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
        // The descriptor is moved out, leaving m_inhibitor invalid, so that sleep waits only for
        // the holders of the event's hold. A copy kept here would go on delaying sleep after the
        // handler was done. With no inhibitor the event goes out with an empty hold.
        if (m_inhibitor.isValid())
            hold = std::make_shared<QDBusUnixFileDescriptor>(std::exchange(m_inhibitor, QDBusUnixFileDescriptor()));
        deliver(LifecycleEvent::systemWillSleep, std::move(hold));
    } else {
        // The previous inhibitor was given away before sleeping, so the next sleep needs a new
        // one. It arrives asynchronously, and until then holdsSleepInhibitor() is false.
        takeInhibitor();
        deliver(LifecycleEvent::systemDidWake);
    }
}

void LogindLifecycleEventSource::onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed)
{
    // The signal covers all interfaces of the session's object, so changes of others are passed
    // over.
    if (!m_started || interface != LogindCalls::sessionInterface)
        return;
    // One signal may carry either property or both. Active false together with LockedHint true
    // gives sessionDidResignActive and then screensDidSleep; a property that is absent gives no
    // event.
    if (const auto active = changed.constFind(QStringLiteral("Active")); active != changed.constEnd())
        deliver(active->toBool() ? LifecycleEvent::sessionDidBecomeActive : LifecycleEvent::sessionDidResignActive);
    if (const auto locked = changed.constFind(QStringLiteral("LockedHint")); locked != changed.constEnd())
        deliver(locked->toBool() ? LifecycleEvent::screensDidSleep : LifecycleEvent::screensDidWake);
}

} // namespace quorvel
