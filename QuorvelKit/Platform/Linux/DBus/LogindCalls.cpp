#include "QuorvelKit/Platform/Linux/DBus/LogindCalls.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace quorvel {

const QString LogindCalls::service = QStringLiteral("org.freedesktop.login1");
const QString LogindCalls::managerPath = QStringLiteral("/org/freedesktop/login1");
const QString LogindCalls::managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString LogindCalls::sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString LogindCalls::propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

LogindCalls::LogindCalls(QDBusConnection system, QObject* context) : m_system(std::move(system)), m_context(context)
{
}

void LogindCalls::call(const QString& path, const QString& interface, const QString& method,
                       const QVariantList& arguments, std::function<void(const QDBusPendingCall&)> onReply)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_system.asyncCall(message, callTimeoutMs), m_context);
    const quint64 round = m_round;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_context,
                     [this, watcher, round, onReply = std::move(onReply)] {
                         watcher->deleteLater();
                         if (round == m_round)
                             onReply(*watcher);
                     });
}

void LogindCalls::findSession(qint64 processId, std::function<void(const QString& path)> found)
{
    callManager(QStringLiteral("GetSessionByPID"), {static_cast<quint32>(processId)},
                [this, found](const QDBusPendingCall& pending) {
                    const QDBusPendingReply<QDBusObjectPath> reply = pending;
                    if (!reply.isError()) {
                        found(reply.value().path());
                        return;
                    }
                    callManager(QStringLiteral("GetSession"), {QStringLiteral("auto")},
                                [found](const QDBusPendingCall& fallback) {
                                    const QDBusPendingReply<QDBusObjectPath> answer = fallback;
                                    if (!answer.isError())
                                        found(answer.value().path());
                                });
                });
}

} // namespace quorvel
