#pragma once

#include "QuorvelKit/Platform/LifecycleEventSource.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindCalls.h"
#include "QuorvelKit/Platform/Linux/DBus/ScreenSaverSignals.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

class DBusPropertiesProxy;

namespace quorvel {

// Sleep and wake from the session's services:
// - logind's PrepareForSleep(true/false) for the system sleeping and waking.
//   While awake the source holds a "delay" sleep inhibitor; PrepareForSleep(true)
//   hands it over as the event's hold, so the suspension flush finishes before
//   the machine sleeps, and waking takes a new one;
// - this session's Active (another user took the seat) and LockedHint (the
//   session is locked, taken as the screens being off) from logind; a program
//   started outside the session (by the user's service manager) follows the
//   user's graphical session;
// - the screen saver's ActiveChanged on the session bus, as the screens
//   sleeping and waking.
// Signals are accepted only from the services' own bus names. A missing
// service simply sends nothing. Lives on the main thread.
class LogindLifecycleEventSource final : public QObject, public LifecycleEventSource {
    Q_OBJECT
public:
    // The machine's system and session buses.
    LogindLifecycleEventSource();
    LogindLifecycleEventSource(QDBusConnection systemBus, QDBusConnection sessionBus, qint64 processId);
    ~LogindLifecycleEventSource() override;

    void start(Handler handler) override;
    void stop() override;

    bool holdsSleepInhibitor() const { return m_inhibitor.isValid(); }

private:
    void onPrepareForSleep(bool sleeping);
    void onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed);
    void takeInhibitor();
    void connectSession(const QString& path);
    void deliver(LifecycleEvent event, SleepHold hold = {});

    QDBusConnection m_system;
    ScreenSaverSignals m_screenSaver;
    LogindCalls m_logind; // answers of an earlier start() are dropped
    qint64 m_processId;
    Handler m_handler;
    bool m_started = false;
    QString m_sessionPath;
    QDBusUnixFileDescriptor m_inhibitor;
    QMetaObject::Connection m_sleepConnection;
    std::unique_ptr<DBusPropertiesProxy> m_sessionProperties;
};

} // namespace quorvel
