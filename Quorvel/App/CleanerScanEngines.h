#pragma once

#include <QString>

#include <memory>

namespace quorvel {

class BrowserPerformanceHub;
class DeveloperCleanEngine;
class GSettingsTool;
class HiddenTweaksEngine;
class HomebrewPackageManagerEngine;
class OrphanHunterEngine;
class ResolverCache;
class SystemCleanerEngine;
class SystemExtensionsScanner;
class SystemMaintenanceEngine;
class XcodeGuardEngine;

// The cleaner's engines that look the machine over and clean what they
// find, each over its Linux parts and made once, on first use: the junk
// cleaner, the orphan hunter over the applications' catalogue, the browser
// hub, the plug-in scanner, the maintenance tasks (their tools and the
// resolver on the system bus), the hidden tweaks, the compiler-process guard
// over /proc and pidfds, the developer caches and Homebrew (its own tool,
// where it is installed).
class CleanerScanEngines {
public:
    // `procRoot`: the processes' folder, below the machine's configured root.
    explicit CleanerScanEngines(QString procRoot);
    ~CleanerScanEngines();
    CleanerScanEngines(const CleanerScanEngines&) = delete;
    CleanerScanEngines& operator=(const CleanerScanEngines&) = delete;

    SystemCleanerEngine& systemCleaner();
    OrphanHunterEngine& orphanHunter();
    BrowserPerformanceHub& browserHub();
    SystemExtensionsScanner& extensions();
    SystemMaintenanceEngine& maintenance();
    HiddenTweaksEngine& tweaks();
    XcodeGuardEngine& toolGuard();
    DeveloperCleanEngine& developerCleaner();
    HomebrewPackageManagerEngine& homebrew();
    // Continues the compiler processes the guard froze (when the program quits).
    void resumeFrozenTools();

private:
    QString m_procRoot;
    std::unique_ptr<SystemCleanerEngine> m_systemCleaner;
    std::unique_ptr<OrphanHunterEngine> m_orphanHunter;
    std::unique_ptr<BrowserPerformanceHub> m_browserHub;
    std::unique_ptr<SystemExtensionsScanner> m_extensions;
    // Declared before the engine that asks it, so it outlives the engine.
    std::unique_ptr<ResolverCache> m_resolver;
    std::unique_ptr<SystemMaintenanceEngine> m_maintenance;
    std::unique_ptr<GSettingsTool> m_settingKeys;
    std::unique_ptr<HiddenTweaksEngine> m_tweaks;
    std::unique_ptr<XcodeGuardEngine> m_toolGuard;
    std::unique_ptr<DeveloperCleanEngine> m_developerCleaner;
    std::unique_ptr<HomebrewPackageManagerEngine> m_homebrew;
};

} // namespace quorvel
