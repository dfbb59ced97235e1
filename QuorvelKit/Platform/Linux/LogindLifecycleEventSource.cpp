/*
 * Turns logind's and the screen savers' bus signals into lifecycle events for one handler. start()
 * subscribes, asks for a delay lock on sleep and looks up the session to follow; the replies
 * arrive later through callManager(), which drops those of an earlier start. The slots then
 * translate signals and pass them to deliver(). The lock moves through the object in a cycle: it
 * is requested at start, given to the handler when sleep is announced, and requested again on
 * wake. stop() undoes the subscriptions and releases a lock still held.
 */
#include "QuorvelKit/Platform/Linux/LogindLifecycleEventSource.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <unistd.h>

namespace quorvel {

namespace {

const QString login1Service = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");
const QString login1Session = QStringLiteral("org.freedesktop.login1.Session");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// The screen savers that announce ActiveChanged: the freedesktop one and GNOME's.
struct ScreenSaver {
    const char* service;
    const char* path;
    const char* interface;
};
// The freedesktop service is listed under two paths; start() and stop() walk this same table, so a
// new entry is subscribed and unsubscribed alike.
constexpr ScreenSaver screenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
};

// Bounds each logind call. An expired call finishes as an error, the same path as a missing
// logind: a session lookup that times out twice gives up after about 4 seconds.
constexpr int callTimeoutMs = 2000;

} // namespace

LogindLifecycleEventSource::LogindLifecycleEventSource()
    : LogindLifecycleEventSource(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), ::getpid())
{
}

LogindLifecycleEventSource::LogindLifecycleEventSource(QDBusConnection systemBus, QDBusConnection sessionBus,
                                                       qint64 processId)
    : m_system(std::move(systemBus)), m_session(std::move(sessionBus)), m_processId(processId)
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
    // A second start() is ignored and the first handler stays; call stop() first to change it.
    if (m_started)
        return;
    m_started = true;
    ++m_generation;
    m_handler = std::move(handler);
    // The two buses are independent: without the system bus the screen savers are still followed,
    // and the other way round.
    if (m_system.isConnected()) {
        m_system.connect(login1Service, login1Path, login1Manager, QStringLiteral("PrepareForSleep"), this,
                         SLOT(onPrepareForSleep(bool)));
        // The lock has to be held before logind announces a sleep, or that sleep does not wait for
        // us, so it is requested now and not on the signal.
        takeInhibitor();
        findSession();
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
    // Invalidates replies still under way. A call sent in generation 1 finds 2 here, or 3 after a
    // restart, and its reply is dropped instead of setting a lock or a session on a stopped
    // source.
    ++m_generation;
    m_handler = nullptr;
    if (m_system.isConnected()) {
        // The arguments must match those given to connect(), or the subscription is not found and
        // stays.
        m_system.disconnect(login1Service, login1Path, login1Manager, QStringLiteral("PrepareForSleep"), this,
                            SLOT(onPrepareForSleep(bool)));
        // The path is empty while no session has been found, and then there is nothing to
        // unsubscribe.
        if (!m_sessionPath.isEmpty())
            m_system.disconnect(login1Service, m_sessionPath, propertiesInterface,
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
    // Dropping the descriptor closes it, which releases the lock, so a stopped source no longer
    // delays sleep.
    m_inhibitor = QDBusUnixFileDescriptor();
}

void LogindLifecycleEventSource::callManager(const QString& method, const QVariantList& arguments,
                                             std::function<void(const QDBusPendingCall&)> onReply)
{
    QDBusMessage call = QDBusMessage::createMethodCall(login1Service, login1Path, login1Manager, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_system.asyncCall(call, callTimeoutMs), this);
    // Copied into the callback to be compared with the member when the reply arrives.
    const quint64 generation = m_generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, generation, onReply = std::move(onReply)] {
                // Deletion waits for the event loop, so the watcher is still valid for onReply
                // below.
                watcher->deleteLater();
                if (generation == m_generation)
                    onReply(*watcher);
            });
}

void LogindLifecycleEventSource::takeInhibitor()
{
    // logind's arguments are what, who, why and mode. A "delay" lock postpones sleep for a limited
    // time only, where "block" would prevent it.
    callManager(QStringLiteral("Inhibit"),
                {QStringLiteral("sleep"), QStringLiteral("Quorvel"), QStringLiteral("Saving usage figures before sleep"),
                 QStringLiteral("delay")},
                [this](const QDBusPendingCall& call) {
                    const QDBusPendingReply<QDBusUnixFileDescriptor> reply = call;
                    if (!reply.isError()) // no logind: sleep simply does not wait
                        m_inhibitor = reply.value();
                });
}

void LogindLifecycleEventSource::findSession()
{
    // The method takes an unsigned 32-bit number; the 64-bit member sent as it is would not match
    // its signature.
    callManager(QStringLiteral("GetSessionByPID"), {static_cast<quint32>(m_processId)},
                [this](const QDBusPendingCall& call) {
                    const QDBusPendingReply<QDBusObjectPath> reply = call;
                    if (reply.isError())
                        findDisplaySession(); // started outside the session (by the user's service manager)
                    else
                        connectSession(reply.value().path());
                });
}

// logind answers "auto" with the caller's session, or else with the user's
// graphical session: the one whose screens and seat we follow.
void LogindLifecycleEventSource::findDisplaySession()
{
    callManager(QStringLiteral("GetSession"), {QStringLiteral("auto")}, [this](const QDBusPendingCall& call) {
        const QDBusPendingReply<QDBusObjectPath> reply = call;
        if (!reply.isError()) // else no session of this user at all (a container, a remote login)
            connectSession(reply.value().path());
    });
}

void LogindLifecycleEventSource::connectSession(const QString& path)
{
    // Remembered so that stop() can unsubscribe from this same path.
    m_sessionPath = path;
    m_system.connect(login1Service, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                     SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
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
        // Moves the descriptor out, so the hold is its only owner and sleep may go on once the
        // handler drops the last copy. A copy kept in m_inhibitor would make logind wait out its
        // whole delay. Without a lock the hold is null, and the event is delivered all the same.
        if (m_inhibitor.isValid())
            hold = std::make_shared<QDBusUnixFileDescriptor>(std::exchange(m_inhibitor, QDBusUnixFileDescriptor()));
        deliver(LifecycleEvent::systemWillSleep, std::move(hold));
    } else {
        // The previous lock was given away when sleep was announced, so the next sleep needs a new
        // one.
        takeInhibitor();
        deliver(LifecycleEvent::systemDidWake);
    }
}

void LogindLifecycleEventSource::onScreenSaverActiveChanged(bool active)
{
    // No state is kept here: a lock announced both by a screen saver and by LockedHint reaches the
    // handler twice.
    if (m_started)
        deliver(active ? LifecycleEvent::screensDidSleep : LifecycleEvent::screensDidWake);
}

void LogindLifecycleEventSource::onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                            const QStringList&)
{
    // PropertiesChanged covers every interface of the session object; the others are skipped.
    if (!m_started || interface != login1Session)
        return;
    // The map holds changed properties only, so an absent one means "no news", not false. One
    // signal can carry both: Active false with LockedHint true gives sessionDidResignActive, then
    // screensDidSleep.
    if (const auto active = changed.constFind(QStringLiteral("Active")); active != changed.constEnd())
        deliver(active->toBool() ? LifecycleEvent::sessionDidBecomeActive : LifecycleEvent::sessionDidResignActive);
    if (const auto locked = changed.constFind(QStringLiteral("LockedHint")); locked != changed.constEnd())
        deliver(locked->toBool() ? LifecycleEvent::screensDidSleep : LifecycleEvent::screensDidWake);
}

} // namespace quorvel
