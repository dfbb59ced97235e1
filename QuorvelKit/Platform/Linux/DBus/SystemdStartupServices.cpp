/*
 * Lists the system's service files and switches the user's units through blocking calls to
 * systemd. The listing goes over m_system; the switching methods each hand callUserManager a
 * function that makes one call over m_session, and it waits, logs a failure and reduces the answer
 * to a bool. Enabling, reloading and starting are separate calls, none of which triggers another,
 * so their order is up to the caller.
 */
#include "QuorvelKit/Platform/Linux/DBus/SystemdStartupServices.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "dbus/SystemdManagerProxy.h"

#include <QLoggingCategory>
#include <QStringList>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcStartupServices, "quorvel.platform.startup-services")

const QString systemdService = QStringLiteral("org.freedesktop.systemd1");
const QString systemdPath = QStringLiteral("/org/freedesktop/systemd1");

} // namespace

SystemdStartupServices::SystemdStartupServices(LinuxDBusClient& dbus)
    : m_system(dbus.connection(DBusBus::system)), m_session(dbus.connection(DBusBus::session))
{
    // QtDBus must know both types before a reply carrying them is read: the entries come from the
    // listing, the changes from enabling and disabling.
    registerSystemdUnitFileEntryTypes();
    registerSystemdUnitFileChangeTypes();
}

std::optional<QList<SystemServiceFile>> SystemdStartupServices::systemServiceFiles()
{
    SystemdManagerProxy manager(systemdService, systemdPath, m_system);
    manager.setTimeout(listTimeoutMs);
    // The empty first list sets no filter on the state, so disabled and static files come back
    // too.
    QDBusPendingReply<SystemdUnitFileList> reply = manager.ListUnitFilesByPatterns({}, {QStringLiteral("*.service")});
    reply.waitForFinished();
    // Absent means the call failed or timed out; an answer without matching files gives an empty
    // list.
    if (reply.isError()) {
        qCInfo(lcStartupServices) << "no unit file list" << reply.error().name() << reply.error().message();
        return std::nullopt;
    }
    QList<SystemServiceFile> files;
    for (const SystemdUnitFileEntry& entry : reply.value()) {
        if (entry.path.startsWith(QLatin1Char('/')))
            files.append({entry.path, entry.state});
    }
    return files;
}

bool SystemdStartupServices::callUserManager(const char* what, const QString& unitName,
                                             const std::function<QDBusPendingCall(SystemdManagerProxy&)>& call)
{
    SystemdManagerProxy manager(systemdService, systemdPath, m_session);
    manager.setTimeout(switchTimeoutMs);
    QDBusPendingCall pending = call(manager);
    pending.waitForFinished();
    // A timeout lands here too, and systemd may still carry out the call afterwards.
    if (pending.isError()) {
        qCWarning(lcStartupServices) << what << unitName << pending.error().name() << pending.error().message();
        return false;
    }
    return true;
}

bool SystemdStartupServices::enableUserUnit(const QString& unitName)
{
    // Not for this boot only, and without replacing links made by others.
    return callUserManager("could not enable", unitName, [&](SystemdManagerProxy& manager) {
        return manager.EnableUnitFiles({unitName}, false, false);
    });
}

bool SystemdStartupServices::disableUserUnit(const QString& unitName)
{
    // Removes the lasting links, not those for this boot only; a running unit keeps running.
    return callUserManager("could not disable", unitName,
                           [&](SystemdManagerProxy& manager) { return manager.DisableUnitFiles({unitName}, false); });
}

bool SystemdStartupServices::startUserUnit(const QString& unitName)
{
    return callUserManager("could not start", unitName, [&](SystemdManagerProxy& manager) {
        // systemd answers once the job is queued, so true does not mean the unit is up.
        return manager.StartUnit(unitName, QStringLiteral("replace"));
    });
}

bool SystemdStartupServices::stopUserUnit(const QString& unitName)
{
    return callUserManager("could not stop", unitName, [&](SystemdManagerProxy& manager) {
        return manager.StopUnit(unitName, QStringLiteral("replace"));
    });
}

bool SystemdStartupServices::reloadUserUnits()
{
    return callUserManager("could not reload the units for", QStringLiteral("the user"),
                           [](SystemdManagerProxy& manager) { return manager.Reload(); });
}

} // namespace quorvel
