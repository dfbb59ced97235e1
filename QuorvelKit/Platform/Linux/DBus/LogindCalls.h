#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Login1ManagerProxy;

namespace quorvel {

// Asynchronous calls to logind on the system bus through its manager's
// generated proxy, each bounded by a deadline, with replies handed on in
// rounds: newRound() (a source restarting or stopping) drops every answer
// still due from the round before. Replies arrive on the context object's
// thread and never after it is gone.
class LogindCalls {
public:
    static constexpr int callTimeoutMs = 2000;
    static const QString service;
    static const QString managerPath;
    static const QString sessionInterface;

    LogindCalls(QDBusConnection system, QObject* context);
    ~LogindCalls();

    const QDBusConnection& connection() const { return m_system; }
    Login1ManagerProxy& manager() { return *m_manager; }
    void newRound() { ++m_round; }

    // Hands `call`'s answer to `onReply`, unless a new round began meanwhile.
    void whenAnswered(const QDBusPendingCall& call, std::function<void(const QDBusPendingCall&)> onReply);

    // The object path of the session `processId` runs in; for a process
    // outside any session (started by the user's service manager) logind's
    // "auto" session, the user's graphical one. Nothing is reported when the
    // user has no session at all (a container, a remote login).
    void findSession(qint64 processId, std::function<void(const QString& path)> found);

private:
    QDBusConnection m_system;
    QObject* m_context;
    std::unique_ptr<Login1ManagerProxy> m_manager;
    quint64 m_round = 0;
};

} // namespace quorvel
