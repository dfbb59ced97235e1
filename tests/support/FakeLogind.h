#pragma once

#include "QuorvelKit/Platform/Linux/DBus/LogindInhibitorEntry.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorvel::test {

// logind's manager as the tests need it, served through the adaptor generated
// from the description the program's proxy is generated from (register it
// with ExportAdaptors at /org/freedesktop/login1 under the name
// org.freedesktop.login1):
// - Inhibit hands out one end of a pipe, so a test sees when every copy of a
//   hold is closed (released(index));
// - ListInhibitors answers `inhibitors`;
// - GetSessionByPID answers `sessionPath` (or fails when the caller is in no
//   session), GetSession("auto") answers it too; both are logged;
// - Suspend is counted in `suspendCalls` (its argument, interactive or not).
class FakeLogin1 : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    static const QString sessionPath;

    FakeLogin1();
    ~FakeLogin1() override;

    // True when the hold handed out as number `index` has been closed by everyone.
    bool released(int index) const;

    QStringList inhibitCalls; // "what|who|why|mode"
    QList<int> readEnds;
    bool refuseInhibit = false;
    LogindInhibitorList inhibitors;
    bool callerInSession = true;
    QStringList sessionLookups; // "pid", or the id asked for
    QList<bool> suspendCalls;
    bool refuseSuspend = false;

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode);
    quorvel::LogindInhibitorList ListInhibitors();
    QDBusObjectPath GetSessionByPID(uint pid);
    QDBusObjectPath GetSession(const QString& id);
    void Suspend(bool interactive);

Q_SIGNALS:
    void PrepareForSleep(bool start);
};

// logind's session object at FakeLogin1::sessionPath, served through the
// adaptor generated from the session's description (register it with
// ExportAdaptors): Active and LockedHint, Lock, which, as logind does, sends
// the session's Lock signal for the screen locker and, when `lockerAnswers`,
// sets LockedHint as a screen locker that took the lock would, and
// SetBrightness, logged in `brightnessCalls` ("subsystem|name|value") and
// handed to `onBrightness` when set.
class FakeLoginSession : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(bool LockedHint READ lockedHint)
    Q_PROPERTY(bool Active READ isActive)
public:
    FakeLoginSession();

    bool lockedHint() const { return locked; }
    bool isActive() const { return active; }
    // Sets the hint and announces it (PropertiesChanged) on `connection`.
    void announceLockedHint(const QDBusConnection& connection, bool hint);

    bool locked = false;
    bool active = true;
    bool lockerAnswers = true;
    int lockCalls = 0;
    QStringList brightnessCalls;
    std::function<void(const QString& subsystem, const QString& name, uint brightness)> onBrightness;

public Q_SLOTS:
    void Lock();
    void SetBrightness(const QString& subsystem, const QString& name, uint brightness);
};

} // namespace quorvel::test
