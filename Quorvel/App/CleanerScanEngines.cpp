/*
 * Makes the engines that scan the machine and clean what they find, and keeps them for the life of
 * this object. On its first call an accessor gathers the Linux parts its engine needs, builds the
 * engine and stores it; later calls return that same object. Parts passed as functions, such as
 * the profile or the clock, can be asked again by the engine, while parts passed as values stay as
 * they were on the first call. The accessors take no lock, so first calls must not come from two
 * threads at once.
 */
#include "Quorvel/App/CleanerScanEngines.h"

#include "Quorvel/App/CleanerLinuxParts.h"

#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Cleaner/BrowserPerformanceHub.h"
#include "QuorvelKit/Cleaner/DeveloperCleanEngine.h"
#include "QuorvelKit/Cleaner/HiddenTweaksEngine.h"
#include "QuorvelKit/Cleaner/HomebrewPackageManagerEngine.h"
#include "QuorvelKit/Cleaner/OrphanHunterEngine.h"
#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"
#include "QuorvelKit/Cleaner/SystemExtensionsScanner.h"
#include "QuorvelKit/Cleaner/SystemMaintenanceEngine.h"
#include "QuorvelKit/Cleaner/XcodeGuardEngine.h"
#include "QuorvelKit/Foundation/ProcessHelpers.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/ResolvedResolverCache.h"
#include "QuorvelKit/Platform/Linux/Desktop/GSettingsTool.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxCleanerProfile.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcOpenFileSource.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcProcessTable.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QStandardPaths>

namespace quorvel {

// Stores the folder only; the engine pointers start out null, and that is what the accessors test.
CleanerScanEngines::CleanerScanEngines(QString procRoot) : m_procRoot(std::move(procRoot)) {}

// Defined here, where the engine types are complete, because the header only declares them and
// unique_ptr needs the full type to delete.
CleanerScanEngines::~CleanerScanEngines() = default;

SystemCleanerEngine& CleanerScanEngines::systemCleaner()
{
    if (!m_systemCleaner) {
        // As the clean-junk action makes it: the user's folders read afresh,
        // the running applications (whose caches stay) and the open files.
        SystemCleanerEngine::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        // The running applications and the open files are both read below the same m_procRoot, so
        // the two views describe the same set of processes.
        dependencies.runningApplications = cleanerLinuxParts::runningApplications(m_procRoot);
        dependencies.moveItemToTrash = &cleanerLinuxParts::moveToTrash;
        dependencies.now = &Date::now;
        dependencies.openFiles = std::make_shared<ProcOpenFileSource>(m_procRoot);
        m_systemCleaner = std::make_unique<SystemCleanerEngine>(std::move(dependencies));
    }
    return *m_systemCleaner;
}

OrphanHunterEngine& CleanerScanEngines::orphanHunter()
{
    if (!m_orphanHunter) {
        // One file operations object serves both the engine and the catalogue of installed
        // applications.
        auto fs = std::make_shared<PosixFsOps>();
        OrphanHunterEngine::Dependencies dependencies;
        dependencies.fs = fs;
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        // What is installed, read afresh for each scan and clean.
        dependencies.catalogue = cleanerLinuxParts::installedApplications(fs);
        dependencies.moveItemToTrash = &cleanerLinuxParts::moveToTrash;
        m_orphanHunter = std::make_unique<OrphanHunterEngine>(std::move(dependencies));
    }
    return *m_orphanHunter;
}

BrowserPerformanceHub& CleanerScanEngines::browserHub()
{
    if (!m_browserHub) {
        // This workspace is the hub's own; the browser privacy engine gets another from the same
        // helper.
        m_browserHub = std::make_unique<BrowserPerformanceHub>(cleanerLinuxParts::browserWorkspace());
    }
    return *m_browserHub;
}

SystemExtensionsScanner& CleanerScanEngines::extensions()
{
    if (!m_extensions) {
        SystemExtensionsScanner::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        dependencies.moveItemToTrash = &cleanerLinuxParts::moveToTrash;
        m_extensions = std::make_unique<SystemExtensionsScanner>(std::move(dependencies));
    }
    return *m_extensions;
}

SystemMaintenanceEngine& CleanerScanEngines::maintenance()
{
    // The resolver and the engine are made together under this one test. The engine gets a bare
    // pointer to the resolver, so m_resolver must not be reset or replaced while m_maintenance
    // exists.
    if (!m_maintenance) {
        SystemMaintenanceEngine::Dependencies dependencies;
        dependencies.tools = std::make_shared<SystemToolRunner>();
        // On the program's system bus, installed before any screen.
        m_resolver = std::make_unique<ResolvedResolverCache>(LinuxDBusClient::shared().connection(DBusBus::system));
        dependencies.resolver = m_resolver.get();
        dependencies.findTool = [](const QString& name) -> std::optional<QString> {
            // findExecutable searches the PATH and returns an empty string when nothing is found.
            // That becomes an empty optional, so the engine can tell a missing tool from a path.
            // The search is repeated at each call, so a tool installed later is found.
            const QString found = QStandardPaths::findExecutable(name);
            if (found.isEmpty())
                return std::nullopt;
            return found;
        };
        // A fixed path, taken once when the engine is made, unlike the tool search above and the
        // clock below.
        dependencies.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        dependencies.now = &Date::now;
        m_maintenance = std::make_unique<SystemMaintenanceEngine>(std::move(dependencies));
    }
    return *m_maintenance;
}

HiddenTweaksEngine& CleanerScanEngines::tweaks()
{
    // m_settingKeys is filled first because the engine's constructor is given the object it points
    // to. It is also declared before m_tweaks, so it is destroyed after the engine.
    if (!m_tweaks) {
        // Through the gsettings tool, so no settings client (and none of its
        // threads) stays in this process after the scan.
        m_settingKeys = std::make_unique<GSettingsTool>();
        // The format tweak sets the format our own screenshots are saved in.
        m_tweaks = std::make_unique<HiddenTweaksEngine>(
            *m_settingKeys, Settings::shared(),
            HiddenTweaksEngine::ScreenshotFormatSetting{QString::fromLatin1(ScreenshotService::fileFormatKey), &ScreenshotService::canSaveIn});
    }
    return *m_tweaks;
}

// Freezing, continuing and ending a process all go through this one engine, the same one
// resumeFrozenTools() calls when the program quits.
XcodeGuardEngine& CleanerScanEngines::toolGuard()
{
    if (!m_toolGuard) {
        XcodeGuardEngine::Dependencies dependencies;
        dependencies.table = std::make_shared<ProcProcessTable>(ProcProcessTable::Options::live());
        dependencies.processes = std::make_shared<PidfdProcessControl>();
        m_toolGuard = std::make_unique<XcodeGuardEngine>(std::move(dependencies));
    }
    return *m_toolGuard;
}

DeveloperCleanEngine& CleanerScanEngines::developerCleaner()
{
    if (!m_developerCleaner) {
        DeveloperCleanEngine::Dependencies dependencies;
        // Unlike the junk cleaner and the orphan hunter, this engine is given no function for
        // moving items to the Trash.
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        m_developerCleaner = std::make_unique<DeveloperCleanEngine>(std::move(dependencies));
    }
    return *m_developerCleaner;
}

HomebrewPackageManagerEngine& CleanerScanEngines::homebrew()
{
    if (!m_homebrew) {
        HomebrewPackageManagerEngine::Dependencies dependencies;
        dependencies.run = &runProcess;
        // The list of places to look for the tool is worked out from the home folder once, when
        // the engine is made.
        dependencies.brewCandidates = HomebrewPackageManagerEngine::standardBrewPaths(LinuxCleanerProfile::read().home);
        dependencies.now = &Date::now;
        m_homebrew = std::make_unique<HomebrewPackageManagerEngine>(std::move(dependencies));
    }
    return *m_homebrew;
}

void CleanerScanEngines::resumeFrozenTools()
{
    // Tests the pointer and does not call toolGuard(), which would build a guard at quit just to
    // find nothing to do. Without a guard nothing was frozen through it.
    if (m_toolGuard)
        m_toolGuard->resumeFrozen();
}

} // namespace quorvel
