#pragma once

#include "Quorvel/Cleaner/CleanerSection.h"
#include "Quorvel/DiskParts/CleanerTabServices.h"

#include "QuorvelKit/Cleaner/BrowserPrivacyTypes.h"
#include "QuorvelKit/Cleaner/SecureShredderEngine.h"
#include "QuorvelKit/Cleaner/ShredPattern.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class BrowserPrivacyPaneState;
class ShredderPaneState;
class StartupPaneState;

// The state of one cleaner tab, in groups, each with its own change signal.
// Every value starts at its default when the tab is made; nothing is kept
// across tabs.
struct CleanerShellData {
    CleanerSection activeSection = CleanerSection::systemJunk;
    QMap<CleanerCategory, CleanerSection> lastSectionByCategory;
    // True while the browser-session warning is up.
    bool showsBrowserDataWarning = false;
    bool hasPendingOrphanClean = false;

    bool operator==(const CleanerShellData&) const = default;
};

struct CleanerJunkData {
    QList<JunkCategory> categories;
    bool isScanningJunk = false;
    bool isCleaningJunk = false;
    std::optional<quint64> cleanedJunkBytes;
    bool hasScannedJunk = false;
    // Why the last scan or clean was refused; cleared by the next success.
    std::optional<QString> junkError;

    bool operator==(const CleanerJunkData&) const = default;
};

struct CleanerBrowserData {
    QList<InstalledBrowserInfo> detectedBrowsers;
    bool hasDetected = false;
    // A settings page that did not open says so here.
    std::optional<QString> openFailure;

    bool operator==(const CleanerBrowserData&) const = default;
};

struct CleanerOrphanData {
    QList<OrphanLeftoverGroup> orphanGroups;
    bool isScanningOrphans = false;
    bool isCleaningOrphans = false;
    std::optional<quint64> cleanedOrphanBytes;
    bool hasScannedOrphans = false;
    // The last scan could not read the installed applications, so it offers nothing.
    bool catalogueUnreadable = false;

    bool operator==(const CleanerOrphanData&) const = default;
};

struct CleanerMaintenanceData {
    std::optional<MaintenanceTaskKind> runningMaintenanceTask;
    // The last outcome of each task that ran.
    QMap<MaintenanceTaskKind, MaintenanceTaskOutcome> maintenanceOutcomes;

    bool operator==(const CleanerMaintenanceData&) const = default;
};

struct CleanerExtensionsData {
    QList<SystemExtensionEntry> extensionsList;
    bool isScanningExtensions = false;
    bool hasScannedExtensions = false;
    // Why the last removal was refused (the scanner's or the Trash's own
    // words); cleared by the next removal that went through.
    std::optional<QString> removalFailure;

    bool operator==(const CleanerExtensionsData&) const = default;
};

struct CleanerTweaksData {
    QMap<QString, bool> tweakEnabledStates;
    bool isLoadingTweaks = false;
    bool hasLoadedTweaks = false;
    std::optional<QString> applyingTweakID;
    ScreenshotFormat currentScreenshotFormat = ScreenshotFormat::png;
    bool isApplyingScreenshotFormat = false;

    bool operator==(const CleanerTweaksData&) const = default;
};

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

struct CleanerGuardData {
    QList<XcodeToolProcess> xcodeProcesses;
    bool isScanningXcode = false;
    bool hasScannedXcode = false;
    // What the last freeze, resume or end did; cleared by a refresh.
    std::optional<QString> xcodeFeedbackMessage;

    bool operator==(const CleanerGuardData&) const = default;
};

struct CleanerDevData {
    QList<DeveloperCleanCategory> devCategories;
    bool isScanningDev = false;
    bool isCleaningDev = false;
    std::optional<quint64> cleanedDevBytes;
    bool hasScannedDev = false;
    // Why the last scan or clean did not finish; cleared by the next success.
    std::optional<QString> devError;

    bool operator==(const CleanerDevData&) const = default;
};

// How a Homebrew action's feedback reads: done, not done (orange, with the
// warning symbol), or still going on its own.
enum class BrewFeedbackTone { success, warning, pending };

struct CleanerBrewData {
    // No value before the first look.
    std::optional<HomebrewAuditSnapshot> brewSnapshot;
    bool isScanningBrew = false;
    bool isRunningBrewAction = false;
    std::optional<QString> upgradingBrewPackageID;
    std::optional<QString> brewFeedbackMessage;
    BrewFeedbackTone brewFeedbackTone = BrewFeedbackTone::success;

    bool operator==(const CleanerBrewData&) const = default;
};

// What the sections whose screens come later hold, with their defaults; the
// shell's statistics line reads them.
struct CleanerOtherData {
    std::optional<quint64> uninstalledBytes;
    std::optional<quint64> resetBytesFeedback;
    // Why the last uninstall or reset failed (its error's text); none when it ended.
    std::optional<QString> uninstallerFailure;
    bool hideSystemApps = true;

    bool operator==(const CleanerOtherData&) const = default;
};

// The cleaner tab's state and its actions: which section shows, each
// section's lists and busy flags, and the questions asked before a change.
// A main-thread QObject owned by its tab.
//
// Every engine answer is taken back with whenFinished on this object, so an
// answer that comes after the tab is gone is dropped. Per list, the answer
// of the newest request is the one shown: an older scan that ends after a
// newer request (a scan, or the rescan after a clean) writes nothing. A busy
// flag is cleared when the newest action of its kind ends, on every path,
// failure included. A refused clean (the cleaner's own error) leaves the
// list as it was and says why.
class UninstallerState;

class CleanerTabState : public QObject {
    Q_OBJECT
public:
    explicit CleanerTabState(CleanerTabServices services, QObject* parent = nullptr);
    ~CleanerTabState() override;

    const CleanerTabServices& services() const { return m_services; }
    const CleanerShellData& shell() const { return m_shell; }
    const CleanerJunkData& junk() const { return m_junk; }
    const CleanerBrowserData& browsers() const { return m_browsers; }
    const CleanerOrphanData& orphans() const { return m_orphans; }
    const CleanerMaintenanceData& maintenance() const { return m_maintenance; }
    const CleanerExtensionsData& extensions() const { return m_extensions; }
    const CleanerTweaksData& tweaks() const { return m_tweaks; }
    const CleanerPermissionsData& permissions() const { return m_permissions; }
    const CleanerGuardData& toolGuard() const { return m_guard; }
    const CleanerDevData& developerCaches() const { return m_dev; }
    const CleanerBrewData& homebrew() const { return m_brew; }
    const CleanerOtherData& other() const { return m_other; }
    // The sections that keep a state of their own (present when their engine is).
    StartupPaneState* startup() const { return m_startup; }
    ShredderPaneState* shredder() const { return m_shredder; }
    BrowserPrivacyPaneState* browserPrivacy() const { return m_browserPrivacy; }
    UninstallerState& uninstaller() { return *m_uninstaller; }

    // Whether the section's engine is on this computer (else its pane says
    // "Not available yet").
    bool hasEngine(CleanerSection section) const;
    // Asks a question before a change (logged, held over the popover);
    // true for the destructive button. The panes with a state of their own ask through it.
    bool ask(const CleanerQuestion& question);

    // The shell.
    void pickSection(CleanerSection section);
    void switchCategory(CleanerCategory category);
    // Starts the section's first scan, once (see the table in the .cpp).
    void loadSection(CleanerSection section);
    // The line the header and the status strip show for the active section; none: nothing.
    std::optional<QString> statisticsText() const;
    // The line says something was not done (orange, not green): a Homebrew
    // action that failed, or a clean or uninstall that removed nothing.
    bool statisticsIsWarning() const;
    // The last uninstall or reset freed nothing.
    bool uninstallerRemovedNothing() const;

    // System junk.
    void scanJunk();
    void toggleJunkCategory(const QString& id);
    // Asks first, naming the ticked categories, their folders and sizes;
    // then cleans them and scans again.
    void requestJunkClean();
    void cleanSelectedJunk();
    quint64 selectedJunkBytes() const;
    // The browser tuner.
    void detectBrowsers();
    void openBrowserSettings(BrowserTargetApp browser);

    // Leftovers of removed applications.
    void scanOrphans();
    // Ticking a browser's or secret store's leftovers warns first.
    void toggleOrphanGroup(const QString& id);
    // Warns first when a ticked group is a browser's or secret store's.
    void cleanSelectedOrphans();
    // Asks, naming each ticked group, then moves them to the Trash and scans again.
    void performOrphanClean();
    quint64 selectedOrphanBytes() const;

    // Maintenance: runs one task; its outcome replaces the task's last one.
    void runMaintenanceTask(MaintenanceTaskKind kind);

    // The leftovers of an application moved to the Trash (the sentinel's
    // finding): asks, naming each item, then moves them to the Trash.
    void cleanDetectedLeftover();
    void dismissDetectedLeftover();

    // Plug-ins.
    void scanExtensions();
    // Asks first, naming the plug-in, its size and that it goes to the
    // Trash; a plug-in of the system is never offered.
    void requestExtensionRemoval(const SystemExtensionEntry& entry);
    // Moves it to the Trash, then scans again whatever the outcome.
    void removeExtension(const SystemExtensionEntry& entry);

    // Hidden settings.
    void loadTweakStates();
    void toggleTweak(const TweakDefinition& tweak, bool enabled);
    void applyScreenshotFormat(ScreenshotFormat format);

    // The permission audit.
    void refreshPermissionsAudit();
    void setShowAllAppsInPermissionsAudit(bool showAll);
    // Asks first; revokes only when both the application and the service are given.
    void requestRevoke(const std::optional<AppPermissionAudit>& audit, std::optional<PermissionService> service);
    void revokePermission(const AppPermissionAudit& audit, PermissionService service);
    void openPermissionSettings();

    // The compiler-process guard.
    void refreshXcodeGuard();
    // Resumes a stopped process, else freezes it; then reads the list again.
    void toggleFreeze(const XcodeToolProcess& process);
    // Asks first, naming the process and its pid and that unsaved work is
    // lost; then ends it and reads the list again.
    void requestTerminateToolProcess(const XcodeToolProcess& process);
    void terminateToolProcess(const XcodeToolProcess& process);

    // Developer caches.
    void scanDeveloperCaches();
    void toggleDevCategory(const QString& id);
    // Asks first, naming the ticked categories with their sizes and that
    // they are deleted for good; then cleans them and scans again.
    void requestDevClean();
    void cleanSelectedDevCaches();
    quint64 selectedDevBytes() const;

    // Homebrew. Each action reads the list again when it ends, whatever it did.
    void scanHomebrew();
    void upgradeBrewPackage(const HomebrewOutdatedPackage& package);
    void upgradeAllBrewPackages();
    // Asks first, naming the orphan formulae shown; then removes exactly those.
    void requestAutoremoveBrewOrphans();
    void autoremoveBrewOrphans(const QStringList& orphansShown);

signals:
    void shellChanged();
    // The uninstaller's freed bytes (in `other()`) changed.
    void uninstallerFeedbackChanged();
    void junkChanged();
    void browsersChanged();
    void orphansChanged();
    void maintenanceChanged();
    void extensionsChanged();
    void tweaksChanged();
    void permissionsChanged();
    void toolGuardChanged();
    // A section with a state of its own changed what the status line shows.
    void sectionStatusChanged();
    void developerCachesChanged();
    void homebrewChanged();

private:
    void loadNextTweak(QList<TweakDefinition> remaining, QMap<QString, bool> states);
    void setShell(const CleanerShellData& value);
    void setJunk(const CleanerJunkData& value);
    void setBrowsers(const CleanerBrowserData& value);
    void setOrphans(const CleanerOrphanData& value);
    void setMaintenance(const CleanerMaintenanceData& value);
    void setExtensions(const CleanerExtensionsData& value);
    void setTweaks(const CleanerTweaksData& value);
    void setPermissions(const CleanerPermissionsData& value);
    void setToolGuard(const CleanerGuardData& value);
    void setDeveloperCaches(const CleanerDevData& value);
    void setHomebrew(const CleanerBrewData& value);
    // Takes an action's outcome, reads the list again and says how it went.
    void finishBrewAction(const QFuture<HomebrewActionOutcome>& outcome, const QString& successText, const QString& failureText);
    // Reads the tool list again after an action and writes its feedback.
    void rereadToolProcesses(QString feedback);

    CleanerTabServices m_services;
    CleanerShellData m_shell;
    CleanerJunkData m_junk;
    CleanerBrowserData m_browsers;
    CleanerOrphanData m_orphans;
    CleanerMaintenanceData m_maintenance;
    CleanerExtensionsData m_extensions;
    CleanerTweaksData m_tweaks;
    CleanerPermissionsData m_permissions;
    CleanerGuardData m_guard;
    CleanerDevData m_dev;
    CleanerBrewData m_brew;
    CleanerOtherData m_other;
    UninstallerState* m_uninstaller = nullptr;
    std::function<void()> m_pendingOrphanClean;
    StartupPaneState* m_startup = nullptr;
    ShredderPaneState* m_shredder = nullptr;
    BrowserPrivacyPaneState* m_browserPrivacy = nullptr;

    // Request numbers: per list (the newest writes it) and per busy flag
    // (the newest of its kind clears it).
    quint64 m_serial = 0;
    quint64 m_junkList = 0, m_junkScan = 0, m_junkClean = 0;
    quint64 m_browserList = 0;
    quint64 m_orphanList = 0, m_orphanScan = 0, m_orphanClean = 0;
    quint64 m_maintenanceRun = 0;
    quint64 m_extensionList = 0, m_extensionScan = 0;
    quint64 m_tweakLoad = 0, m_tweakApply = 0, m_formatApply = 0;
    quint64 m_permissionList = 0, m_permissionScan = 0, m_revoke = 0;
    quint64 m_toolList = 0, m_toolScan = 0;
    quint64 m_devList = 0, m_devScan = 0, m_devClean = 0;
    quint64 m_brewList = 0, m_brewScan = 0, m_brewAction = 0;
};

} // namespace quorvel
