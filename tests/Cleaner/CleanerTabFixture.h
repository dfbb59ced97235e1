#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"


#include <QFuture>
#include <QList>
#include <QStringList>
#include <QPromise>

#include <exception>
#include <memory>
#include <tuple>

namespace quorvel::test {

// The storage windows the cleaner tab's links open, as names in `shown`.
inline void addStorageTools(CleanerTabServices& s, std::shared_ptr<QStringList> shown = std::make_shared<QStringList>())
{
    s.showSystemDataXRay = [shown] { shown->append(QStringLiteral("xray")); };
    s.showLargestFiles = [shown] { shown->append(QStringLiteral("largest")); };
    s.showDuplicateFinder = [shown] { shown->append(QStringLiteral("duplicates")); };
}

// The cleaner tab's engines as futures the test completes by hand, with a
// record of every call and of every question asked (answered by `answers`,
// then by `defaultAnswer`).
class CleanerTabFixture {
public:
    template <typename T>
    using Pending = std::shared_ptr<QPromise<T>>;

    QList<Pending<QList<JunkCategory>>> junkScans;
    QList<QPair<QSet<QString>, Pending<quint64>>> junkCleans;
    QList<Pending<QList<InstalledBrowserInfo>>> browserDetections;
    QList<QPair<BrowserTargetApp, Pending<bool>>> settingsOpens;
    QList<Pending<OrphanScanResult>> orphanScans;
    QList<QPair<QList<OrphanLeftoverGroup>, Pending<quint64>>> orphanCleans;
    QList<QPair<MaintenanceTaskKind, Pending<MaintenanceTaskOutcome>>> maintenanceRuns;
    QList<Pending<QList<SystemExtensionEntry>>> extensionScans;
    QList<Pending<bool>> tweakReads;
    QList<Pending<bool>> tweakWrites;
    QList<Pending<ScreenshotFormat>> formatReads;
    QList<Pending<bool>> formatWrites;
    QList<Pending<QList<AppPermissionAudit>>> permissionScans;
    QList<Pending<QList<AppPermissionAudit>>> allAppScans;
    QList<Pending<QList<PermissionService>>> unauditableReads;
    QList<QPair<QString, Pending<bool>>> revokes;
    QList<Pending<QList<XcodeToolProcess>>> toolScans;
    // Each freeze or resume: the process's pid, whether it was a resume, and its answer.
    QList<std::tuple<qint32, bool, Pending<bool>>> toolSignals;
    QList<QPair<qint32, Pending<bool>>> toolTerminations;
    QList<Pending<QList<DeveloperCleanCategory>>> devScans;
    QList<QPair<QSet<QString>, Pending<quint64>>> devCleans;
    QList<Pending<HomebrewAuditSnapshot>> brewScans;
    QList<QPair<HomebrewOutdatedPackage, Pending<HomebrewActionOutcome>>> brewUpgrades;
    QList<Pending<HomebrewActionOutcome>> brewUpgradeAlls;
    QList<QPair<QStringList, Pending<HomebrewActionOutcome>>> brewAutoremoves;
    QList<TweakDefinition> tweaks;
    bool fullDiskAccess = true;

    QList<CleanerQuestion> questions;
    QList<bool> answers;
    bool defaultAnswer = false;

    // Every section's engine: the ones above record their calls, the rest
    // (startup items, shredder, browser privacy, uninstaller, photos,
    // contacts, the cloud drive's inspector) answer at once with nothing.
    CleanerTabServices services();
    // The storage windows the tab's links opened, in order.
    std::shared_ptr<QStringList> toolsShown = std::make_shared<QStringList>();

    template <typename T>
    static void answer(const Pending<T>& pending, const T& value)
    {
        pending->addResult(value);
        pending->finish();
    }
    template <typename T>
    static void fail(const Pending<T>& pending, std::exception_ptr error)
    {
        pending->setException(error);
        pending->finish();
    }

private:
    template <typename T>
    static QFuture<T> make(QList<Pending<T>>& into)
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        into.append(promise);
        return promise->future();
    }
};

// A junk category with a size (and an id derived from its title).
JunkCategory junkCategory(const char* id, quint64 sizeBytes, bool selected = true, bool available = true);
// An orphan group of one item under the fake home.
OrphanLeftoverGroup orphanGroup(const char* id, const char* title, quint64 sizeBytes, bool selected = false);
// A compiler process as the guard lists it.
XcodeToolProcess toolProcess(qint32 pid, const char* name, quint64 memoryBytes, bool stopped = false);
AppPermissionAudit permissionAudit(const char* id, QList<PermissionService> services);
// An outdated Homebrew package, "1.0 → 2.0".
HomebrewOutdatedPackage brewPackage(const char* name, bool pinned = false, HomebrewPackageKind kind = HomebrewPackageKind::formula);
// What a look at an installed Homebrew found.
HomebrewAuditSnapshot brewSnapshot(QList<HomebrewOutdatedPackage> outdated, QStringList orphans = {});
// A developer cache category with one cache of its size (none when 0).
DeveloperCleanCategory devCategory(const char* id, quint64 sizeBytes, bool selected = true, bool available = true);

} // namespace quorvel::test
