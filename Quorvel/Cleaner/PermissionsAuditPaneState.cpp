/*
 * Runs the permission audit against the engine's asynchronous services and keeps the outcome as
 * one value, m_data. An operation copies m_data, edits the copy and hands it to set, which signals
 * the change. Answers arrive later through whenFinished, so the handlers copy m_data afresh
 * instead of reusing the state from the start of the call. Numbers drawn from m_serial tell a late
 * answer whether a newer request has taken its place. A revoke goes from the question through the
 * pending pair to the engine, then edits the list in place without a new scan.
 */
#include "Quorvel/Cleaner/PermissionsAuditPaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

using cleanerAnswer::take;

// The services are kept by reference, so they must outlive this object.
PermissionsAuditPaneState::PermissionsAuditPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                                                     QObject* parent)
    : QObject(parent), m_services(services), m_ask(std::move(ask))
{
}

void PermissionsAuditPaneState::set(const CleanerPermissionsData& value)
{
    // An equal value emits nothing, which spares listeners a redraw.
    if (m_data == value)
        return;
    m_data = value;
    emit changed();
}

void PermissionsAuditPaneState::refreshPermissionsAudit()
{
    if (!m_services.scanPermissions)
        return;
    // One number serves the list and the busy flag. If scan 1 is still running when scan 2 starts,
    // both fields hold 2, so the end of scan 1 neither writes its list nor clears the flag.
    const quint64 request = ++m_serial;
    m_permissionList = request;
    m_permissionScan = request;
    const bool showAll = m_data.showAllAppsInPermissionsAudit;
    CleanerPermissionsData scanning = m_data;
    scanning.isScanningPermissions = true;
    set(scanning);

    const auto finish = [this, request](const std::optional<QList<AppPermissionAudit>>& audits,
                                        const QList<PermissionService>& unauditable, bool fullDiskAccess) {
        // Copied now, not when the scan began, so that a revoke finished in the meantime keeps its
        // count.
        CleanerPermissionsData permissions = m_data;
        if (request == m_permissionScan)
            permissions.isScanningPermissions = false;
        permissions.hasScannedPermissions = true;
        qCDebug(lcCleanerTab).noquote() << "permission audit finished:"
                                        << (audits ? QString::number(audits->size()) + QStringLiteral(" apps") : QStringLiteral("failed"));
        // A failed scan comes as nullopt and leaves the previous list standing; an empty list is a
        // real answer and replaces it.
        if (request == m_permissionList && audits) {
            permissions.permissionAudits = *audits;
            permissions.unauditablePermissionServices = unauditable;
            permissions.hasFullDiskAccessForAudit = fullDiskAccess;
        }
        set(permissions);
    };
    const bool fullDiskAccess = m_services.hasFullDiskAccess ? m_services.hasFullDiskAccess() : true;
    // Without full disk access no scan is started; finish runs at once with an empty list and ends
    // the busy state set above.
    if (!fullDiskAccess) {
        finish(QList<AppPermissionAudit>{}, {}, false);
        return;
    }
    const QFuture<QList<AppPermissionAudit>> scan = showAll && m_services.scanAllAppsWithPermissionStatus
        ? m_services.scanAllAppsWithPermissionStatus()
        : m_services.scanPermissions();
    whenFinished(scan, this, [this, finish](const QFuture<QList<AppPermissionAudit>>& future) {
        const std::optional<QList<AppPermissionAudit>> audits = take(future).value;
        if (!m_services.unauditableServices) {
            finish(audits, {}, true);
            return;
        }
        whenFinished(m_services.unauditableServices(), this, [finish, audits](const QFuture<QList<PermissionService>>& services) {
            finish(audits, take(services).value.value_or(QList<PermissionService>{}), true);
        });
    });
}

void PermissionsAuditPaneState::setShowAllAppsInPermissionsAudit(bool showAll)
{
    // Only records the choice; the list changes when refreshPermissionsAudit next reads it.
    CleanerPermissionsData permissions = m_data;
    permissions.showAllAppsInPermissionsAudit = showAll;
    set(permissions);
}

void PermissionsAuditPaneState::requestRevoke(const std::optional<AppPermissionAudit>& audit, std::optional<PermissionService> service)
{
    // The question needs both; asked for either alone, nothing shows.
    if (!audit || !service)
        return;
    CleanerPermissionsData permissions = m_data;
    permissions.pendingRevokeAudit = audit;
    permissions.pendingRevokeService = service;
    set(permissions);
    // This object may be destroyed while the question is open, so no member is touched before self
    // is checked.
    const QPointer<PermissionsAuditPaneState> self(this);
    const bool confirmed = m_ask(cleanerQuestions::revoke(service, audit->guessedDisplayName()));
    if (!self)
        return;
    // The data may have changed during the question, so it is read again. The pending pair is
    // cleared whether or not the user agreed.
    permissions = m_data;
    const std::optional<AppPermissionAudit> pendingAudit = std::exchange(permissions.pendingRevokeAudit, std::nullopt);
    const std::optional<PermissionService> pendingService = std::exchange(permissions.pendingRevokeService, std::nullopt);
    set(permissions);
    if (confirmed && pendingAudit && pendingService)
        revokePermission(*pendingAudit, *pendingService);
}

void PermissionsAuditPaneState::revokePermission(const AppPermissionAudit& audit, PermissionService service)
{
    if (!m_services.revokePermission)
        return;
    const quint64 request = ++m_serial;
    m_revoke = request;
    CleanerPermissionsData revoking = m_data;
    revoking.isRevokingPermission = true;
    set(revoking);
    const QString id = audit.bundleIdentifier;
    whenFinished(m_services.revokePermission(service, id), this, [this, request, id, service](const QFuture<bool>& future) {
        const bool succeeded = take(future).value.value_or(false);
        qCDebug(lcCleanerTab).noquote() << "permission revoke:" << id << rawValue(service) << (succeeded ? "done" : "failed");
        CleanerPermissionsData permissions = m_data;
        if (request == m_revoke)
            permissions.isRevokingPermission = false;
        // The list may have been replaced during the wait, so the entry is looked up by identifier
        // in the current one.
        const auto entry = std::find_if(permissions.permissionAudits.begin(), permissions.permissionAudits.end(),
                                        [&id](const AppPermissionAudit& a) { return a.bundleIdentifier == id; });
        if (succeeded && entry != permissions.permissionAudits.end()) {
            ++permissions.revokedPermissionsCount;
            QList<PermissionService> remaining = entry->grantedServices;
            remaining.removeAll(service);
            // With two grants, revoking one keeps the row with the other. Revoking the last
            // removes the row, unless all applications are shown, where it stays without grants.
            if (!remaining.isEmpty() || permissions.showAllAppsInPermissionsAudit)
                entry->grantedServices = remaining;
            else
                permissions.permissionAudits.erase(entry);
        }
        set(permissions);
    });
}

void PermissionsAuditPaneState::openPermissionSettings()
{
    CleanerPermissionsData permissions = m_data;
    const bool opened = m_services.openPermissionSettings && m_services.openPermissionSettings();
    if (opened)
        permissions.settingsFailure.reset();
    else
        permissions.settingsFailure = kit::tr(QT_TRANSLATE_NOOP(
            "Quorvel", "This desktop has no settings page for application permissions, or it could not be opened."));
    set(permissions);
}

} // namespace quorvel
