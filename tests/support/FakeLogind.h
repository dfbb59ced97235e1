#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace quorvel::test {

// One entry of logind's inhibitor list: (what, who, why, mode, uid, pid).
struct FakeInhibitorEntry {
    QString what, who, why, mode;
    uint uid = 0;
    uint pid = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const FakeInhibitorEntry& entry);
const QDBusArgument& operator>>(const QDBusArgument& argument, FakeInhibitorEntry& entry);

// logind's manager as the tests need it, exported with ExportAllSlots at
// /org/freedesktop/login1 under the name org.freedesktop.login1:
// - Inhibit hands out one end of a pipe, so a test sees when every copy of a
//   hold is closed (released(index));
// - ListInhibitors answers `inhibitors`;
// - GetSessionByPID answers `sessionPath` (or fails when the caller is in no
//   session), GetSession("auto") answers it too; both are logged.
class FakeLogin1 : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    static const QString sessionPath;

    FakeLogin1();
    ~FakeLogin1() override;

    // True when the hold handed out as number `index` has been closed by everyone.
    bool released(int index) const;

    QStringList inhibitCalls; // "what|who|why|mode"
    QList<int> readEnds;
    bool refuseInhibit = false;
    QList<FakeInhibitorEntry> inhibitors;
    bool callerInSession = true;
    QStringList sessionLookups; // "pid", or the id asked for

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode);
    QList<quorvel::test::FakeInhibitorEntry> ListInhibitors();
    QDBusObjectPath GetSessionByPID(uint pid);
    QDBusObjectPath GetSession(const QString& id);
};

// logind's session object at FakeLogin1::sessionPath: LockedHint through
// the standard Properties interface (register with ExportAllProperties and
// ExportAllSlots), and Lock, which, as logind does, sends the session's Lock
// signal for the screen locker and, when `lockerAnswers`, sets LockedHint as
// a screen locker that took the lock would.
class FakeLoginSession : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
public:
    bool lockedHint() const { return locked; }
    // Sets the hint and announces it (PropertiesChanged) on `connection`.
    void announceLockedHint(const QDBusConnection& connection, bool hint);

    bool locked = false;
    bool lockerAnswers = true;
    int lockCalls = 0;

public Q_SLOTS:
    void Lock();
};

} // namespace quorvel::test

Q_DECLARE_METATYPE(quorvel::test::FakeInhibitorEntry)
