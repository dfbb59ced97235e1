/*
 * Finds the systemd user service a process runs in and restarts services by name. serviceOf asks
 * the manager for the unit's object path and lets unitNameOfPath turn that back into a name, which
 * can then be given to restart. Both calls block the calling thread, each up to its own timeout.
 */
#include "QuorvelKit/Platform/Linux/DBus/SystemdUserServiceRestarter.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "dbus/SystemdManagerProxy.h"

#include <QLoggingCategory>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcUserServices, "quorvel.platform.user-services")

const QString userManagerService = QStringLiteral("org.freedesktop.systemd1");
const QString userManagerPath = QStringLiteral("/org/freedesktop/systemd1");
const QString userUnitPrefix = QStringLiteral("/org/freedesktop/systemd1/unit/");

} // namespace

SystemdUserServiceRestarter::SystemdUserServiceRestarter(LinuxDBusClient& dbus)
    : m_session(dbus.connection(DBusBus::session))
{
}

std::optional<QString> SystemdUserServiceRestarter::unitNameOfPath(const QString& path)
{
    // A path that ends right after the prefix names no unit.
    if (!path.startsWith(userUnitPrefix) || path.size() == userUnitPrefix.size())
        return std::nullopt;
    const QString label = path.mid(userUnitPrefix.size());
    QByteArray name;
    for (qsizetype i = 0; i < label.size(); ++i) {
        const QChar c = label.at(i);
        if (c != QLatin1Char('_')) {
            if (c.unicode() > 0x7f || c == QLatin1Char('/'))
                return std::nullopt;
            name.append(char(c.unicode()));
            continue;
        }
        bool ok = false;
        // The two hex digits after '_' are one byte: in "syncthing_2eservice", "2e" is 46, a dot,
        // and the loop goes on at the "s" behind it.
        const uint byte = label.mid(i + 1, 2).toUInt(&ok, 16);
        // The length is checked as well, since a cut-off escape such as "_2" at the end still
        // parses as a number.
        if (!ok || i + 2 >= label.size())
            return std::nullopt;
        name.append(char(byte));
        i += 2;
    }
    // Decoded only when complete, because a non-ASCII character is escaped as several bytes:
    // "_c3_a9" is one letter.
    return QString::fromUtf8(name);
}

std::optional<QString> SystemdUserServiceRestarter::serviceOf(qint32 pid)
{
    // The cast to unsigned below would turn -1 into 4294967295.
    if (pid <= 0)
        return std::nullopt;
    // Made on the calling thread, which blocks on the answer.
    SystemdManagerProxy manager(userManagerService, userManagerPath, m_session);
    manager.setTimeout(lookupTimeoutMs);
    QDBusPendingReply<QDBusObjectPath> reply = manager.GetUnitByPID(uint(pid));
    reply.waitForFinished();
    if (reply.isError()) {
        qCInfo(lcUserServices) << "no unit for process" << pid << reply.error().name() << reply.error().message();
        return std::nullopt;
    }
    const std::optional<QString> unit = unitNameOfPath(reply.value().path());
    if (!unit || !unit->endsWith(QLatin1String(".service")))
        return std::nullopt;
    return unit;
}

bool SystemdUserServiceRestarter::restart(const QString& service)
{
    if (!service.endsWith(QLatin1String(".service")))
        return false;
    SystemdManagerProxy manager(userManagerService, userManagerPath, m_session);
    manager.setTimeout(restartTimeoutMs);
    // RestartUnit also starts a service that is not running; the answer means the job was queued,
    // not that it finished.
    QDBusPendingReply<QDBusObjectPath> reply = manager.RestartUnit(service, QStringLiteral("replace"));
    reply.waitForFinished();
    if (reply.isError()) {
        qCWarning(lcUserServices) << "could not restart" << service << reply.error().name() << reply.error().message();
        return false;
    }
    return true;
}

} // namespace quorvel
