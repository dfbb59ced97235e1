#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include <functional>
#include <memory>

namespace quorvel {

class AIPhotoPurgerEngine;
class AppUninstallerEngine;
class ApplicationIcons;
class BrowserPerformanceHub;
class BrowserPrivacyCleanerEngine;
class ContactCleanerEngine;
class LinuxDBusClient;
class DeveloperCleanEngine;
class DuplicateFinderEngine;
class DuplicateFinderWindowController;
class FileRevealer;
class HomebrewPackageManagerEngine;
class GSettingsKeys;
class HiddenTweaksEngine;
class MediaModuleLoader;
class OrphanHunterEngine;
class PopoverDismissGuard;
class SystemCleanerEngine;
class SystemExtensionsScanner;
class SecureShredderEngine;
class StartupItemsEngine;
class StartupServiceManager;
class SystemMaintenanceEngine;
class TrashSentinelMonitor;
class XcodeGuardEngine;

// What the cleaner's screens use of the desktop, made by the screens' root:
// the bus, the file manager and the applications' icons. Each may be absent
// (its button then does nothing, its icon falls back to a symbol).
struct CleanerDesktop {
    LinuxDBusClient* bus = nullptr;
    // The file manager, once the screens' root has one.
    std::function<FileRevealer*()> revealer;
    const ApplicationIcons* icons = nullptr;
    // The processes' folder, below the machine's configured root.
    QString procRoot;
};

// The cleaner's engines over their Linux parts, each made once, on first
// use, and shared by every cleaner tab (the popover's and the dashboard
// window's): the junk cleaner, the orphan hunter over the applications'
// catalogue, the browser hub, the plug-in scanner, the maintenance tasks
// (their tools and the resolver on the system bus), the hidden tweaks, the
// compiler-process guard over /proc and pidfds, the developer caches,
// Homebrew (its own tool, where it is installed), the uninstaller over the
// applications' catalogue and their package managers, the photo cleaner over
// the Pictures and Videos folders (its library and re-encoder from the media
// module) and the contact cleaner over the desktop's address books (from the
// contacts module), both modules opened on first use. The
// permission audit is the privacy part's (installed as its shared instance).
class CleanerAssembly {
public:
    explicit CleanerAssembly(PopoverDismissGuard& dismissGuard, CleanerDesktop desktop = {});
    ~CleanerAssembly();
    CleanerAssembly(const CleanerAssembly&) = delete;
    CleanerAssembly& operator=(const CleanerAssembly&) = delete;

    // What one cleaner tab calls; the engines are made when first called.
    CleanerTabServices tabServices();
    // Continues the compiler processes the guard froze (when the program quits).
    void resumeFrozenTools();
    // The leftover sentinel over the user's Trash, made and started at launch.
    TrashSentinelMonitor& trashSentinel();
    // The junk engine, made on first use; the quick toggles empty the Trash
    // through it and the largest-files window shares it.
    SystemCleanerEngine& systemCleaner();

private:
    OrphanHunterEngine& orphanHunter();
    BrowserPerformanceHub& browserHub();
    SystemExtensionsScanner& extensions();
    SystemMaintenanceEngine& maintenance();
    HiddenTweaksEngine& tweaks();
    XcodeGuardEngine& toolGuard();
    StartupItemsEngine& startupItems();
    SecureShredderEngine& shredder();
    BrowserPrivacyCleanerEngine& browserPrivacy();
    DuplicateFinderEngine& duplicateFinder();
    void showDuplicateFinder();
    DeveloperCleanEngine& developerCleaner();
    HomebrewPackageManagerEngine& homebrew();
    AppUninstallerEngine& uninstaller();
    UninstallerServices uninstallerServices();
    AIPhotoPurgerEngine& photoPurger();
    ContactCleanerEngine& contactCleaner();

    PopoverDismissGuard& m_dismissGuard;
    std::unique_ptr<SystemCleanerEngine> m_systemCleaner;
    std::unique_ptr<OrphanHunterEngine> m_orphanHunter;
    std::unique_ptr<BrowserPerformanceHub> m_browserHub;
    std::unique_ptr<SystemExtensionsScanner> m_extensions;
    std::unique_ptr<SystemMaintenanceEngine> m_maintenance;
    std::unique_ptr<GSettingsKeys> m_settingKeys;
    std::unique_ptr<HiddenTweaksEngine> m_tweaks;
    std::unique_ptr<XcodeGuardEngine> m_toolGuard;
    CleanerDesktop m_desktop;
    std::shared_ptr<StartupServiceManager> m_startupServices;
    std::unique_ptr<StartupItemsEngine> m_startupItems;
    std::unique_ptr<SecureShredderEngine> m_shredder;
    std::unique_ptr<BrowserPrivacyCleanerEngine> m_browserPrivacy;
    std::unique_ptr<DuplicateFinderEngine> m_duplicateFinder;
    // The one duplicate finder window, kept once made.
    std::unique_ptr<DuplicateFinderWindowController> m_duplicateWindow;
    std::unique_ptr<DeveloperCleanEngine> m_developerCleaner;
    std::unique_ptr<HomebrewPackageManagerEngine> m_homebrew;
    std::unique_ptr<AppUninstallerEngine> m_uninstaller;
    std::unique_ptr<MediaModuleLoader> m_mediaModule;
    std::unique_ptr<AIPhotoPurgerEngine> m_photoPurger;
    std::unique_ptr<ContactCleanerEngine> m_contactCleaner;
    std::unique_ptr<TrashSentinelMonitor> m_trashSentinel;
};

} // namespace quorvel
