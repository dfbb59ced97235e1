#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

namespace quorvel {

// Asynchronous calls to logind on the system bus, each bounded by a deadline,
// with replies handed on in rounds: newRound() (a source restarting or
// stopping) drops every answer still due from the round before. Replies
// arrive on the context object's thread and never after it is gone.
class LogindCalls {
public:
    static constexpr int callTimeoutMs = 2000;
    static const QString service;
    static const QString managerPath;
    static const QString managerInterface;
    static const QString sessionInterface;
    static const QString propertiesInterface;

    LogindCalls(QDBusConnection system, QObject* context);

    const QDBusConnection& connection() const { return m_system; }
    void newRound() { ++m_round; }

    void call(const QString& path, const QString& interface, const QString& method, const QVariantList& arguments,
              std::function<void(const QDBusPendingCall&)> onReply);
    void callManager(const QString& method, const QVariantList& arguments,
                     std::function<void(const QDBusPendingCall&)> onReply)
    {
        call(managerPath, managerInterface, method, arguments, std::move(onReply));
    }

    // The object path of the session `processId` runs in; for a process
    // outside any session (started by the user's service manager) logind's
    // "auto" session, the user's graphical one. Nothing is reported when the
    // user has no session at all (a container, a remote login).
    void findSession(qint64 processId, std::function<void(const QString& path)> found);

private:
    QDBusConnection m_system;
    QObject* m_context;
    quint64 m_round = 0;
};

} // namespace quorvel
