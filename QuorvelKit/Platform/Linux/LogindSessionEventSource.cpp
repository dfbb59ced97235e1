/*
 * Reports sleep, wake, lock and unlock from logind to one handler. start() subscribes to the
 * manager and looks up the session asynchronously; connectSession() then subscribes to that
 * session and reads its present lock state. Hints, Lock and Unlock signals and that first reading
 * all meet in setLocked(), which compares them with m_locked and lets only changes through to
 * deliver(). Sleep and wake go to deliver() directly. A generation number, raised by start() and
 * stop(), keeps late replies from touching a later run.
 */
#include "QuorvelKit/Platform/Linux/LogindSessionEventSource.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace quorvel {

namespace {

const QString sessionLogin1Service = QStringLiteral("org.freedesktop.login1");
const QString sessionLogin1Path = QStringLiteral("/org/freedesktop/login1");
const QString sessionLogin1Manager = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionLogin1Session = QStringLiteral("org.freedesktop.login1.Session");
const QString sessionPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

LogindSessionEventSource::LogindSessionEventSource(QDBusConnection systemBus, qint64 processId, QObject* parent)
    : QObject(parent), m_system(std::move(systemBus)), m_processId(processId)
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
    // A repeated start() leaves the running one and its handler as they are.
    if (m_started)
        return;
    m_started = true;
    ++m_generation;
    m_handler = std::move(handler);
    // Without a bus the source still counts as started but stays silent; stop() resets it as
    // usual.
    if (!m_system.isConnected())
        return;
    m_system.connect(sessionLogin1Service, sessionLogin1Path, sessionLogin1Manager, QStringLiteral("PrepareForSleep"),
                     this, SLOT(onPrepareForSleep(bool)));
    findSession();
}

void LogindSessionEventSource::stop()
{
    if (!m_started)
        return;
    m_started = false;
    // Makes replies still under way stale, so none can subscribe to a session after this point.
    ++m_generation;
    m_handler = nullptr;
    if (m_system.isConnected()) {
        m_system.disconnect(sessionLogin1Service, sessionLogin1Path, sessionLogin1Manager,
                            QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
        // Set only once a session was found; these three subscriptions mirror those of
        // connectSession(), and a signal added there needs its counterpart here.
        if (!m_sessionPath.isEmpty()) {
            m_system.disconnect(sessionLogin1Service, m_sessionPath, sessionPropertiesInterface,
                                QStringLiteral("PropertiesChanged"), this,
                                SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
            m_system.disconnect(sessionLogin1Service, m_sessionPath, sessionLogin1Session, QStringLiteral("Lock"), this,
                                SLOT(onLock()));
            m_system.disconnect(sessionLogin1Service, m_sessionPath, sessionLogin1Session, QStringLiteral("Unlock"),
                                this, SLOT(onUnlock()));
        }
    }
    // Cleared after its last use above. m_locked is kept, so isLocked() still gives the last known
    // state and a restart reports only a difference from it.
    m_sessionPath.clear();
}

void LogindSessionEventSource::call(const QString& path, const QString& interface, const QString& method,
                                    const QVariantList& arguments, std::function<void(const QDBusPendingCall&)> onReply)
{
    QDBusMessage message = QDBusMessage::createMethodCall(sessionLogin1Service, path, interface, method);
    message.setArguments(arguments);
    // The watcher finishes on a reply, an error or the deadline, so onReply must check for errors
    // itself.
    auto* watcher = new QDBusPendingCallWatcher(m_system.asyncCall(message, callTimeoutMs), this);
    const quint64 generation = m_generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, generation, onReply = std::move(onReply)] {
                // Deferred deletion: the watcher must outlive the onReply call below.
                watcher->deleteLater();
                if (generation == m_generation)
                    onReply(*watcher);
            });
}

void LogindSessionEventSource::findSession()
{
    // Cast because logind expects an unsigned 32-bit process id; another integer type would change
    // the call's signature.
    call(sessionLogin1Path, sessionLogin1Manager, QStringLiteral("GetSessionByPID"), {static_cast<quint32>(m_processId)},
         [this](const QDBusPendingCall& pending) {
             const QDBusPendingReply<QDBusObjectPath> reply = pending;
             if (reply.isError())
                 findDisplaySession(); // started outside the session (by the user's service manager)
             else
                 connectSession(reply.value().path());
         });
}

// logind answers "auto" with the caller's session, or else the user's
// graphical session: the one whose lock the user sees.
void LogindSessionEventSource::findDisplaySession()
{
    call(sessionLogin1Path, sessionLogin1Manager, QStringLiteral("GetSession"), {QStringLiteral("auto")},
         [this](const QDBusPendingCall& pending) {
             const QDBusPendingReply<QDBusObjectPath> reply = pending;
             if (!reply.isError()) // else no session of this user at all (a container, a remote login)
                 connectSession(reply.value().path());
         });
}

void LogindSessionEventSource::connectSession(const QString& path)
{
    m_sessionPath = path;
    // Subscribed before the hint is read below, so a change between the two is not missed.
    m_system.connect(sessionLogin1Service, path, sessionPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                     SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    m_system.connect(sessionLogin1Service, path, sessionLogin1Session, QStringLiteral("Lock"), this, SLOT(onLock()));
    m_system.connect(sessionLogin1Service, path, sessionLogin1Session, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
    // PropertiesChanged tells only of later changes, so a session already locked at start has to
    // be asked for. On an error the state stays as it was.
    call(path, sessionPropertiesInterface, QStringLiteral("Get"), {sessionLogin1Session, QStringLiteral("LockedHint")},
         [this](const QDBusPendingCall& pending) {
             // Properties.Get wraps its value in a variant, hence the extra unwrapping before
             // toBool().
             const QDBusPendingReply<QDBusVariant> reply = pending;
             if (!reply.isError())
                 setLocked(reply.value().variant().toBool());
         });
}

void LogindSessionEventSource::setLocked(bool locked)
{
    // Several signals may announce one lock. Lock sets m_locked from false to true and is
    // delivered; a LockedHint of true that follows is equal and ends here. As m_locked begins
    // false, a session found unlocked at the first start reports nothing.
    if (locked == m_locked)
        return;
    // Stored before delivery, so a handler that asks isLocked() sees the new state.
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
    // Not compared with an earlier state, unlike locks: each signal is passed on.
    deliver(sleeping ? SessionEvent::willSleep : SessionEvent::didWake);
}

void LogindSessionEventSource::onLock()
{
    // Checked here as well as in deliver(), since setLocked() would otherwise change m_locked on a
    // stopped source.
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
    if (!m_started || interface != sessionLogin1Session)
        return;
    // The hint is in the map only when it changed; its absence must not be taken for an unlock.
    if (const auto locked = changed.constFind(QStringLiteral("LockedHint")); locked != changed.constEnd())
        setLocked(locked->toBool());
}

} // namespace quorvel
