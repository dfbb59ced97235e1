#pragma once

#include "QuorvelKit/Privacy/PermissionService.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorvel {

// Which permissions one application holds.
struct AppPermissionAudit {
    QString bundleIdentifier; // the application id as found (case kept)
    // The installed application's name, else the identifier.
    QString appName;
    // The application's desktop entry; absent when it is not installed.
    std::optional<QUrl> appURL;
    // The permissions granted, in the order of allCases(); empty for an
    // installed application without grants.
    QList<PermissionService> grantedServices;
    // Runs in a sandbox whose grants the system keeps. An application outside
    // one is not restricted by the system and holds no grants to revoke.
    bool isSandboxed = false;

    bool operator==(const AppPermissionAudit&) const = default;

    const QString& id() const { return bundleIdentifier; }
    bool holds(PermissionService service) const { return grantedServices.contains(service); }
    // appName when the application is installed, else a name made from the
    // identifier's last part ("com.example.myCoolApp" reads "My Cool App").
    QString guessedDisplayName() const;
    // "some-tool_v2" -> "Some Tool V2", "myCoolApp" -> "My Cool App".
    static QString humanizeIdentifier(const QString& identifier);
};

} // namespace quorvel
