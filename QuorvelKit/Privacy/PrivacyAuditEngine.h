#pragma once

#include "QuorvelKit/Platform/InstalledAppEntry.h"
#include "QuorvelKit/Privacy/AppPermissionAudit.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace quorvel {

class AppPermissionSource;
class SerialExecutor;

// Which applications hold which privacy permissions. On this system only
// sandboxed applications hold grants: the answers the user gave to the
// desktop's permission requests (camera, microphone, location, screenshots)
// and their sandbox's own devices and sockets (every device, the camera
// among them; the sound server, the microphone among it). An application
// outside a sandbox is not restricted by the system, and nothing gates
// accessibility or the whole disk. Operations run one at a time on the
// engine's executor; the engine keeps no state.
class PrivacyAuditEngine {
public:
    struct Dependencies {
        AppPermissionSource& permissions;
        SerialExecutor& executor;
        // The installed applications, called on the executor.
        std::function<QList<InstalledAppEntry>()> installedApps;
        // This program's own id: never listed.
        QString ownBundleID;
    };

    explicit PrivacyAuditEngine(Dependencies dependencies);

    // The instance the program's assembly installed.
    static PrivacyAuditEngine& shared();

    // Nothing on this system withholds whole-disk access from this program.
    bool hasFullDiskAccess() const { return true; }
    // The permissions that cannot be audited now: those the permission store
    // keeps while it cannot be reached.
    QFuture<QList<PermissionService>> unauditableServices();
    // The applications holding at least one grant, by name.
    QFuture<QList<AppPermissionAudit>> scanPermissions();
    // Every installed application with its grants (possibly none), and the
    // others holding grants, by name.
    QFuture<QList<AppPermissionAudit>> scanAllAppsWithPermissionStatus();
    // Takes `service` away from the application: its stored answer is
    // forgotten (it must ask again) and a sandbox permission that carries it
    // is overridden. True when there was something to take and all of it went.
    QFuture<bool> revoke(PermissionService service, const QString& bundleIdentifier);

    // Where the permission store keeps a service's answers; absent for those it does not keep.
    struct StoreEntry {
        const char* table;
        const char* id;
    };
    static std::optional<StoreEntry> storeEntry(PermissionService service);
    // Whether a stored answer grants: "yes", or a location accuracy other than none.
    static bool grants(const QStringList& values);

private:
    struct Grants {
        QList<PermissionService> services;
        bool sandboxed = false;
    };
    // By application id, case kept.
    QList<std::pair<QString, Grants>> collectGrants();
    QList<AppPermissionAudit> scan(bool allInstalled);
    bool isOwn(const QString& id) const;

    Dependencies m_deps;
};

} // namespace quorvel
