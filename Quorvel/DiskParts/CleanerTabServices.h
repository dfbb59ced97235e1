#pragma once

#include "Quorvel/DiskParts/UninstallerServices.h"

#include "QuorvelKit/Cleaner/BrowserPerformanceHub.h"
#include "QuorvelKit/Cleaner/DeveloperCleanCategory.h"
#include "QuorvelKit/Cleaner/HomebrewPackages.h"
#include "QuorvelKit/Cleaner/HiddenTweaksEngine.h"
#include "QuorvelKit/Cleaner/JunkCategory.h"
#include "QuorvelKit/Cleaner/MaintenanceTask.h"
#include "QuorvelKit/Cleaner/OrphanHunterEngine.h"
#include "QuorvelKit/Cleaner/SystemExtensionEntry.h"
#include "QuorvelKit/Cleaner/XcodeGuardEngine.h"
#include "QuorvelKit/Privacy/AppPermissionAudit.h"
#include "QuorvelKit/Privacy/PermissionService.h"

#include <QFuture>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class PopoverDismissGuard;
class TrashSentinelMonitor;
class SheetPresenter;
struct BrowserPrivacyPaneServices;
struct ContactsPaneServices;
struct PhotoPaneServices;
struct ShredderPaneServices;
struct StartupPaneServices;

// A question the cleaner tab asks before it changes something: a title, a
// message, and the two buttons (Cancel first, the destructive one second).
struct CleanerQuestion {
    QString title;
    QString message;
    QString cancelText;
    QString confirmText;
    // Folders or items named in full behind "Show Details"; empty: none.
    QString details;

    bool operator==(const CleanerQuestion&) const = default;
};

// The engines' operations the cleaner tab calls, each answering a future the
// tab takes back on the main thread. Each section's engine is required (the
// tab's state throws without one); a section whose tool is missing on this
// computer says so in its own words (the engine's answer).
struct CleanerTabServices {
    // System junk and the browser tuner.
    std::function<QFuture<QList<JunkCategory>>()> scanJunk;
    std::function<QFuture<quint64>(const QSet<QString>& ids)> cleanJunk;
    std::function<QFuture<QList<InstalledBrowserInfo>>()> detectBrowsers;
    std::function<QFuture<bool>(BrowserTargetApp browser)> openBrowserSettings;
    // The uninstaller's list and inspector.
    UninstallerServices uninstaller;
    // The Trash's leftover sentinel, whose finding the tab shows as a banner; none: no banner.
    TrashSentinelMonitor* trashSentinel = nullptr;
    // Leftovers of removed applications.
    std::function<QFuture<OrphanScanResult>()> scanOrphans;
    std::function<QFuture<quint64>(const QList<OrphanLeftoverGroup>& groups)> cleanOrphans;
    // Maintenance: one task run to its end; the future never fails.
    std::function<QFuture<MaintenanceTaskOutcome>(MaintenanceTaskKind kind)> runMaintenanceTask;
    // Plug-ins.
    std::function<QFuture<QList<SystemExtensionEntry>>()> scanExtensions;
    std::function<QFuture<void>(const SystemExtensionEntry& entry)> removeExtension;
    // The compiler-process guard: a scan, a stop (or, with `resume`, a
    // continue) and an end of one listed process.
    std::function<QFuture<QList<XcodeToolProcess>>()> scanToolProcesses;
    std::function<QFuture<bool>(const XcodeToolProcess& process, bool resume)> signalToolProcess;
    std::function<QFuture<bool>(const XcodeToolProcess& process)> terminateToolProcess;
    // Developer caches: the categories, and the clean of those named.
    std::function<QFuture<QList<DeveloperCleanCategory>>()> scanDeveloperCaches;
    std::function<QFuture<quint64>(const QSet<QString>& ids)> cleanDeveloperCaches;
    // Homebrew: a look at it, an upgrade of one package or of all, and the
    // removal of the orphans the user was shown.
    std::function<QFuture<HomebrewAuditSnapshot>()> scanHomebrew;
    std::function<QFuture<HomebrewActionOutcome>(const HomebrewOutdatedPackage& package)> upgradeBrewPackage;
    std::function<QFuture<HomebrewActionOutcome>()> upgradeAllBrewPackages;
    std::function<QFuture<HomebrewActionOutcome>(const QStringList& orphansShown)> autoremoveBrewOrphans;
    // Hidden settings. `tweaksUnavailable` gives why this desktop has none
    // (absent: it has them).
    std::function<std::optional<QString>()> tweaksUnavailable;
    std::function<QList<TweakDefinition>()> allTweaks;
    std::function<QFuture<bool>(const TweakDefinition& tweak)> isTweakEnabled;
    std::function<QFuture<bool>(bool enabled, const TweakDefinition& tweak)> setTweakEnabled;
    std::function<QFuture<ScreenshotFormat>()> screenshotFormat;
    std::function<QFuture<bool>(ScreenshotFormat format)> setScreenshotFormat;
    // The permission audit.
    std::function<bool()> hasFullDiskAccess;
    std::function<QFuture<QList<AppPermissionAudit>>()> scanPermissions;
    std::function<QFuture<QList<AppPermissionAudit>>()> scanAllAppsWithPermissionStatus;
    std::function<QFuture<QList<PermissionService>>()> unauditableServices;
    std::function<QFuture<bool>(PermissionService service, const QString& bundleIdentifier)> revokePermission;
    // Opens the desktop's page for application permissions; false when this
    // desktop has none (or it did not open).
    std::function<bool()> openPermissionSettings;
    // An installed application's icon by its id (a sandboxed app's id is its
    // desktop-file id); a null icon draws the generic symbol.
    std::function<QIcon(const QString& applicationId)> applicationIcon;

    // The storage windows the tab links to (required, like the sections' engines).
    std::function<void()> showSystemDataXRay;
    std::function<void()> showLargestFiles;
    std::function<void()> showDuplicateFinder;

    SheetPresenter* sheets = nullptr;

    // The sections with a state of their own.
    std::shared_ptr<const StartupPaneServices> startup;
    std::shared_ptr<const ShredderPaneServices> shredder;
    std::shared_ptr<const BrowserPrivacyPaneServices> browserPrivacy;
    // The photo and contacts panes, which keep a state of their own made with each pane.
    std::shared_ptr<const PhotoPaneServices> photos;
    std::shared_ptr<const ContactsPaneServices> contacts;

    // The user's home folder, written "~" in the paths a question names.
    QString homeFolder;
    // Asks a question and answers true for the destructive button. Empty: a
    // standard message box, held by `dismissGuard` while it is up.
    std::function<bool(const CleanerQuestion& question)> ask;
    PopoverDismissGuard* dismissGuard = nullptr;
};

} // namespace quorvel
