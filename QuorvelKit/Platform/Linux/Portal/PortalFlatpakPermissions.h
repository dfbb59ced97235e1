#pragma once

#include "QuorvelKit/Platform/AppPermissionSource.h"

#include <QDBusConnection>

namespace quorvel {

class LinuxDBusClient;

// The grants of sandboxed (Flatpak) applications: the answers users gave to
// the desktop portals, kept by the portal permission store on the session bus
// (org.freedesktop.impl.portal.PermissionStore), and each application's
// static permissions, read and overridden through the flatpak tool. Every bus
// call and tool run has a deadline; application ids are checked before they
// reach the tool's command line.
class PortalFlatpakPermissions final : public AppPermissionSource {
public:
    static constexpr const char* serviceName = "org.freedesktop.impl.portal.PermissionStore";
    static constexpr const char* objectPath = "/org/freedesktop/impl/portal/PermissionStore";
    static constexpr const char* interfaceName = "org.freedesktop.impl.portal.PermissionStore";
    static constexpr int callTimeoutMs = 3000;
    static constexpr double toolTimeoutSeconds = 15.0;

    // `dbus` must outlive this; `flatpakTool` is the tool's absolute path.
    PortalFlatpakPermissions(LinuxDBusClient& dbus, QString flatpakTool);

    std::optional<QList<StoredAppPermission>> storedPermissions(const QString& table) override;
    bool deletePermission(const QString& table, const QString& id, const QString& appId) override;
    std::optional<QStringList> sandboxedApps() override;
    std::optional<SandboxPermissions> sandboxPermissions(const QString& appId) override;
    bool denySandboxPermission(const QString& appId, const QString& kind, const QString& value) override;

    // A Flatpak application id ("org.mozilla.firefox"): two or more dotted
    // parts of letters, digits, '_' and '-', the first not starting with a
    // digit or '-'.
    static bool isApplicationId(const QString& id);
    // The [Context] lists of `flatpak info --show-permissions` output.
    static SandboxPermissions parsePermissions(const QByteArray& keyFile);

private:
    QDBusConnection m_session;
    QString m_flatpakTool;
};

} // namespace quorvel
