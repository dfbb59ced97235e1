#include "QuorvelKit/Platform/Linux/DBus/SystemdUserServiceRestarter.h"

#include "QuorvelKit/Platform/DBusClient.h"

namespace quorvel {
namespace {

const QString userManagerService = QStringLiteral("org.freedesktop.systemd1");
const QString userManagerPath = QStringLiteral("/org/freedesktop/systemd1");
const QString userManagerInterface = QStringLiteral("org.freedesktop.systemd1.Manager");
const QString userUnitPrefix = QStringLiteral("/org/freedesktop/systemd1/unit/");

} // namespace

SystemdUserServiceRestarter::SystemdUserServiceRestarter(DBusClient& dbus) : m_dbus(dbus) {}

std::optional<QString> SystemdUserServiceRestarter::unitNameOfPath(const QString& path)
{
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
        const uint byte = label.mid(i + 1, 2).toUInt(&ok, 16);
        if (!ok || i + 2 >= label.size())
            return std::nullopt;
        name.append(char(byte));
        i += 2;
    }
    return QString::fromUtf8(name);
}

std::optional<QString> SystemdUserServiceRestarter::serviceOf(qint32 pid)
{
    if (pid <= 0)
        return std::nullopt;
    const auto reply = m_dbus.call(DBusBus::session, userManagerService, userManagerPath, userManagerInterface, QStringLiteral("GetUnitByPID"),
                                   {QVariant::fromValue(uint(pid))}, lookupTimeoutMs);
    if (!reply || reply->isEmpty())
        return std::nullopt;
    const std::optional<QString> unit = unitNameOfPath(reply->first().toString());
    if (!unit || !unit->endsWith(QLatin1String(".service")))
        return std::nullopt;
    return unit;
}

bool SystemdUserServiceRestarter::restart(const QString& service)
{
    if (!service.endsWith(QLatin1String(".service")))
        return false;
    return m_dbus
        .call(DBusBus::session, userManagerService, userManagerPath, userManagerInterface, QStringLiteral("RestartUnit"),
              {service, QStringLiteral("replace")}, restartTimeoutMs)
        .has_value();
}

} // namespace quorvel
