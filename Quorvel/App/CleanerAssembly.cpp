#include "Quorvel/App/CleanerAssembly.h"

#include "QuorvelKit/Cleaner/AIPhotoPurgerEngine.h"
#include "QuorvelKit/Cleaner/AppUninstallerEngine.h"
#include "QuorvelKit/Cleaner/ContactCleanerEngine.h"
#include "QuorvelKit/Cleaner/BrowserPerformanceHub.h"
#include "QuorvelKit/Cleaner/BrowserPrivacyCleanerEngine.h"
#include "QuorvelKit/Cleaner/DuplicateFinderEngine.h"
#include "QuorvelKit/Cleaner/CleanerFolders.h"
#include "QuorvelKit/Cleaner/DeveloperCleanEngine.h"
#include "QuorvelKit/Cleaner/HomebrewPackageManagerEngine.h"
#include "QuorvelKit/Cleaner/HiddenTweaksEngine.h"
#include "Quorvel/Cleaner/BrowserPrivacyPaneState.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"
#include "Quorvel/Cleaner/ContactsPaneState.h"
#include "Quorvel/Cleaner/PhotoPaneState.h"
#include "Quorvel/Media/MediaModuleLoader.h"
#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/OnDemandContactStore.h"
#include "Quorvel/Media/OnDemandPhotoLibrary.h"
#include "Quorvel/Media/OnDemandVideoTranscoder.h"
#include "Quorvel/Media/ProgramModule.h"
#include "QuorvelMedia/MediaModule.h"
#include "Quorvel/Cleaner/DuplicateFinderWindow.h"
#include "Quorvel/Cleaner/ShredderPaneState.h"
#include "Quorvel/Cleaner/StartupPaneState.h"
#include "Quorvel/Parts/ApplicationIcons.h"

#include "QuorvelKit/Cleaner/OrphanHunterEngine.h"
#include "QuorvelKit/Cleaner/SecureShredderEngine.h"
#include "QuorvelKit/Cleaner/StartupItemsEngine.h"
#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"
#include "QuorvelKit/Cleaner/SystemExtensionsScanner.h"
#include "QuorvelKit/Cleaner/SystemMaintenanceEngine.h"
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"
#include "QuorvelKit/Cleaner/XcodeGuardEngine.h"
#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Foundation/ProcessHelpers.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Foundation/TrashHelper.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/FileRevealer.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/DesktopEntry.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxPackageRemover.h"
#include "QuorvelKit/Platform/Linux/DBus/SystemdStartupServices.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopPermissionSettings.h"
#include "QuorvelKit/Platform/Linux/Desktop/GioDefaultApplication.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxApplicationCatalogue.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxBrowserWorkspace.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxCleanerProfile.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationMonitor.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"
#include "QuorvelKit/Platform/Linux/Proc/OpenSSLRandomSource.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcOpenFileSource.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcProcessTable.h"
#include "QuorvelKit/Platform/Linux/Storage/InotifyDirectoryWatch.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxStorageMediumSource.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/Linux/Desktop/GSettingsKeys.h"
#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Platform/UserNotifier.h"
#include "QuorvelKit/Platform/Linux/X11/XcbApplicationQuitter.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowOwnerSource.h"
#include "QuorvelKit/Privacy/PrivacyAuditEngine.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPromise>
#include <QStandardPaths>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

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

// The program's private data of the media cleaners, under the data home (0700).
QString cleanerDataFolder(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quorvel/") + name;
}

// The user's Pictures and Videos folders, each once.
QStringList photoFolders()
{
    const CleanerProfile profile = LinuxCleanerProfile::read();
    QStringList folders;
    for (const char* key : {"PICTURES", "VIDEOS"}) {
        const std::optional<QString> folder = profile.userDir(QLatin1String(key));
        if (folder && !folders.contains(*folder))
            folders.append(*folder);
    }
    return folders;
}

} // namespace

CleanerAssembly::CleanerAssembly(PopoverDismissGuard& dismissGuard, CleanerDesktop desktop)
    : m_dismissGuard(dismissGuard), m_desktop(desktop),
      m_mediaModule(std::make_unique<MediaModuleLoader>(MediaModuleLoader::standardCandidates()))
{
}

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
            [proc = m_desktop.procRoot, source = std::make_shared<LinuxRunningApplicationSource>(
                 m_desktop.procRoot, ::getuid(), std::make_shared<XcbWindowOwnerSource>(),
                 [] { return DesktopApplicationIndex::shared(); })] {
                return source->runningApplications(LinuxRunningApplicationMonitor::walkProcesses(proc));
            };
        dependencies.moveItemToTrash = &moveToTrash;
        dependencies.now = &Date::now;
        dependencies.openFiles = std::make_shared<ProcOpenFileSource>(m_desktop.procRoot);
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
    if (!m_tweaks) {
        m_settingKeys = std::make_unique<GSettingsKeys>();
        // The format tweak sets the format our own screenshots are saved in.
        m_tweaks = std::make_unique<HiddenTweaksEngine>(
            *m_settingKeys, Settings::shared(),
            HiddenTweaksEngine::ScreenshotFormatSetting{QString::fromLatin1(ScreenshotService::fileFormatKey), &ScreenshotService::canSaveIn});
    }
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

StartupItemsEngine& CleanerAssembly::startupItems()
{
    if (!m_startupItems) {
        StartupItemsEngine::Dependencies dependencies;
        dependencies.home = LinuxCleanerProfile::read().home;
        // The configuration folder as the desktop reads it: $XDG_CONFIG_HOME
        // when it is a clean absolute path, else ~/.config.
        dependencies.configHome = cleaner::cleanAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME"));
        if (dependencies.configHome.isEmpty() && !dependencies.home.isEmpty())
            dependencies.configHome = dependencies.home + QStringLiteral("/.config");
        dependencies.systemAutostartFolders = {QStringLiteral("/etc/xdg/autostart")};
        if (m_desktop.bus)
            m_startupServices = std::make_shared<SystemdStartupServices>(*m_desktop.bus);
        dependencies.services = m_startupServices;
        dependencies.applications = [] { return DesktopApplicationIndex::shared(); };
        dependencies.moveItemToTrash = &moveToTrash;
        m_startupItems = std::make_unique<StartupItemsEngine>(std::move(dependencies));
    }
    return *m_startupItems;
}

SecureShredderEngine& CleanerAssembly::shredder()
{
    if (!m_shredder) {
        SecureShredderEngine::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        dependencies.random = std::make_shared<OpenSSLRandomSource>();
        dependencies.storage = std::make_shared<LinuxStorageMediumSource>();
        m_shredder = std::make_unique<SecureShredderEngine>(std::move(dependencies));
    }
    return *m_shredder;
}

BrowserPrivacyCleanerEngine& CleanerAssembly::browserPrivacy()
{
    if (!m_browserPrivacy) {
        LinuxBrowserWorkspace::Dependencies workspace;
        workspace.user = ::getuid();
        workspace.applicationIndex = [] { return DesktopApplicationIndex::shared(); };
        workspace.defaultHandler = [](const QString& type) { return gioDefaultApplicationId(type); };
        workspace.launch = &LinuxBrowserWorkspace::startDetached;
        BrowserPrivacyCleanerEngine::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        dependencies.workspace = std::make_shared<LinuxBrowserWorkspace>(std::move(workspace));
        dependencies.now = &Date::now;
        m_browserPrivacy = std::make_unique<BrowserPrivacyCleanerEngine>(std::move(dependencies));
    }
    return *m_browserPrivacy;
}

DuplicateFinderEngine& CleanerAssembly::duplicateFinder()
{
    if (!m_duplicateFinder) {
        DuplicateFinderEngine::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        dependencies.moveItemToTrash = &moveToTrash;
        m_duplicateFinder = std::make_unique<DuplicateFinderEngine>(std::move(dependencies));
    }
    return *m_duplicateFinder;
}

void CleanerAssembly::showDuplicateFinder()
{
    if (!m_duplicateWindow)
        m_duplicateWindow = std::make_unique<DuplicateFinderWindowController>([this] {
            DuplicateFinderServices services;
            // The engine's own default: the user's named folders.
            services.scan = [this](quint64 itemCap, std::function<void(const DuplicateScanProgress&)> progress) {
                return duplicateFinder().scanForDuplicatesWithin(std::nullopt, itemCap, std::move(progress));
            };
            services.itemCap = DuplicateFinderEngine::entryCapPerRoot;
            services.moveToTrash = [this](const QList<DuplicateGroup>& groups) { return duplicateFinder().deleteDuplicates(groups); };
            services.remaining = [](const QStringList& paths) {
                QStringList left;
                for (const QString& path : paths)
                    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
                        left.append(path);
                return left;
            };
            services.reveal = [revealer = m_desktop.revealer](const QString& path) {
                if (FileRevealer* shown = revealer ? revealer() : nullptr)
                    shown->reveal(path);
            };
            services.ask = [this](const CleanerQuestion& question) {
                return m_dismissGuard.whileModal([&question] { return cleanerQuestions::askInMessageBox(question); });
            };
            services.home = LinuxCleanerProfile::read().home;
            return new DuplicateFinderWindow(std::move(services));
        });
    m_duplicateWindow->show();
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
            [proc = m_desktop.procRoot, source = std::make_shared<LinuxRunningApplicationSource>(
                 m_desktop.procRoot, ::getuid(), std::make_shared<XcbWindowOwnerSource>(),
                 [] { return DesktopApplicationIndex::shared(); })] {
                return source->runningApplications(LinuxRunningApplicationMonitor::walkProcesses(proc));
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
    s.listInstalledApps = [this](std::function<void(int)> listed) { return uninstaller().listInstalledApps(std::move(listed)); };
    s.findAssociatedFiles = [this](const InstalledAppEntry& app) { return uninstaller().findAssociatedFiles(app); };
    s.quitApp = [this](const InstalledAppEntry& app, std::function<bool()> confirm) {
        return uninstaller().gracefulQuitRunningApp(app, std::move(confirm));
    };
    s.resetApp = [this](const InstalledAppEntry& app) { return uninstaller().resetApp(app); };
    s.uninstallApp = [this](const InstalledAppEntry& app, const QList<AssociatedFileEntry>& files) {
        return uninstaller().uninstallApp(app, files);
    };
    s.noteTrashedByUninstaller = [this](const QString& name) { trashSentinel().noteAppTrashedByUninstaller(name); };
    // By the application's desktop-file id through the screens' icon cache;
    // an entry the desktop's index does not know is read for its Icon value.
    s.icon = [icons = m_desktop.icons](const InstalledAppEntry& application) {
        if (icons && !application.desktopEntryPath.isEmpty()) {
            const QIcon known = icons->icon(QFileInfo(application.desktopEntryPath).completeBaseName());
            if (!known.isNull())
                return known;
        }
        return applicationIcon(application);
    };
    s.now = &Date::now;
    return s;
}

AIPhotoPurgerEngine& CleanerAssembly::photoPurger()
{
    if (!m_photoPurger) {
        // The library and the re-encoder come from the media module, opened
        // on the engine's thread the first time the section asks anything.
        MediaModuleLoader* media = m_mediaModule.get();
        const QStringList folders = photoFolders();
        const QString home = cleanerDataFolder(QStringLiteral("photos"));
        AIPhotoPurgerEngine::Dependencies dependencies;
        dependencies.library = std::make_shared<OnDemandPhotoLibrary>([media, folders, home]() -> std::unique_ptr<PhotoLibrary> {
            // The index names every photo: the folder is the user's alone.
            if (!files::ensurePrivateFolder(home))
                throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The folder %@ cannot be made."), {home}));
            return media->module(moduleUses::lookThroughPhotos)
                .makeFolderPhotoLibrary(folders, home + QStringLiteral("/index.sqlite"), &moveToTrash);
        });
        dependencies.transcoder = std::make_shared<OnDemandVideoTranscoder>(
            [media] { return media->module(moduleUses::compressVideos).makeVideoTranscoder(); });
        dependencies.now = &Date::now;
        dependencies.workFolder = [home] { return home + QStringLiteral("/work"); };
        m_photoPurger = std::make_unique<AIPhotoPurgerEngine>(std::move(dependencies));
    }
    return *m_photoPurger;
}

ContactCleanerEngine& CleanerAssembly::contactCleaner()
{
    if (!m_contactCleaner) {
        ContactCleanerEngine::Dependencies dependencies;
        // Evolution Data Server's libraries come with the contacts module,
        // opened on the engine's thread by the first request.
        dependencies.store = std::make_shared<OnDemandContactStore>([] {
            return reinterpret_cast<ContactStore* (*)()>(openProgramModule(programModules::contacts))();
        });
        dependencies.backupFolder = cleanerDataFolder(QStringLiteral("contact-backups"));
        dependencies.now = [] { return QDateTime::currentDateTime(); };
        m_contactCleaner = std::make_unique<ContactCleanerEngine>(std::move(dependencies));
    }
    return *m_contactCleaner;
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
    s.tweaksUnavailable = [this]() -> std::optional<QString> {
        if (!tweaks().availableTweaks().isEmpty())
            return std::nullopt;
        return HiddenTweaksEngine::unavailableReason();
    };
    s.allTweaks = [this] { return tweaks().availableTweaks(); };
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
    if (const ApplicationIcons* icons = m_desktop.icons)
        s.applicationIcon = [icons](const QString& id) { return icons->icon(id); };
    auto startup = std::make_shared<StartupPaneServices>();
    startup->scanItems = [this] { return startupItems().scanItems(); };
    startup->setEnabled = [this](bool enabled, const StartupLaunchItem& item) { return startupItems().setEnabled(enabled, item); };
    startup->removeUserAgent = [this](const StartupLaunchItem& item) { return startupItems().removeUserAgent(item); };
    startup->reveal = [revealer = m_desktop.revealer](const QString& path) {
        if (FileRevealer* shown = revealer ? revealer() : nullptr)
            shown->reveal(path);
    };
    if (const ApplicationIcons* icons = m_desktop.icons)
        startup->applicationIcon = [icons](const QString& id) { return icons->icon(id); };
    s.startup = std::move(startup);

    auto shred = std::make_shared<ShredderPaneServices>();
    shred->shred = [this](const QList<ShredTarget>& targets, ShredPattern pattern, SecureShredderEngine::Progress progress) {
        return shredder().shred(targets, pattern, std::move(progress));
    };
    shred->measure = [this](const QString& path) {
        const SecureShredderEngine& engine = shredder();
        return QtConcurrent::run([&engine, path] {
            PosixFsOps fs;
            ShredTargetFacts facts = ShredTargetFacts::measure(fs, path);
            facts.storageCaveat = engine.storageCaveat(path);
            return facts;
        });
    };
    // The desktop's own chooser cannot offer files and folders together:
    // one asks for files, the other for a folder. Held open over the popover.
    shred->choose = [this](bool folders) -> std::optional<QStringList> {
        return m_dismissGuard.whileModal([folders]() -> std::optional<QStringList> {
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setFileMode(folders ? QFileDialog::Directory : QFileDialog::ExistingFiles);
            if (folders)
                dialog.setOption(QFileDialog::ShowDirsOnly);
            dialog.setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose files or folders to permanently destroy. This "
                                                                       "bypasses Trash and cannot be undone.")));
            dialog.setLabelText(QFileDialog::Accept, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Select for Shredding")));
            dialog.setDirectory(QDir::homePath());
            if (dialog.exec() != QDialog::Accepted)
                return std::nullopt;
            return dialog.selectedFiles();
        });
    };
    s.shredder = std::move(shred);

    auto privacy = std::make_shared<BrowserPrivacyPaneServices>();
    privacy->scanTargets = [this] { return browserPrivacy().scanTargets(); };
    privacy->purge = [this](const BrowserPrivacyTarget& target, const QSet<PrivacyDataCategory>& categories, PrivacyTimeRange range) {
        return browserPrivacy().purge(target, categories, range);
    };
    // This user's applications as the process table shows them now, each by
    // its main process; the requests block briefly, so they go off the main thread.
    privacy->quit = [proc = m_desktop.procRoot](PrivacyBrowserTarget browser) {
        (void)QtConcurrent::run([browser, proc] {
            LinuxRunningApplicationSource source(proc, ::getuid(), std::make_shared<XcbWindowOwnerSource>(),
                                                 [] { return DesktopApplicationIndex::shared(); });
            XcbApplicationQuitter quitter;
            BrowserPrivacyPaneState::quitBrowser(
                browser, source.runningApplications(LinuxRunningApplicationMonitor::walkProcesses(proc)), quitter);
        });
    };
    privacy->wait = [](int milliseconds) {
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        QTimer::singleShot(milliseconds, [promise] { promise->finish(); });
        return promise->future();
    };
    s.browserPrivacy = std::move(privacy);
    s.showDuplicateFinder = [this] { showDuplicateFinder(); };
    // The engines are made when a pane first calls them.
    auto photos = PhotoPaneServices::over([this]() -> AIPhotoPurgerEngine& { return photoPurger(); }, photoFolders(),
                                          LinuxCleanerProfile::read().home);
    photos.notInstalled = [] {
        return moduleNotInstalled(programModules::media, moduleUses::lookThroughPhotos).value_or(QString());
    };
    s.photos = std::make_shared<PhotoPaneServices>(std::move(photos));
    auto contacts = ContactsPaneServices::over([this]() -> ContactCleanerEngine& { return contactCleaner(); },
                                               cleanerDataFolder(QStringLiteral("contact-backups")),
                                               LinuxCleanerProfile::read().home);
    contacts.notInstalled = [] {
        return moduleNotInstalled(programModules::contacts, moduleUses::cleanContacts).value_or(QString());
    };
    s.contacts = std::make_shared<ContactsPaneServices>(std::move(contacts));
    s.uninstaller = uninstallerServices();
    s.trashSentinel = &trashSentinel();
    s.homeFolder = LinuxCleanerProfile::read().home;
    s.dismissGuard = &m_dismissGuard;
    return s;
}

} // namespace quorvel
