/*
 * Combines two sources of privacy grants, the permission store's saved answers and each sandbox's
 * own devices and sockets, into one audit record per application. The calls that return a future
 * queue their work on the executor; the lambdas hold a bare pointer to the engine, so it must
 * outlive what is queued. A scan first gathers grants by application id, then joins them with the
 * installed applications, drops this program and protected ones, and sorts by name. Revoking works
 * on the same two sources and reports one combined result.
 */
#include "QuorvelKit/Privacy/PrivacyAuditEngine.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/AppPermissionSource.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

namespace quorvel {
namespace {

// The sandbox permissions that carry a service: every device (the camera among
// them) and the sound server's socket (the microphone among it), with what
// taking one away tells the sandbox.
struct SandboxGrant {
    PermissionService service;
    // A pointer to member picks which list of the sandbox to search, so one table can cover both
    // devices and sockets.
    QStringList SandboxPermissions::*list;
    // The kind and value go to denySandboxPermission as they stand; the value is also the text
    // heldBy looks for.
    const char* kind;
    const char* value;

    bool heldBy(const SandboxPermissions& sandbox) const
    {
        return (sandbox.*list).contains(QLatin1String(value));
    }
};

// A sandbox holding the device "all" is reported as having the camera, and revoking the camera
// therefore denies "all", not the camera alone.
const SandboxGrant sandboxGrants[] = {
    {PermissionService::camera, &SandboxPermissions::devices, "device", "all"},
    {PermissionService::microphone, &SandboxPermissions::sockets, "socket", "pulseaudio"},
};

// Null means no sandbox permission carries the service, as with location. A found pointer refers
// to the static table and stays valid.
const SandboxGrant* sandboxGrantOf(PermissionService service)
{
    for (const SandboxGrant& grant : sandboxGrants) {
        if (grant.service == service)
            return &grant;
    }
    return nullptr;
}

// Keeps the list free of duplicates and in caseIndex order, so the result does not depend on
// whether the store or the sandbox named a service first.
void addService(QList<PermissionService>& services, PermissionService service)
{
    if (services.contains(service))
        return;
    services.append(service);
    std::sort(services.begin(), services.end(),
              [](PermissionService a, PermissionService b) { return caseIndex(a) < caseIndex(b); });
}

void sortAuditsByName(QList<AppPermissionAudit>& audits)
{
    QCollator collator(kit::locale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort is stable, so applications whose folded names compare equal keep the order in which
    // they were collected.
    std::stable_sort(audits.begin(), audits.end(), [&collator](const AppPermissionAudit& a, const AppPermissionAudit& b) {
        // Folded first: a collator of the C locale would otherwise tell cases apart.
        return collator.compare(a.appName.toCaseFolded(), b.appName.toCaseFolded()) < 0;
    });
}

} // namespace

PrivacyAuditEngine::PrivacyAuditEngine(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

PrivacyAuditEngine& PrivacyAuditEngine::shared()
{
    return SharedInstance<PrivacyAuditEngine>::get("PrivacyAuditEngine::shared()");
}

std::optional<PrivacyAuditEngine::StoreEntry> PrivacyAuditEngine::storeEntry(PermissionService service)
{
    switch (service) {
    case PermissionService::camera:
        return StoreEntry{"devices", "camera"};
    case PermissionService::microphone:
        return StoreEntry{"devices", "microphone"};
    case PermissionService::screenRecording:
        return StoreEntry{"screenshot", "screenshot"};
    case PermissionService::location:
        return StoreEntry{"location", "location"};
    case PermissionService::accessibility:
    case PermissionService::fullDiskAccess:
        return std::nullopt;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so the compiler
    // can warn when a new service lacks a case.
    return std::nullopt;
}

// Only the first value counts, trimmed and in lower case: " No " becomes "no" and is refused,
// "EXACT" becomes "exact" and grants. An empty list or blank text does not grant, while a word not
// listed here does.
bool PrivacyAuditEngine::grants(const QStringList& values)
{
    if (values.isEmpty())
        return false;
    const QString answer = values.first().trimmed().toLower();
    return !answer.isEmpty() && answer != QStringLiteral("no") && answer != QStringLiteral("none")
        && answer != QStringLiteral("ask");
}

// An empty own id matches nothing, so without one no application is left out on this ground.
bool PrivacyAuditEngine::isOwn(const QString& id) const
{
    return !m_deps.ownBundleID.isEmpty() && id.compare(m_deps.ownBundleID, Qt::CaseInsensitive) == 0;
}

// Stored answers are read first, then the sandboxes; both add to the same entry for an id, and
// entries stay in the order first met.
QList<std::pair<QString, PrivacyAuditEngine::Grants>> PrivacyAuditEngine::collectGrants()
{
    QList<std::pair<QString, Grants>> grantsById;
    QHash<QString, qsizetype> at;
    // The index is taken before the append, so the first new id gets 0 and the next 1. The
    // returned reference points into the list and may dangle after another call that appends, so
    // use it before asking for the next entry.
    const auto entryFor = [&](const QString& id) -> Grants& {
        auto found = at.constFind(id);
        if (found == at.cend()) {
            found = at.insert(id, grantsById.size());
            grantsById.append({id, Grants{}});
        }
        return grantsById[*found].second;
    };

    // Camera and microphone share the "devices" table, so each table is read once per collection.
    // A failed read is kept too and is not tried again within it.
    QHash<QString, std::optional<QList<StoredAppPermission>>> tables;
    for (const PermissionService service : allCases<PermissionService>()) {
        const auto entry = storeEntry(service);
        if (!entry)
            continue;
        const QString table = QString::fromLatin1(entry->table);
        if (!tables.contains(table))
            tables.insert(table, m_deps.permissions.storedPermissions(table));
        // A table that could not be read counts as having no rows, and the sandbox permissions
        // below are still collected.
        for (const StoredAppPermission& row : tables.value(table).value_or(QList<StoredAppPermission>{})) {
            if (row.id != QLatin1String(entry->id))
                continue;
            // Only sandboxed applications are ever asked.
            Grants& grants = entryFor(row.appId);
            grants.sandboxed = true;
            // A refused answer leaves the application marked as sandboxed without adding the
            // service. The class name is needed because the local variable hides the function.
            if (PrivacyAuditEngine::grants(row.values))
                addService(grants.services, service);
        }
    }

    for (const QString& app : m_deps.permissions.sandboxedApps().value_or(QStringList{})) {
        Grants& grants = entryFor(app);
        grants.sandboxed = true;
        // When the sandbox's permissions cannot be read, the entry remains with whatever the store
        // gave it.
        const auto sandbox = m_deps.permissions.sandboxPermissions(app);
        if (!sandbox)
            continue;
        for (const SandboxGrant& grant : sandboxGrants) {
            if (grant.heldBy(*sandbox))
                addService(grants.services, grant.service);
        }
    }
    return grantsById;
}

QList<AppPermissionAudit> PrivacyAuditEngine::scan(bool allInstalled)
{
    const auto grantsById = collectGrants();
    const QList<InstalledAppEntry> installed = m_deps.installedApps ? m_deps.installedApps() : QList<InstalledAppEntry>{};
    // The pointers refer to elements of the installed list, which must stay unchanged until the
    // scan ends. Of identifiers equal but for case, the last one wins.
    QHash<QString, const InstalledAppEntry*> installedByLower;
    for (const InstalledAppEntry& app : installed)
        installedByLower.insert(app.bundleIdentifier.toLower(), &app);

    QList<AppPermissionAudit> audits;
    QSet<QString> seen;
    if (allInstalled) {
        // Identifiers that differ only in case are one application here.
        QHash<QString, Grants> byLower;
        // For example, one spelling holding the camera and another holding the microphone end as a
        // single entry with both.
        for (const auto& [id, grants] : grantsById) {
            Grants& folded = byLower[id.toLower()];
            folded.sandboxed = folded.sandboxed || grants.sandboxed;
            for (const PermissionService service : grants.services)
                addService(folded.services, service);
        }
        for (const InstalledAppEntry& app : installed) {
            const QString lower = app.bundleIdentifier.toLower();
            // A skipped application is not put in the seen set, so the second loop may meet its id
            // again and repeats both checks there.
            if (isOwn(lower) || CleanerSafetyPolicy::isProtectedApp(app.bundleIdentifier, app.bundleURL.toLocalFile()))
                continue;
            seen.insert(lower);
            const Grants grants = byLower.value(lower);
            audits.append({app.bundleIdentifier, app.name, app.bundleURL, grants.services, grants.sandboxed});
        }
    }
    for (const auto& [id, grants] : grantsById) {
        const QString lower = id.toLower();
        if (seen.contains(lower) || isOwn(lower))
            continue;
        // An application with only refused answers appears in the full scan with no services, but
        // not in the narrow one.
        if (!allInstalled && grants.services.isEmpty())
            continue;
        // The id stands in for the name, and the location stays absent, unless an installed
        // application matches below.
        AppPermissionAudit audit{id, id, std::nullopt, grants.services, grants.sandboxed};
        if (const InstalledAppEntry* app = installedByLower.value(lower)) {
            if (CleanerSafetyPolicy::isProtectedApp(id, app->bundleURL.toLocalFile()))
                continue;
            audit.appName = app->name;
            audit.appURL = app->bundleURL;
        }
        audits.append(audit);
    }
    sortAuditsByName(audits);
    return audits;
}

QFuture<QList<PermissionService>> PrivacyAuditEngine::unauditableServices()
{
    return m_deps.executor.submit([this] {
        QList<PermissionService> missing;
        // The "devices" table stands for the whole store: if it can be read nothing is reported,
        // otherwise the services that have a store entry are.
        if (m_deps.permissions.storedPermissions(QStringLiteral("devices")))
            return missing;
        for (const PermissionService service : allCases<PermissionService>()) {
            if (storeEntry(service))
                missing.append(service);
        }
        return missing;
    });
}

QFuture<QList<AppPermissionAudit>> PrivacyAuditEngine::scanPermissions()
{
    return m_deps.executor.submit([this] { return scan(false); });
}

QFuture<QList<AppPermissionAudit>> PrivacyAuditEngine::scanAllAppsWithPermissionStatus()
{
    return m_deps.executor.submit([this] { return scan(true); });
}

// Returns false both when nothing was found to take and when a step failed. If the stored answer
// is deleted but the sandbox override fails, the result is false although the answer is gone.
QFuture<bool> PrivacyAuditEngine::revoke(PermissionService service, const QString& bundleIdentifier)
{
    return m_deps.executor.submit([this, service, bundleIdentifier] {
        AppPermissionSource& source = m_deps.permissions;
        bool attempted = false;
        bool ok = true;
        if (const auto entry = storeEntry(service)) {
            const QString table = QString::fromLatin1(entry->table);
            const QString id = QString::fromLatin1(entry->id);
            for (const StoredAppPermission& row : source.storedPermissions(table).value_or(QList<StoredAppPermission>{})) {
                // The id must match exactly, case included. The row's answer is not examined, so a
                // stored refusal is deleted as well.
                if (row.id != id || row.appId != bundleIdentifier)
                    continue;
                attempted = true;
                ok = source.deletePermission(table, id, bundleIdentifier) && ok;
                break;
            }
        }
        if (const SandboxGrant* grant = sandboxGrantOf(service)) {
            const QStringList sandboxed = source.sandboxedApps().value_or(QStringList{});
            const auto sandbox =
                sandboxed.contains(bundleIdentifier) ? source.sandboxPermissions(bundleIdentifier) : std::nullopt;
            if (sandbox && grant->heldBy(*sandbox)) {
                attempted = true;
                // The call stands before "&& ok" so that it runs even when deleting the stored
                // answer has failed.
                ok = source.denySandboxPermission(bundleIdentifier, QString::fromLatin1(grant->kind),
                                                  QString::fromLatin1(grant->value))
                    && ok;
            }
        }
        return attempted && ok;
    });
}

} // namespace quorvel
