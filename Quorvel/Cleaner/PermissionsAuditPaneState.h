#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

struct CleanerPermissionsData {
    bool hasScannedPermissions = false;
    int revokedPermissionsCount = 0;
    QList<AppPermissionAudit> permissionAudits;
    bool isScanningPermissions = false;
    bool hasFullDiskAccessForAudit = true;
    QList<PermissionService> unauditablePermissionServices;
    std::optional<PermissionService> pendingRevokeService;
    std::optional<AppPermissionAudit> pendingRevokeAudit;
    bool showAllAppsInPermissionsAudit = false;
    bool isRevokingPermission = false;
    // The desktop's permissions page did not open.
    std::optional<QString> settingsFailure;

    bool operator==(const CleanerPermissionsData&) const = default;
};

// The permission audit section: the applications and what they were granted,
// and revoking a grant after asking.
//
// Kept by the cleaner tab, which picks the section; main thread. Every
// engine answer is taken back on this object, so one that comes after the
// tab is gone is dropped; per list the newest request's answer is shown,
// and a busy flag clears when the newest action of its kind ends, failure
// included.
class PermissionsAuditPaneState : public QObject {
    Q_OBJECT
public:
    PermissionsAuditPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                              QObject* parent = nullptr);

    const CleanerPermissionsData& data() const { return m_data; }

    // The permission audit.
    void refreshPermissionsAudit();
    void setShowAllAppsInPermissionsAudit(bool showAll);
    // Asks first; revokes only when both the application and the service are given.
    void requestRevoke(const std::optional<AppPermissionAudit>& audit, std::optional<PermissionService> service);
    void revokePermission(const AppPermissionAudit& audit, PermissionService service);
    void openPermissionSettings();

signals:
    void changed();

private:
    void set(const CleanerPermissionsData& value);

    const CleanerTabServices& m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    CleanerPermissionsData m_data;
    // Request numbers: per list (the newest writes it) and per busy flag
    // (the newest of its kind clears it).
    quint64 m_serial = 0;
    quint64 m_permissionList = 0, m_permissionScan = 0, m_revoke = 0;
};

} // namespace quorvel
