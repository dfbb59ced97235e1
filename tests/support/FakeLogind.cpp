/*
 * Plays logind's manager and session objects. Inhibit() hands the caller the write end of a pipe
 * and keeps the read end, from which released() tells whether the lock was let go. Calls are
 * logged before any refusal, and the session sends its signals from FakeLogin1::sessionPath.
 */
#include "tests/support/FakeLogind.h"

#include "dbus/Login1ManagerAdaptor.h"
#include "dbus/Login1SessionAdaptor.h"

#include <QDBusMessage>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace quorvel::test {

const QString FakeLogin1::sessionPath = QStringLiteral("/org/freedesktop/login1/session/_32");

FakeLogin1::FakeLogin1()
{
    registerLogindInhibitorTypes();
    new Login1ManagerAdaptor(this);
}

FakeLogin1::~FakeLogin1()
{
    for (int fd : readEnds)
        ::close(fd);
}

// A closed write end makes poll() report the pipe and read() return 0, the end of file. While it
// is open and unwritten, poll() returns 0 at once and the read, which would block, is skipped.
bool FakeLogin1::released(int index) const
{
    pollfd p{readEnds.at(index), POLLIN, 0};
    char byte;
    return ::poll(&p, 1, 0) == 1 && ::read(readEnds.at(index), &byte, 1) == 0;
}

QDBusUnixFileDescriptor FakeLogin1::Inhibit(const QString& what, const QString& who, const QString& why,
                                            const QString& mode)
{
    inhibitCalls.append(QStringList{what, who, why, mode}.join(QLatin1Char('|')));
    if (refuseInhibit) {
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("refused"));
        return {};
    }
    int fds[2];
    // Close-on-exec keeps started programs from inheriting an end and holding the lock open.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {};
    // Granted locks alone get an index: after one refusal and one grant, the grant is released(0)
    // but the second entry in inhibitCalls.
    readEnds.append(fds[0]);
    // The original write end has to be closed after this, or released() would never see the end of
    // file.
    QDBusUnixFileDescriptor handed(fds[1]); // duplicates
    ::close(fds[1]);
    return handed;
}

LogindInhibitorList FakeLogin1::ListInhibitors()
{
    return inhibitors;
}

QDBusObjectPath FakeLogin1::GetSessionByPID(uint)
{
    sessionLookups.append(QStringLiteral("pid"));
    if (!callerInSession)
        sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"), QStringLiteral("no session"));
    return QDBusObjectPath(sessionPath);
}

QDBusObjectPath FakeLogin1::GetSession(const QString& id)
{
    sessionLookups.append(id);
    return QDBusObjectPath(sessionPath);
}

void FakeLogin1::Suspend(bool interactive)
{
    suspendCalls.append(interactive);
    if (refuseSuspend)
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("refused"));
}

FakeLoginSession::FakeLoginSession()
{
    new Login1SessionAdaptor(this);
}

void FakeLoginSession::SetBrightness(const QString& subsystem, const QString& name, uint brightness)
{
    brightnessCalls.append(QStringList{subsystem, name, QString::number(brightness)}.join(QLatin1Char('|')));
    if (onBrightness)
        onBrightness(subsystem, name, brightness);
}

void FakeLoginSession::announceLockedHint(const QDBusConnection& connection, bool hint)
{
    // Set before the signal goes out, so `locked` already agrees with it.
    locked = hint;
    QDBusMessage changed = QDBusMessage::createSignal(FakeLogin1::sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    changed.setArguments({QStringLiteral("org.freedesktop.login1.Session"),
                          QVariantMap{{QStringLiteral("LockedHint"), hint}}, QStringList{}});
    QDBusConnection(connection).send(changed);
}

void FakeLoginSession::Lock()
{
    ++lockCalls;
    // This is the connection of the call being served, so Lock() has to arrive over D-Bus.
    QDBusConnection bus = connection();
    bus.send(QDBusMessage::createSignal(FakeLogin1::sessionPath, QStringLiteral("org.freedesktop.login1.Session"),
                                        QStringLiteral("Lock")));
    // Otherwise the Lock signal goes out but the hint stays as it was, like a locker that does not
    // respond.
    if (lockerAnswers)
        announceLockedHint(bus, true);
}

} // namespace quorvel::test
