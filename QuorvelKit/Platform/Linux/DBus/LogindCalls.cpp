/*
 * Sends calls to logind without blocking and passes each answer to a callback only if the round it
 * was asked in is still current. Session lookup is built on the same mechanism: it asks by process
 * id first and, on an error, asks for the "auto" session.
 */
#include "QuorvelKit/Platform/Linux/DBus/LogindCalls.h"

#include "dbus/Login1ManagerProxy.h"
#include "dbus/Login1SessionProxy.h"

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace quorvel {

const QString LogindCalls::service = QStringLiteral("org.freedesktop.login1");
const QString LogindCalls::managerPath = QStringLiteral("/org/freedesktop/login1");
const QString LogindCalls::sessionInterface = QString::fromLatin1(Login1SessionProxy::staticInterfaceName());

LogindCalls::LogindCalls(QDBusConnection system, QObject* context)
    : m_system(std::move(system)), m_context(context),
      m_manager(std::make_unique<Login1ManagerProxy>(service, managerPath, m_system))
{
    // QtDBus must know the inhibitor structures before a call that carries them, so they are
    // registered before the manager can be used.
    registerLogindInhibitorTypes();
    m_manager->setTimeout(callTimeoutMs);
}

// Defined here, where Login1ManagerProxy is a complete type, as the unique_ptr needs to delete it.
LogindCalls::~LogindCalls() = default;

void LogindCalls::whenAnswered(const QDBusPendingCall& call, std::function<void(const QDBusPendingCall&)> onReply)
{
    auto* watcher = new QDBusPendingCallWatcher(call, m_context);
    // The round is copied at the time of the call: one sent in round 3 is dropped if newRound()
    // has made it 4 by the time the answer comes.
    const quint64 round = m_round;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_context,
                     [this, watcher, round, onReply = std::move(onReply)] {
                         // Deleted later because the watcher is still emitting this signal, and
                         // its answer is read just below.
                         watcher->deleteLater();
                         if (round == m_round)
                             onReply(*watcher);
                     });
}

void LogindCalls::findSession(qint64 processId, std::function<void(const QString& path)> found)
{
    whenAnswered(m_manager->GetSessionByPID(static_cast<uint>(processId)),
                 [this, found](const QDBusPendingCall& pending) {
                     const QDBusPendingReply<QDBusObjectPath> reply = pending;
                     if (!reply.isError()) {
                         found(reply.value().path());
                         return;
                     }
                     // Reached only while the first call's round is current, so a new round stops
                     // the fallback from being sent as well.
                     whenAnswered(m_manager->GetSession(QStringLiteral("auto")), [found](const QDBusPendingCall& fallback) {
                         const QDBusPendingReply<QDBusObjectPath> answer = fallback;
                         if (!answer.isError())
                             found(answer.value().path());
                     });
                 });
}

} // namespace quorvel
