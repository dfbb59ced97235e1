#pragma once

#include "QuorvelKit/Platform/SessionEventSource.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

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
    static constexpr int callTimeoutMs = 2000;

    LogindSessionEventSource(QDBusConnection systemBus, qint64 processId, QObject* parent = nullptr);
    ~LogindSessionEventSource() override;

    void start(Handler handler) override;
    void stop() override;
    bool isLocked() const override { return m_locked; }

    // The session whose lock state is followed; empty until it is known.
    const QString& sessionPath() const { return m_sessionPath; }

private slots:
    void onPrepareForSleep(bool sleeping);
    void onLock();
    void onUnlock();
    void onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                    const QStringList& invalidated);

private:
    void call(const QString& path, const QString& interface, const QString& method, const QVariantList& arguments,
              std::function<void(const QDBusPendingCall&)> onReply);
    void findSession();
    void findDisplaySession();
    void connectSession(const QString& path);
    void setLocked(bool locked);
    void deliver(SessionEvent event);

    QDBusConnection m_system;
    qint64 m_processId;
    Handler m_handler;
    bool m_started = false;
    bool m_locked = false;
    QString m_sessionPath;
    quint64 m_generation = 0; // replies of an earlier start() are ignored
};

} // namespace quorvel
