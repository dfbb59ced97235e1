/*
 * Joins the two groups of cleaner engines and turns them into the struct of closures that a
 * cleaner tab calls. Most closures hold the assembly's address and ask m_scans or m_tools for the
 * engine at the moment of the call, so filling the struct makes no engine except the Trash
 * sentinel, and tabs built from one assembly work on the same engines. Permission calls go to the
 * audit's shared instance instead. The closures own none of this, so the assembly, the dismiss
 * guard and the icon source must outlive every struct handed out.
 */
#include "Quorvel/App/CleanerAssembly.h"

#include "Quorvel/App/CleanerLinuxParts.h"
#include "Quorvel/Cleaner/BrowserPrivacyPaneState.h"
#include "Quorvel/Cleaner/ContactsPaneState.h"
#include "Quorvel/Cleaner/PhotoPaneState.h"
#include "Quorvel/Cleaner/ShredderPaneState.h"
#include "Quorvel/Cleaner/StartupPaneState.h"
#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/ProgramModule.h"
#include "Quorvel/Parts/ApplicationIcons.h"

#include "QuorvelKit/Cleaner/BrowserPerformanceHub.h"
#include "QuorvelKit/Cleaner/BrowserPrivacyCleanerEngine.h"
#include "QuorvelKit/Cleaner/DeveloperCleanEngine.h"
#include "QuorvelKit/Cleaner/HiddenTweaksEngine.h"
#include "QuorvelKit/Cleaner/HomebrewPackageManagerEngine.h"
#include "QuorvelKit/Cleaner/OrphanHunterEngine.h"
#include "QuorvelKit/Cleaner/SecureShredderEngine.h"
#include "QuorvelKit/Cleaner/StartupItemsEngine.h"
#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"
#include "QuorvelKit/Cleaner/SystemExtensionsScanner.h"
#include "QuorvelKit/Cleaner/SystemMaintenanceEngine.h"
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"
#include "QuorvelKit/Cleaner/XcodeGuardEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/FileRevealer.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopPermissionSettings.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxCleanerProfile.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Platform/Linux/X11/XcbApplicationQuitter.h"
#include "QuorvelKit/Privacy/PrivacyAuditEngine.h"

#include <QDir>
#include <QFileDialog>
#include <QPromise>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {

// The desktop is copied into m_desktop and not moved, because m_scans and m_tools still read the
// parameter after it. Making the two engine groups makes no engine yet.
CleanerAssembly::CleanerAssembly(PopoverDismissGuard& dismissGuard, CleanerDesktop desktop)
    : m_dismissGuard(dismissGuard), m_desktop(desktop), m_scans(desktop.procRoot), m_tools(dismissGuard, desktop)
{
}

// Members go in reverse order of declaration: the tool engines first, then the scan engines.
// Closures from tabServices() hold this object's address and must not be called from here on.
CleanerAssembly::~CleanerAssembly() = default;

SystemCleanerEngine& CleanerAssembly::systemCleaner()
{
    return m_scans.systemCleaner();
}

TrashSentinelMonitor& CleanerAssembly::trashSentinel()
{
    return m_tools.trashSentinel();
}

// Safe to call when no tool was ever looked at: CleanerScanEngines skips the work if its guard was
// not made.
void CleanerAssembly::resumeFrozenTools()
{
    m_scans.resumeFrozenTools();
}

CleanerTabServices CleanerAssembly::tabServices()
{
    CleanerTabServices s;
    // The engine is looked up inside the closure and not captured. Capturing a reference here
    // would make the junk engine as soon as a tab is built.
    s.scanJunk = [this] { return m_scans.systemCleaner().scanJunk(); };
    s.cleanJunk = [this](const QSet<QString>& ids) { return m_scans.systemCleaner().cleanCategories(ids); };
    s.detectBrowsers = [this] { return m_scans.browserHub().detectInstalledBrowsers(); };
    s.openBrowserSettings = [this](BrowserTargetApp browser) { return m_scans.browserHub().openPerformanceSettings(browser); };
    s.scanOrphans = [this] { return m_scans.orphanHunter().scan(); };
    s.cleanOrphans = [this](const QList<OrphanLeftoverGroup>& groups) { return m_scans.orphanHunter().cleanOrphans(groups); };
    s.runMaintenanceTask = [this](MaintenanceTaskKind kind) { return m_scans.maintenance().run(kind); };
    s.scanExtensions = [this] { return m_scans.extensions().scanExtensions(); };
    s.removeExtension = [this](const SystemExtensionEntry& entry) { return m_scans.extensions().removeExtension(entry); };
    s.scanToolProcesses = [this] { return m_scans.toolGuard().scanProcesses(); };
    // One signal through a pidfd: sent at once, on the main thread.
    s.signalToolProcess = [this](const XcodeToolProcess& process, bool resume) {
        // The promise is started, given its one result and finished before its future is returned,
        // so the caller gets a future that is already done. Leaving out finish() would cancel the
        // future when the local promise is destroyed. With resume false the process is frozen,
        // with true it is continued.
        QPromise<bool> sent;
        sent.start();
        sent.addResult(resume ? m_scans.toolGuard().resumeProcess(process) : m_scans.toolGuard().freezeProcess(process));
        sent.finish();
        return sent.future();
    };
    s.terminateToolProcess = [this](const XcodeToolProcess& process) { return m_scans.toolGuard().terminateProcess(process); };
    s.scanDeveloperCaches = [this] { return m_scans.developerCleaner().scanDeveloperJunk(); };
    s.cleanDeveloperCaches = [this](const QSet<QString>& ids) { return m_scans.developerCleaner().cleanCategories(ids); };
    s.scanHomebrew = [this] { return m_scans.homebrew().scan(); };
    s.upgradeBrewPackage = [this](const HomebrewOutdatedPackage& package) { return m_scans.homebrew().upgradePackage(package); };
    s.upgradeAllBrewPackages = [this] { return m_scans.homebrew().upgradeAll(); };
    s.autoremoveBrewOrphans = [this](const QStringList& shown) { return m_scans.homebrew().autoremoveOrphans(shown); };
    // An empty optional means there are tweaks to show. The reason is asked for only when the list
    // of available tweaks is empty, and the check itself makes the tweaks engine if this is its
    // first use.
    s.tweaksUnavailable = [this]() -> std::optional<QString> {
        if (!m_scans.tweaks().availableTweaks().isEmpty())
            return std::nullopt;
        return HiddenTweaksEngine::unavailableReason();
    };
    s.allTweaks = [this] { return m_scans.tweaks().availableTweaks(); };
    s.isTweakEnabled = [this](const TweakDefinition& tweak) { return m_scans.tweaks().isEnabled(tweak); };
    s.setTweakEnabled = [this](bool enabled, const TweakDefinition& tweak) { return m_scans.tweaks().setEnabled(enabled, tweak); };
    s.screenshotFormat = [this] { return m_scans.tweaks().screenshotFormat(); };
    s.setScreenshotFormat = [this](ScreenshotFormat format) { return m_scans.tweaks().setScreenshotFormat(format); };
    // The audit is made in the launch sequence, before any screen.
    s.hasFullDiskAccess = [] { return PrivacyAuditEngine::shared().hasFullDiskAccess(); };
    // The shared audit is looked up at each call, so these closures capture nothing and do not
    // depend on the assembly's life.
    s.scanPermissions = [] { return PrivacyAuditEngine::shared().scanPermissions(); };
    s.scanAllAppsWithPermissionStatus = [] { return PrivacyAuditEngine::shared().scanAllAppsWithPermissionStatus(); };
    s.unauditableServices = [] { return PrivacyAuditEngine::shared().unauditableServices(); };
    s.revokePermission = [](PermissionService service, const QString& id) {
        return PrivacyAuditEngine::shared().revoke(service, id);
    };
    // The desktop's own page for applications' permissions, where it has one.
    s.openPermissionSettings = [] { return DesktopPermissionSettings().open(); };
    // Set only when there is an icon source, otherwise the member keeps its default. The closure
    // holds the bare pointer, not the struct it came from.
    if (const ApplicationIcons* icons = m_desktop.icons)
        s.applicationIcon = [icons](const QString& id) { return icons->icon(id); };
    // Held by shared pointer, so copies of the tab's services share this one set of startup calls.
    auto startup = std::make_shared<StartupPaneServices>();
    startup->scanItems = [this] { return m_tools.startupItems().scanItems(); };
    startup->setEnabled = [this](bool enabled, const StartupLaunchItem& item) { return m_tools.startupItems().setEnabled(enabled, item); };
    startup->removeUserAgent = [this](const StartupLaunchItem& item) { return m_tools.startupItems().removeUserAgent(item); };
    // The function that finds the file manager is copied and asked at each click, since the file
    // manager may come later than this struct. Both tests are needed: calling an empty
    // std::function throws, and a filled one may still return null.
    startup->reveal = [revealer = m_desktop.revealer](const QString& path) {
        if (FileRevealer* shown = revealer ? revealer() : nullptr)
            shown->reveal(path);
    };
    if (const ApplicationIcons* icons = m_desktop.icons)
        startup->applicationIcon = [icons](const QString& id) { return icons->icon(id); };
    s.startup = std::move(startup);

    auto shred = std::make_shared<ShredderPaneServices>();
    shred->shred = [this](const QList<ShredTarget>& targets, ShredPattern pattern, SecureShredderEngine::Progress progress) {
        return m_tools.shredder().shred(targets, pattern, std::move(progress));
    };
    shred->measure = [this](const QString& path) {
        // The engine is fetched before the run starts, so its making on first use stays on the
        // calling thread. The worker then has only a const reference, which relies on the engine
        // outliving the run. The file operations object is made inside the worker and belongs to
        // that run alone.
        const SecureShredderEngine& engine = m_tools.shredder();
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
        // exec() blocks in its own event loop, so the whole dialog runs inside whileModal. The
        // lambda's result comes straight back through it: an empty optional for a cancelled
        // dialog, the picked paths otherwise.
        return m_dismissGuard.whileModal([folders]() -> std::optional<QStringList> {
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            // With folders true the user picks a directory, with false one or more files that
            // exist already.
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
    privacy->scanTargets = [this] { return m_tools.browserPrivacy().scanTargets(); };
    privacy->purge = [this](const BrowserPrivacyTarget& target, const QSet<PrivacyDataCategory>& categories, PrivacyTimeRange range) {
        return m_tools.browserPrivacy().purge(target, categories, range);
    };
    // This user's applications as the process table shows them now, each by
    // its main process; the requests block briefly, so they go off the main thread.
    privacy->quit = [proc = m_desktop.procRoot](PrivacyBrowserTarget browser) {
        (void)QtConcurrent::run([browser, proc] {
            // Runs on the worker thread: the quitter is made here, and the second pair of
            // parentheses after runningApplications(proc) reads the process table at once. The
            // run's future is dropped, so the caller hears nothing of the outcome. Only the
            // folder's path is captured, not the assembly.
            XcbApplicationQuitter quitter;
            BrowserPrivacyPaneState::quitBrowser(browser, cleanerLinuxParts::runningApplications(proc)(), quitter);
        });
    };
    privacy->wait = [](int milliseconds) {
        // QPromise can be moved but not copied, so a shared pointer lets the timer's closure keep
        // it alive after this function returns. If it were destroyed earlier, the future would be
        // cancelled and not finished. For wait(500) the future finishes about 500 ms later,
        // provided the calling thread runs an event loop.
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        QTimer::singleShot(milliseconds, [promise] { promise->finish(); });
        return promise->future();
    };
    s.browserPrivacy = std::move(privacy);
    s.showDuplicateFinder = [this] { m_tools.showDuplicateFinder(); };
    // The engines are made when a pane first calls them.
    auto photos = PhotoPaneServices::over([this]() -> AIPhotoPurgerEngine& { return m_tools.photoPurger(); }, cleanerLinuxParts::photoFolders(),
                                          LinuxCleanerProfile::read().home);
    // Asked at each call, so the answer is not fixed when the tab is built. No value from
    // moduleNotInstalled becomes an empty string.
    photos.notInstalled = [] {
        return moduleNotInstalled(programModules::media, moduleUses::lookThroughPhotos).value_or(QString());
    };
    s.photos = std::make_shared<PhotoPaneServices>(std::move(photos));
    // The backup folder's name must stay the same as the one CleanerToolEngines::contactCleaner()
    // gives its engine, or the pane and the engine would mean different folders.
    auto contacts = ContactsPaneServices::over([this]() -> ContactCleanerEngine& { return m_tools.contactCleaner(); },
                                               cleanerLinuxParts::cleanerDataFolder(QStringLiteral("contact-backups")),
                                               LinuxCleanerProfile::read().home);
    contacts.notInstalled = [] {
        return moduleNotInstalled(programModules::contacts, moduleUses::cleanContacts).value_or(QString());
    };
    s.contacts = std::make_shared<ContactsPaneServices>(std::move(contacts));
    // Building these closures makes no uninstaller; the first of them to need it does.
    s.uninstaller = m_tools.uninstallerServices();
    // This call makes and starts the sentinel if the launch has not done so already. The tab gets
    // a plain pointer, and the object stays with m_tools.
    s.trashSentinel = &m_tools.trashSentinel();
    // The home folder is a value taken now, while most of the engines are given a function that
    // reads the profile again.
    s.homeFolder = LinuxCleanerProfile::read().home;
    s.dismissGuard = &m_dismissGuard;
    return s;
}

} // namespace quorvel
