#include "QuorvelKit/Platform/Linux/DBus/HostnameSource.h"

#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"

#include <QSysInfo>

namespace quorvel {

HostnameSource::HostnameSource(DBusClient& dbus) : m_dbus(dbus) {}

std::optional<QString> HostnameSource::prettyHostname() const
{
    const auto value = m_dbus.property(DBusBus::system, QStringLiteral("org.freedesktop.hostname1"),
                                       QStringLiteral("/org/freedesktop/hostname1"),
                                       QStringLiteral("org.freedesktop.hostname1"), QStringLiteral("PrettyHostname"),
                                       prettyNameTimeoutMs);
    if (!value)
        return std::nullopt;
    const QString name = value->toString().trimmed();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

QString HostnameSource::displayName() const
{
    return prettyHostname().value_or(QSysInfo::machineHostName());
}

} // namespace quorvel
