#pragma once

#include "QuorvelKit/Platform/ScreenLocker.h"

#include <QDBusConnection>
#include <QFuture>
#include <QList>
#include <QMutex>
#include <QString>

namespace quorvel {

class LinuxDBusClient;

// Locks this session through logind (Session.Lock, which the desktop's screen
// locker answers) and reads the session's LockedHint to learn that it is
// locked. The session is the one this process runs in, else the user's
// graphical session ("auto"). The calls run on a pool thread, each with a
// deadline.
class LogindScreenLocker final : public ScreenLocker {
public:
    static constexpr int callTimeoutMs = 2000;
    static constexpr int pollIntervalMs = 100;

    LogindScreenLocker(LinuxDBusClient& bus, qint64 processId);
    // Waits for calls still running.
    ~LogindScreenLocker() override;

    void lockSession() override;
    QFuture<bool> waitUntilLocked(int timeoutMs) override;

    // logind's object path of the session; empty when there is none (blocks).
    static QString sessionPath(const QDBusConnection& system, qint64 processId);

private:
    void keep(const QFuture<void>& call);

    QDBusConnection m_system;
    qint64 m_processId;
    QMutex m_callsMutex;
    QList<QFuture<void>> m_calls;
};

} // namespace quorvel
