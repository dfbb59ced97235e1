#include "QuorvelKit/Platform/Linux/DBus/SystemdStartupServices.h"

#include "QuorvelKit/Platform/DBusClient.h"

#include <QStringList>

namespace quorvel {
namespace {

const QString systemdService = QStringLiteral("org.freedesktop.systemd1");
const QString systemdPath = QStringLiteral("/org/freedesktop/systemd1");
const QString systemdManager = QStringLiteral("org.freedesktop.systemd1.Manager");

} // namespace

SystemdStartupServices::SystemdStartupServices(DBusClient& dbus) : m_dbus(dbus) {}

std::optional<QList<SystemServiceFile>> SystemdStartupServices::systemServiceFiles()
{
    const auto reply = m_dbus.call(DBusBus::system, systemdService, systemdPath, systemdManager,
                                   QStringLiteral("ListUnitFilesByPatterns"),
                                   {QStringList{}, QStringList{QStringLiteral("*.service")}}, listTimeoutMs);
    if (!reply || reply->isEmpty())
        return std::nullopt;
    QList<SystemServiceFile> files;
    for (const QVariant& row : reply->first().toList()) {
        const QVariantList fields = row.toList();
        if (fields.size() < 2)
            continue;
        const QString path = fields.at(0).toString();
        if (path.startsWith(QLatin1Char('/')))
            files.append({path, fields.at(1).toString()});
    }
    return files;
}

bool SystemdStartupServices::callUserManager(const QString& method, const QVariantList& arguments)
{
    return m_dbus.call(DBusBus::session, systemdService, systemdPath, systemdManager, method, arguments,
                       switchTimeoutMs)
        .has_value();
}

bool SystemdStartupServices::enableUserUnit(const QString& unitName)
{
    // Not for this boot only, and without replacing links made by others.
    return callUserManager(QStringLiteral("EnableUnitFiles"), {QStringList{unitName}, false, false});
}

bool SystemdStartupServices::disableUserUnit(const QString& unitName)
{
    return callUserManager(QStringLiteral("DisableUnitFiles"), {QStringList{unitName}, false});
}

bool SystemdStartupServices::startUserUnit(const QString& unitName)
{
    return callUserManager(QStringLiteral("StartUnit"), {unitName, QStringLiteral("replace")});
}

bool SystemdStartupServices::stopUserUnit(const QString& unitName)
{
    return callUserManager(QStringLiteral("StopUnit"), {unitName, QStringLiteral("replace")});
}

bool SystemdStartupServices::reloadUserUnits()
{
    return callUserManager(QStringLiteral("Reload"), {});
}

} // namespace quorvel
