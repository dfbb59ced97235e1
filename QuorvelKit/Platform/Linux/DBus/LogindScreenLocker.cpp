/*
 * Locks the session through logind and polls its LockedHint until it reads true or time runs out.
 * lockSession() and waitUntilLocked() each start a pool task that finds the session path afresh
 * and then talks to that session. The tasks work on copies of the connection and process id, not
 * on the object, and keep() records their futures so that the destructor can wait for them.
 */
#include "QuorvelKit/Platform/Linux/DBus/LogindScreenLocker.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindCalls.h"
#include "dbus/Login1ManagerProxy.h"
#include "dbus/Login1SessionProxy.h"

#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {
namespace {

// Waits for the reply and keeps a path only if it names a session object: ".../login1/session/_32"
// passes, while an error or a path such as "/" gives an empty string.
QString sessionObject(QDBusPendingReply<QDBusObjectPath> reply)
{
    reply.waitForFinished();
    if (reply.isError())
        return {};
    const QString path = reply.value().path();
    return path.startsWith(QLatin1String("/org/freedesktop/login1/session/")) ? path : QString();
}

// Proxies are made on the pool thread that blocks on their answers.
std::unique_ptr<Login1SessionProxy> session(const QString& path, const QDBusConnection& system, int timeoutMs)
{
    auto proxy = std::make_unique<Login1SessionProxy>(LogindCalls::service, path, system);
    proxy->setTimeout(timeoutMs);
    return proxy;
}

} // namespace

LogindScreenLocker::LogindScreenLocker(LinuxDBusClient& bus, qint64 processId)
    : m_system(bus.connection(DBusBus::system)), m_processId(processId)
{
}

LogindScreenLocker::~LogindScreenLocker()
{
    // Holding the mutex while waiting cannot deadlock, because the pool tasks never take it. The
    // wait can last as long as the slowest task, including a waitUntilLocked() still polling.
    const QMutexLocker locker(&m_callsMutex);
    for (QFuture<void>& call : m_calls)
        call.waitForFinished();
}

void LogindScreenLocker::keep(const QFuture<void>& call)
{
    const QMutexLocker locker(&m_callsMutex);
    // Finished calls are dropped on each addition, so the list does not grow with every lock.
    m_calls.removeIf([](const QFuture<void>& done) { return done.isFinished(); });
    m_calls.append(call);
}

QString LogindScreenLocker::sessionPath(const QDBusConnection& system, qint64 processId)
{
    Login1ManagerProxy manager(LogindCalls::service, LogindCalls::managerPath, system);
    manager.setTimeout(callTimeoutMs);
    const QString own = sessionObject(manager.GetSessionByPID(static_cast<uint>(processId)));
    if (!own.isEmpty())
        return own;
    // Started outside any session (by the user's service manager): the user's graphical one.
    return sessionObject(manager.GetSession(QStringLiteral("auto")));
}

void LogindScreenLocker::lockSession()
{
    const QDBusConnection system = m_system;
    const qint64 pid = m_processId;
    // Nothing waits for the answer: waitUntilLocked() tells whether it worked.
    keep(QtConcurrent::run([system, pid] {
        const QString path = sessionPath(system, pid);
        if (!path.isEmpty())
            session(path, system, callTimeoutMs)->Lock().waitForFinished();
    }));
}

QFuture<bool> LogindScreenLocker::waitUntilLocked(int timeoutMs)
{
    const QDBusConnection system = m_system;
    const qint64 pid = m_processId;
    QFuture<bool> wait = QtConcurrent::run([system, pid, timeoutMs] {
        // The clock starts when the pool runs the task, and finding the session uses up part of
        // the time.
        const QDeadlineTimer deadline(timeoutMs);
        const QString path = sessionPath(system, pid);
        if (path.isEmpty())
            return false;
        const auto proxy = session(path, system, callTimeoutMs);
        while (true) {
            // With 5000 ms left a read may take 2000, with 300 left it may take 300, and at the
            // deadline it still gets 1. A failed read counts as not locked, so polling goes on.
            proxy->setTimeout(static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 1, callTimeoutMs)));
            if (proxy->lockedHint())
                return true;
            if (deadline.hasExpired())
                return false;
            // With 40 ms left it sleeps 40 rather than 100, then reads the hint one last time
            // before giving up.
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(pollIntervalMs, deadline.remainingTime())));
        }
    });
    keep(QFuture<void>(wait));
    return wait;
}

} // namespace quorvel
