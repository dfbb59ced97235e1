#pragma once

#include "QuorvelKit/Platform/Linux/DBus/LogindCalls.h"
#include "QuorvelKit/Platform/SessionEventSource.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class DBusPropertiesProxy;
class Login1SessionSignalsProxy;

namespace quorvel {

// Sleep, wake, lock and unlock from logind on the system bus:
// - the manager's PrepareForSleep(true/false);
// - this session's LockedHint (read at start, then followed through
//   PropertiesChanged) and its Lock and Unlock signals, for desktops that lock
//   without setting the hint. A program started outside the session (by the
//   user's service manager) follows the user's graphical session.
// Signals are accepted only from logind's own name; each lock state is
// reported once however many of them announce it. Without logind nothing is
// reported. Main thread; calls are asynchronous with a deadline.
class LogindSessionEventSource final : public QObject, public SessionEventSource {
    Q_OBJECT
public:
    LogindSessionEventSource(QDBusConnection systemBus, qint64 processId, QObject* parent = nullptr);
    ~LogindSessionEventSource() override;

    void start(Handler handler) override;
    void stop() override;
    bool isLocked() const override { return m_locked; }

    // The session whose lock state is followed; empty until it is known.
    const QString& sessionPath() const { return m_sessionPath; }

private:
    void onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed);
    void connectSession(const QString& path);
    void setLocked(bool locked);
    void deliver(SessionEvent event);

    QDBusConnection m_system;
    LogindCalls m_logind; // answers of an earlier start() are dropped
    qint64 m_processId;
    Handler m_handler;
    bool m_started = false;
    bool m_locked = false;
    QString m_sessionPath;
    QMetaObject::Connection m_sleepConnection;
    std::unique_ptr<Login1SessionSignalsProxy> m_sessionSignals;
    std::unique_ptr<DBusPropertiesProxy> m_sessionProperties;
};

} // namespace quorvel
