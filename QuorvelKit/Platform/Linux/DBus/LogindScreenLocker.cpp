#include "QuorvelKit/Platform/Linux/DBus/LogindScreenLocker.h"

#include "QuorvelKit/Platform/DBusClient.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {
namespace {

const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString managerPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");

QString firstPath(const std::optional<QVariantList>& reply)
{
    if (!reply || reply->isEmpty())
        return {};
    const QString path = reply->first().toString();
    return path.startsWith(QLatin1String("/org/freedesktop/login1/session/")) ? path : QString();
}

} // namespace

LogindScreenLocker::LogindScreenLocker(DBusClient& bus, qint64 processId) : m_bus(bus), m_processId(processId) {}

LogindScreenLocker::~LogindScreenLocker()
{
    const QMutexLocker locker(&m_callsMutex);
    for (QFuture<void>& call : m_calls)
        call.waitForFinished();
}

void LogindScreenLocker::keep(const QFuture<void>& call)
{
    const QMutexLocker locker(&m_callsMutex);
    m_calls.removeIf([](const QFuture<void>& done) { return done.isFinished(); });
    m_calls.append(call);
}

QString LogindScreenLocker::sessionPath(DBusClient& bus, qint64 processId)
{
    const QString own = firstPath(bus.call(DBusBus::system, login1, managerPath, managerInterface,
                                           QStringLiteral("GetSessionByPID"), {static_cast<quint32>(processId)},
                                           callTimeoutMs));
    if (!own.isEmpty())
        return own;
    // Started outside any session (by the user's service manager): the user's graphical one.
    return firstPath(bus.call(DBusBus::system, login1, managerPath, managerInterface, QStringLiteral("GetSession"),
                              {QStringLiteral("auto")}, callTimeoutMs));
}

void LogindScreenLocker::lockSession()
{
    DBusClient* bus = &m_bus;
    const qint64 pid = m_processId;
    // Nothing waits for the answer: waitUntilLocked() tells whether it worked.
    keep(QtConcurrent::run([bus, pid] {
        const QString path = sessionPath(*bus, pid);
        if (!path.isEmpty())
            bus->call(DBusBus::system, login1, path, sessionInterface, QStringLiteral("Lock"), {}, callTimeoutMs);
    }));
}

QFuture<bool> LogindScreenLocker::waitUntilLocked(int timeoutMs)
{
    DBusClient* bus = &m_bus;
    const qint64 pid = m_processId;
    QFuture<bool> wait = QtConcurrent::run([bus, pid, timeoutMs] {
        const QDeadlineTimer deadline(timeoutMs);
        const QString path = sessionPath(*bus, pid);
        if (path.isEmpty())
            return false;
        while (true) {
            const int left = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
            const std::optional<QVariant> hint = bus->property(DBusBus::system, login1, path, sessionInterface,
                                                               QStringLiteral("LockedHint"),
                                                               std::min(left, callTimeoutMs));
            if (hint && hint->toBool())
                return true;
            if (deadline.hasExpired())
                return false;
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(pollIntervalMs, deadline.remainingTime())));
        }
    });
    keep(QFuture<void>(wait));
    return wait;
}

} // namespace quorvel
