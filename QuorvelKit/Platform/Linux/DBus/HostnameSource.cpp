#include "QuorvelKit/Platform/Linux/DBus/HostnameSource.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "dbus/Hostname1Proxy.h"

#include <QSysInfo>

namespace quorvel {

HostnameSource::HostnameSource(LinuxDBusClient& dbus) : m_system(dbus.connection(DBusBus::system)) {}

std::optional<QString> HostnameSource::prettyHostname() const
{
    // Made on the calling thread, which blocks on the answer; a missing or
    // silent hostnamed reads as no name.
    Hostname1Proxy hostnamed(QStringLiteral("org.freedesktop.hostname1"), QStringLiteral("/org/freedesktop/hostname1"),
                             m_system);
    hostnamed.setTimeout(prettyNameTimeoutMs);
    const QString name = hostnamed.prettyHostname().trimmed();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

QString HostnameSource::displayName() const
{
    return prettyHostname().value_or(QSysInfo::machineHostName());
}

} // namespace quorvel
