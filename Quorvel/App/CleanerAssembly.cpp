#include "Quorvel/App/CleanerAssembly.h"

#include "QuorvelKit/Cleaner/AppUninstallerEngine.h"
#include "QuorvelKit/Cleaner/BrowserPerformanceHub.h"
#include "QuorvelKit/Cleaner/CleanerFolders.h"
#include "QuorvelKit/Cleaner/DeveloperCleanEngine.h"
#include "QuorvelKit/Cleaner/HomebrewPackageManagerEngine.h"
#include "QuorvelKit/Cleaner/HiddenTweaksEngine.h"
#include "QuorvelKit/Cleaner/OrphanHunterEngine.h"
#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"
#include "QuorvelKit/Cleaner/SystemExtensionsScanner.h"
#include "QuorvelKit/Cleaner/SystemMaintenanceEngine.h"
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"
#include "QuorvelKit/Cleaner/XcodeGuardEngine.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Foundation/ProcessHelpers.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Foundation/TrashHelper.h"
#include "QuorvelKit/Platform/DesktopEntry.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxPackageRemover.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopPermissionSettings.h"
#include "QuorvelKit/Platform/Linux/Desktop/GioDefaultApplication.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxApplicationCatalogue.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxBrowserWorkspace.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxCleanerProfile.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationMonitor.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcOpenFileSource.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcProcessTable.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/Linux/Storage/InotifyDirectoryWatch.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"
#include "QuorvelKit/Platform/Linux/X11/XcbApplicationQuitter.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowOwnerSource.h"
#include "QuorvelKit/Privacy/PrivacyAuditEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QStandardPaths>

#include <unistd.h>

namespace quorvel {
namespace {

void moveToTrash(const QString& item, double timeout)
{
    trashItemSafely(item, timeout);
}

// The icon an application's desktop entry names: a file, else the theme's.
QIcon applicationIcon(const InstalledAppEntry& application)
{
    if (application.desktopEntryPath.isEmpty())
        return {};
    QFile file(application.desktopEntryPath);
    if (file.size() > 256 * 1024 || !file.open(QIODevice::ReadOnly))
        return {};
    const QString name = desktopEntryGroup(file.readAll()).value(QStringLiteral("Icon")).trimmed();
    if (name.isEmpty())
        return {};
    if (QFileInfo(name).isAbsolute())
        return QFileInfo::exists(name) ? QIcon(name) : QIcon();
    return QIcon::fromTheme(name);
}

} // namespace

CleanerAssembly::CleanerAssembly(PopoverDismissGuard& dismissGuard) : m_dismissGuard(dismissGuard) {}

CleanerAssembly::~CleanerAssembly() = default;

SystemCleanerEngine& CleanerAssembly::systemCleaner()
{
    if (!m_systemCleaner) {
        // As the clean-junk action makes it: the user's folders read afresh,
        // the running applications (whose caches stay) and the open files.
        SystemCleanerEngine::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        dependencies.runningApplications =
            [source = std::make_shared<LinuxRunningApplicationSource>(
                 QStringLiteral("/proc"), ::getuid(), std::make_shared<XcbWindowOwnerSource>(),
                 [] { return DesktopApplicationIndex::shared(); })] {
                return source->runningApplications(LinuxRunningApplicationMonitor::walkProcesses(QStringLiteral("/proc")));
            };
        dependencies.moveItemToTrash = &moveToTrash;
        dependencies.now = &Date::now;
        dependencies.openFiles = std::make_shared<ProcOpenFileSource>(QStringLiteral("/proc"));
        m_systemCleaner = std::make_unique<SystemCleanerEngine>(std::move(dependencies));
    }
    return *m_systemCleaner;
}

OrphanHunterEngine& CleanerAssembly::orphanHunter()
{
    if (!m_orphanHunter) {
        auto fs = std::make_shared<PosixFsOps>();
        OrphanHunterEngine::Dependencies dependencies;
        dependencies.fs = fs;
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        // What is installed, read afresh for each scan and clean.
        dependencies.catalogue = [fs] {
            return LinuxApplicationCatalogue(LinuxApplicationCatalogue::standardRoots(LinuxCleanerProfile::read().home), fs).read();
        };
        dependencies.moveItemToTrash = &moveToTrash;
        m_orphanHunter = std::make_unique<OrphanHunterEngine>(std::move(dependencies));
    }
    return *m_orphanHunter;
}

BrowserPerformanceHub& CleanerAssembly::browserHub()
{
    if (!m_browserHub) {
        LinuxBrowserWorkspace::Dependencies workspace;
        workspace.user = ::getuid();
        workspace.applicationIndex = [] { return DesktopApplicationIndex::shared(); };
        workspace.defaultHandler = [](const QString& type) { return gioDefaultApplicationId(type); };
        workspace.launch = &LinuxBrowserWorkspace::startDetached;
        m_browserHub = std::make_unique<BrowserPerformanceHub>(std::make_shared<LinuxBrowserWorkspace>(std::move(workspace)));
    }
    return *m_browserHub;
}

SystemExtensionsScanner& CleanerAssembly::extensions()
{
    if (!m_extensions) {
        SystemExtensionsScanner::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        dependencies.moveItemToTrash = &moveToTrash;
        m_extensions = std::make_unique<SystemExtensionsScanner>(std::move(dependencies));
    }
    return *m_extensions;
}

SystemMaintenanceEngine& CleanerAssembly::maintenance()
{
    if (!m_maintenance) {
        SystemMaintenanceEngine::Dependencies dependencies;
        dependencies.tools = std::make_shared<SystemToolRunner>();
        // The program's bus client, installed before any screen.
        dependencies.dbus = &LinuxDBusClient::shared();
        dependencies.findTool = [](const QString& name) -> std::optional<QString> {
            const QString found = QStandardPaths::findExecutable(name);
            if (found.isEmpty())
                return std::nullopt;
            return found;
        };
        dependencies.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        dependencies.now = &Date::now;
        m_maintenance = std::make_unique<SystemMaintenanceEngine>(std::move(dependencies));
    }
    return *m_maintenance;
}

HiddenTweaksEngine& CleanerAssembly::tweaks()
{
    if (!m_tweaks)
        m_tweaks = std::make_unique<HiddenTweaksEngine>(std::make_shared<SystemToolRunner>());
    return *m_tweaks;
}

XcodeGuardEngine& CleanerAssembly::toolGuard()
{
    if (!m_toolGuard) {
        XcodeGuardEngine::Dependencies dependencies;
        dependencies.table = std::make_shared<ProcProcessTable>(ProcProcessTable::Options::live());
        dependencies.processes = std::make_shared<PidfdProcessControl>();
        m_toolGuard = std::make_unique<XcodeGuardEngine>(std::move(dependencies));
    }
    return *m_toolGuard;
}

DeveloperCleanEngine& CleanerAssembly::developerCleaner()
{
    if (!m_developerCleaner) {
        DeveloperCleanEngine::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        m_developerCleaner = std::make_unique<DeveloperCleanEngine>(std::move(dependencies));
    }
    return *m_developerCleaner;
}

HomebrewPackageManagerEngine& CleanerAssembly::homebrew()
{
    if (!m_homebrew) {
        HomebrewPackageManagerEngine::Dependencies dependencies;
        dependencies.run = &runProcess;
        dependencies.brewCandidates = HomebrewPackageManagerEngine::standardBrewPaths(LinuxCleanerProfile::read().home);
        dependencies.now = &Date::now;
        m_homebrew = std::make_unique<HomebrewPackageManagerEngine>(std::move(dependencies));
    }
    return *m_homebrew;
}

AppUninstallerEngine& CleanerAssembly::uninstaller()
{
    if (!m_uninstaller) {
        auto fs = std::make_shared<PosixFsOps>();
        AppUninstallerEngine::Dependencies dependencies;
        dependencies.fs = fs;
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        dependencies.catalogue = std::make_shared<LinuxApplicationCatalogue>(
            LinuxApplicationCatalogue::standardRoots(LinuxCleanerProfile::read().home), fs);
        dependencies.runningApplications =
            [source = std::make_shared<LinuxRunningApplicationSource>(
                 QStringLiteral("/proc"), ::getuid(), std::make_shared<XcbWindowOwnerSource>(),
                 [] { return DesktopApplicationIndex::shared(); })] {
                return source->runningApplications(LinuxRunningApplicationMonitor::walkProcesses(QStringLiteral("/proc")));
            };
        dependencies.quitter = std::make_shared<XcbApplicationQuitter>();
        dependencies.packages = std::make_shared<LinuxPackageRemover>(LinuxPackageRemover::Options{});
        dependencies.moveItemToTrash = &moveToTrash;
        m_uninstaller = std::make_unique<AppUninstallerEngine>(std::move(dependencies));
    }
    return *m_uninstaller;
}

UninstallerServices CleanerAssembly::uninstallerServices()
{
    UninstallerServices s;
    s.listInstalledApps = [this] { return uninstaller().listInstalledApps(); };
    s.findAssociatedFiles = [this](const InstalledAppEntry& app) { return uninstaller().findAssociatedFiles(app); };
    s.quitApp = [this](const InstalledAppEntry& app, std::function<bool()> confirm) {
        return uninstaller().gracefulQuitRunningApp(app, std::move(confirm));
    };
    s.resetApp = [this](const InstalledAppEntry& app) { return uninstaller().resetApp(app); };
    s.uninstallApp = [this](const InstalledAppEntry& app, const QList<AssociatedFileEntry>& files) {
        return uninstaller().uninstallApp(app, files);
    };
    s.noteTrashedByUninstaller = [this](const QString& name) { trashSentinel().noteAppTrashedByUninstaller(name); };
    s.icon = &applicationIcon;
    s.now = &Date::now;
    return s;
}

TrashSentinelMonitor& CleanerAssembly::trashSentinel()
{
    if (!m_trashSentinel) {
        auto fs = std::make_shared<PosixFsOps>();
        TrashSentinelMonitor::Dependencies dependencies;
        dependencies.fs = fs;
        dependencies.watch = std::make_unique<InotifyDirectoryWatch>();
        // The data home as the cleaners check it (a real folder of the
        // user's inside the home); without one there is no Trash to watch.
        const CleanerSafetyPolicy policy(LinuxCleanerProfile::read(), *fs);
        if (const std::optional<QString> dataHome = CleanerFolders::checkedDataHome(policy, *fs))
            dependencies.trashFolder = *dataHome + QStringLiteral("/Trash/files");
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        dependencies.catalogue = [fs] {
            return LinuxApplicationCatalogue(LinuxApplicationCatalogue::standardRoots(LinuxCleanerProfile::read().home), fs).read();
        };
        dependencies.moveItemToTrash = &moveToTrash;
        dependencies.notifier = UserNotifier::shared();
        dependencies.settings = &Settings::shared();
        m_trashSentinel = std::make_unique<TrashSentinelMonitor>(std::move(dependencies));
        m_trashSentinel->start();
    }
    return *m_trashSentinel;
}

void CleanerAssembly::resumeFrozenTools()
{
    if (m_toolGuard)
        m_toolGuard->resumeFrozen();
}

CleanerTabServices CleanerAssembly::tabServices()
{
    CleanerTabServices s;
    s.scanJunk = [this] { return systemCleaner().scanJunk(); };
    s.cleanJunk = [this](const QSet<QString>& ids) { return systemCleaner().cleanCategories(ids); };
    s.detectBrowsers = [this] { return browserHub().detectInstalledBrowsers(); };
    s.openBrowserSettings = [this](BrowserTargetApp browser) { return browserHub().openPerformanceSettings(browser); };
    s.scanOrphans = [this] { return orphanHunter().scan(); };
    s.cleanOrphans = [this](const QList<OrphanLeftoverGroup>& groups) { return orphanHunter().cleanOrphans(groups); };
    s.runMaintenanceTask = [this](MaintenanceTaskKind kind) { return maintenance().run(kind); };
    s.scanExtensions = [this] { return extensions().scanExtensions(); };
    s.removeExtension = [this](const SystemExtensionEntry& entry) { return extensions().removeExtension(entry); };
    s.scanToolProcesses = [this] { return toolGuard().scanProcesses(); };
    // One signal through a pidfd: sent at once, on the main thread.
    s.signalToolProcess = [this](const XcodeToolProcess& process, bool resume) {
        QPromise<bool> sent;
        sent.start();
        sent.addResult(resume ? toolGuard().resumeProcess(process) : toolGuard().freezeProcess(process));
        sent.finish();
        return sent.future();
    };
    s.terminateToolProcess = [this](const XcodeToolProcess& process) { return toolGuard().terminateProcess(process); };
    s.scanDeveloperCaches = [this] { return developerCleaner().scanDeveloperJunk(); };
    s.cleanDeveloperCaches = [this](const QSet<QString>& ids) { return developerCleaner().cleanCategories(ids); };
    s.scanHomebrew = [this] { return homebrew().scan(); };
    s.upgradeBrewPackage = [this](const HomebrewOutdatedPackage& package) { return homebrew().upgradePackage(package); };
    s.upgradeAllBrewPackages = [this] { return homebrew().upgradeAll(); };
    s.autoremoveBrewOrphans = [this](const QStringList& shown) { return homebrew().autoremoveOrphans(shown); };
    s.tweaksUnavailable = []() -> std::optional<QString> {
        if (HiddenTweaksEngine::isAvailable())
            return std::nullopt;
        return HiddenTweaksEngine::unavailableReason();
    };
    s.allTweaks = [] { return HiddenTweaksEngine::allTweaks(); };
    s.isTweakEnabled = [this](const TweakDefinition& tweak) { return tweaks().isEnabled(tweak); };
    s.setTweakEnabled = [this](bool enabled, const TweakDefinition& tweak) { return tweaks().setEnabled(enabled, tweak); };
    s.screenshotFormat = [this] { return tweaks().screenshotFormat(); };
    s.setScreenshotFormat = [this](ScreenshotFormat format) { return tweaks().setScreenshotFormat(format); };
    // The audit is made in the launch sequence, before any screen.
    s.hasFullDiskAccess = [] { return PrivacyAuditEngine::shared().hasFullDiskAccess(); };
    s.scanPermissions = [] { return PrivacyAuditEngine::shared().scanPermissions(); };
    s.scanAllAppsWithPermissionStatus = [] { return PrivacyAuditEngine::shared().scanAllAppsWithPermissionStatus(); };
    s.unauditableServices = [] { return PrivacyAuditEngine::shared().unauditableServices(); };
    s.revokePermission = [](PermissionService service, const QString& id) {
        return PrivacyAuditEngine::shared().revoke(service, id);
    };
    // The desktop's own page for applications' permissions, where it has one.
    s.openPermissionSettings = [] { return DesktopPermissionSettings().open(); };
    s.uninstaller = uninstallerServices();
    s.trashSentinel = &trashSentinel();
    s.homeFolder = LinuxCleanerProfile::read().home;
    s.dismissGuard = &m_dismissGuard;
    return s;
}

} // namespace quorvel
