/*
 * Makes the engines that act on what the user picks, along with the duplicate finder's window and
 * the uninstaller's set of calls. Engines are built on first use and then kept, and closures reach
 * them through the accessors, so offering a service does not build its engine. The photo and
 * contact engines go one step further: their libraries sit behind on-demand wrappers that open a
 * separate module when first asked. The Trash sentinel is started as part of being made. The
 * accessors take no lock, so first calls must not come from two threads at once.
 */
#include "Quorvel/App/CleanerToolEngines.h"

#include "Quorvel/App/CleanerLinuxParts.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"
#include "Quorvel/Cleaner/DuplicateFinderWindow.h"
#include "Quorvel/Media/MediaModuleLoader.h"
#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/OnDemandContactStore.h"
#include "Quorvel/Media/OnDemandPhotoLibrary.h"
#include "Quorvel/Media/OnDemandVideoTranscoder.h"
#include "Quorvel/Media/ProgramModule.h"
#include "Quorvel/Parts/ApplicationIcons.h"
#include "QuorvelMedia/MediaModule.h"

#include "QuorvelKit/Cleaner/AIPhotoPurgerEngine.h"
#include "QuorvelKit/Cleaner/AppUninstallerEngine.h"
#include "QuorvelKit/Cleaner/BrowserPrivacyCleanerEngine.h"
#include "QuorvelKit/Cleaner/CleanerFolders.h"
#include "QuorvelKit/Cleaner/ContactCleanerEngine.h"
#include "QuorvelKit/Cleaner/DuplicateFinderEngine.h"
#include "QuorvelKit/Cleaner/SecureShredderEngine.h"
#include "QuorvelKit/Cleaner/StartupItemsEngine.h"
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"
#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/DesktopEntry.h"
#include "QuorvelKit/Platform/FileRevealer.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxPackageRemover.h"
#include "QuorvelKit/Platform/Linux/DBus/SystemdStartupServices.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxApplicationCatalogue.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxCleanerProfile.h"
#include "QuorvelKit/Platform/Linux/Proc/OpenSSLRandomSource.h"
#include "QuorvelKit/Platform/Linux/Storage/InotifyDirectoryWatch.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxStorageMediumSource.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Platform/Linux/X11/XcbApplicationQuitter.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"

#include <QFile>
#include <QFileInfo>

namespace quorvel {
namespace {

// The icon an application's desktop entry names: a file, else the theme's.
QIcon applicationIcon(const InstalledAppEntry& application)
{
    // No entry, an entry that cannot be read and an entry without an icon name all end in a null
    // icon, so the caller needs one test only.
    if (application.desktopEntryPath.isEmpty())
        return {};
    QFile file(application.desktopEntryPath);
    // The size is checked before the file is opened, because readAll() below takes the whole file
    // into memory. An entry of exactly 262144 bytes (256 * 1024) is still read, one byte more is
    // refused.
    if (file.size() > 256 * 1024 || !file.open(QIODevice::ReadOnly))
        return {};
    const QString name = desktopEntryGroup(file.readAll()).value(QStringLiteral("Icon")).trimmed();
    if (name.isEmpty())
        return {};
    // An absolute path such as /opt/app/icon.png is used only if the file exists, with no second
    // try in the theme. A bare name such as text-editor goes to the icon theme, which gives a null
    // icon when it has no match.
    if (QFileInfo(name).isAbsolute())
        return QFileInfo::exists(name) ? QIcon(name) : QIcon();
    return QIcon::fromTheme(name);
}

} // namespace

// Only the media module's loader is made at once, with its list of candidates. The engines wait
// for their accessors.
CleanerToolEngines::CleanerToolEngines(PopoverDismissGuard& dismissGuard, CleanerDesktop desktop)
    : m_dismissGuard(dismissGuard), m_desktop(std::move(desktop)),
      m_mediaModule(std::make_unique<MediaModuleLoader>(MediaModuleLoader::standardCandidates()))
{
}

CleanerToolEngines::~CleanerToolEngines() = default;

StartupItemsEngine& CleanerToolEngines::startupItems()
{
    if (!m_startupItems) {
        StartupItemsEngine::Dependencies dependencies;
        dependencies.home = LinuxCleanerProfile::read().home;
        // The configuration folder as the desktop reads it: $XDG_CONFIG_HOME
        // when it is a clean absolute path, else ~/.config.
        dependencies.configHome = cleaner::cleanAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME"));
        // With the variable unset and the home /home/user this gives /home/user/.config. With no
        // home either, the value stays empty, since adding the suffix to nothing would point at
        // /.config in the root.
        if (dependencies.configHome.isEmpty() && !dependencies.home.isEmpty())
            dependencies.configHome = dependencies.home + QStringLiteral("/.config");
        dependencies.systemAutostartFolders = {QStringLiteral("/etc/xdg/autostart")};
        // Without a bus no services object is made, and the engine is given the null pointer. The
        // member keeps a share of the object beside the engine's own.
        if (m_desktop.bus)
            m_startupServices = std::make_shared<SystemdStartupServices>(*m_desktop.bus);
        dependencies.services = m_startupServices;
        dependencies.applications = [] { return DesktopApplicationIndex::shared(); };
        dependencies.moveItemToTrash = &cleanerLinuxParts::moveToTrash;
        m_startupItems = std::make_unique<StartupItemsEngine>(std::move(dependencies));
    }
    return *m_startupItems;
}

// The pane's shredding and its measuring both use this engine: shred() is called on it directly,
// while the measuring run reads storageCaveat() from a worker thread. It is given a random source
// and a storage source, but no function for the Trash.
SecureShredderEngine& CleanerToolEngines::shredder()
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

BrowserPrivacyCleanerEngine& CleanerToolEngines::browserPrivacy()
{
    if (!m_browserPrivacy) {
        BrowserPrivacyCleanerEngine::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        // The scan for targets and the purge share this workspace, as both go through the one
        // engine.
        dependencies.workspace = cleanerLinuxParts::browserWorkspace();
        dependencies.now = &Date::now;
        m_browserPrivacy = std::make_unique<BrowserPrivacyCleanerEngine>(std::move(dependencies));
    }
    return *m_browserPrivacy;
}

DuplicateFinderEngine& CleanerToolEngines::duplicateFinder()
{
    if (!m_duplicateFinder) {
        DuplicateFinderEngine::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        dependencies.moveItemToTrash = &cleanerLinuxParts::moveToTrash;
        m_duplicateFinder = std::make_unique<DuplicateFinderEngine>(std::move(dependencies));
    }
    return *m_duplicateFinder;
}

void CleanerToolEngines::showDuplicateFinder()
{
    // The controller is made once and given a function that builds the window. Later calls skip
    // this and go straight to show(). The function captures this object, so the controller must
    // not outlive it.
    if (!m_duplicateWindow)
        m_duplicateWindow = std::make_unique<DuplicateFinderWindowController>([this] {
            DuplicateFinderServices services;
            // The engine's own default: the user's named folders.
            services.scan = [this](quint64 itemCap, std::function<void(const DuplicateScanProgress&)> progress) {
                // The empty optional stands for no chosen folders. The cap comes from the caller,
                // which is given the engine's own entryCapPerRoot as services.itemCap below.
                return duplicateFinder().scanForDuplicatesWithin(std::nullopt, itemCap, std::move(progress));
            };
            services.itemCap = DuplicateFinderEngine::entryCapPerRoot;
            services.moveToTrash = [this](const QList<DuplicateGroup>& groups) { return duplicateFinder().deleteDuplicates(groups); };
            services.remaining = [](const QStringList& paths) {
                QStringList left;
                // exists() follows a symbolic link and says no when the target is gone, so
                // isSymLink() is needed to count a broken link as still there. If the first of two
                // paths was moved away and the second is a broken link, the result holds the
                // second alone. The order of the input is kept.
                for (const QString& path : paths)
                    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
                        left.append(path);
                return left;
            };
            // The file manager is looked up at each click; an empty function or a null result
            // makes the click do nothing.
            services.reveal = [revealer = m_desktop.revealer](const QString& path) {
                if (FileRevealer* shown = revealer ? revealer() : nullptr)
                    shown->reveal(path);
            };
            services.ask = [this](const CleanerQuestion& question) {
                // The question is captured by reference, which holds because whileModal returns
                // the answer itself, so the box has closed before the question goes out of scope.
                return m_dismissGuard.whileModal([&question] { return cleanerQuestions::askInMessageBox(question); });
            };
            services.home = LinuxCleanerProfile::read().home;
            return new DuplicateFinderWindow(std::move(services));
        });
    m_duplicateWindow->show();
}

AppUninstallerEngine& CleanerToolEngines::uninstaller()
{
    if (!m_uninstaller) {
        auto fs = std::make_shared<PosixFsOps>();
        AppUninstallerEngine::Dependencies dependencies;
        dependencies.fs = fs;
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        // The catalogue's roots are worked out from the home folder once, when the engine is made,
        // unlike installedApplications(), which works them out at each call. It shares the
        // engine's file operations.
        dependencies.catalogue = std::make_shared<LinuxApplicationCatalogue>(
            LinuxApplicationCatalogue::standardRoots(LinuxCleanerProfile::read().home), fs);
        dependencies.runningApplications = cleanerLinuxParts::runningApplications(m_desktop.procRoot);
        dependencies.quitter = std::make_shared<XcbApplicationQuitter>();
        dependencies.packages = std::make_shared<LinuxPackageRemover>(LinuxPackageRemover::Options{});
        dependencies.moveItemToTrash = &cleanerLinuxParts::moveToTrash;
        m_uninstaller = std::make_unique<AppUninstallerEngine>(std::move(dependencies));
    }
    return *m_uninstaller;
}

// The closures hold this object's address and call uninstaller() each time, so asking for this
// struct is cheap and builds nothing, but the struct must not be used after this object is gone.
UninstallerServices CleanerToolEngines::uninstallerServices()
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
    // Goes to the same sentinel the launch and the tabs use, so the note reaches the object that
    // watches the Trash. If none exists yet, this call makes and starts it.
    s.noteTrashedByUninstaller = [this](const QString& name) { trashSentinel().noteAppTrashedByUninstaller(name); };
    // By the application's desktop-file id through the screens' icon cache;
    // an entry the desktop's index does not know is read for its Icon value.
    s.icon = [icons = m_desktop.icons](const InstalledAppEntry& application) {
        if (icons && !application.desktopEntryPath.isEmpty()) {
            // completeBaseName() drops only the last suffix, so org.example.Editor.desktop gives
            // the id org.example.Editor; baseName() would stop at the first dot and give org. A
            // null icon from the cache falls through to reading the entry itself.
            const QIcon known = icons->icon(QFileInfo(application.desktopEntryPath).completeBaseName());
            if (!known.isNull())
                return known;
        }
        return applicationIcon(application);
    };
    s.now = &Date::now;
    return s;
}

AIPhotoPurgerEngine& CleanerToolEngines::photoPurger()
{
    if (!m_photoPurger) {
        // The library and the re-encoder come from the media module, opened
        // on the engine's thread the first time the section asks anything.
        MediaModuleLoader* media = m_mediaModule.get();
        // The folders, the data folder and the loader's pointer are settled here and copied into
        // the closures, so the engine's thread does not read this object's members. The loader
        // stays owned by m_mediaModule and must live as long as the engine can call these
        // closures.
        const QStringList folders = cleanerLinuxParts::photoFolders();
        const QString home = cleanerLinuxParts::cleanerDataFolder(QStringLiteral("photos"));
        AIPhotoPurgerEngine::Dependencies dependencies;
        dependencies.library = std::make_shared<OnDemandPhotoLibrary>([media, folders, home]() -> std::unique_ptr<PhotoLibrary> {
            // The index names every photo: the folder is the user's alone.
            if (!files::ensurePrivateFolder(home))
                throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The folder %@ cannot be made."), {home}));
            // Reached only once the private folder is there, since the index file is placed inside
            // it. For a data home of ~/.local/share the index is
            // ~/.local/share/quorvel/photos/index.sqlite.
            return media->module(moduleUses::lookThroughPhotos)
                .makeFolderPhotoLibrary(folders, home + QStringLiteral("/index.sqlite"), &cleanerLinuxParts::moveToTrash);
        });
        // Asks the loader under a different use than the photo library does, and is wrapped
        // separately, so looking through photos does not by itself call for a transcoder.
        dependencies.transcoder = std::make_shared<OnDemandVideoTranscoder>(
            [media] { return media->module(moduleUses::compressVideos).makeVideoTranscoder(); });
        dependencies.now = &Date::now;
        // The work folder lies inside the same private folder as the index. This function only
        // names it and does not create it.
        dependencies.workFolder = [home] { return home + QStringLiteral("/work"); };
        m_photoPurger = std::make_unique<AIPhotoPurgerEngine>(std::move(dependencies));
    }
    return *m_photoPurger;
}

ContactCleanerEngine& CleanerToolEngines::contactCleaner()
{
    if (!m_contactCleaner) {
        ContactCleanerEngine::Dependencies dependencies;
        // Evolution Data Server's libraries come with the contacts module,
        // opened on the engine's thread by the first request.
        dependencies.store = std::make_shared<OnDemandContactStore>([] {
            // The module's entry is cast to a function that takes nothing and returns a
            // ContactStore pointer, then called at once. The compiler cannot check this cast, so
            // the type written here must change together with the module's entry function.
            return reinterpret_cast<ContactStore* (*)()>(openProgramModule(programModules::contacts))();
        });
        // The contacts pane is given this same folder in CleanerAssembly::tabServices(), so a
        // change of name has to be made in both places.
        dependencies.backupFolder = cleanerLinuxParts::cleanerDataFolder(QStringLiteral("contact-backups"));
        // This engine's clock gives a QDateTime, where the other engines here that take a clock
        // get Date::now.
        dependencies.now = [] { return QDateTime::currentDateTime(); };
        m_contactCleaner = std::make_unique<ContactCleanerEngine>(std::move(dependencies));
    }
    return *m_contactCleaner;
}

TrashSentinelMonitor& CleanerToolEngines::trashSentinel()
{
    if (!m_trashSentinel) {
        auto fs = std::make_shared<PosixFsOps>();
        TrashSentinelMonitor::Dependencies dependencies;
        dependencies.fs = fs;
        dependencies.watch = std::make_unique<InotifyDirectoryWatch>();
        // The data home as the cleaners check it (a real folder of the
        // user's inside the home); without one there is no Trash to watch.
        const CleanerSafetyPolicy policy(LinuxCleanerProfile::read(), *fs);
        // For a checked data home of ~/.local/share the watched folder is
        // ~/.local/share/Trash/files. When the check gives nothing, trashFolder keeps its default
        // and the sentinel is still made and started.
        if (const std::optional<QString> dataHome = CleanerFolders::checkedDataHome(policy, *fs))
            dependencies.trashFolder = *dataHome + QStringLiteral("/Trash/files");
        dependencies.profile = [] { return LinuxCleanerProfile::read(); };
        dependencies.catalogue = cleanerLinuxParts::installedApplications(fs);
        dependencies.moveItemToTrash = &cleanerLinuxParts::moveToTrash;
        dependencies.notifier = UserNotifier::shared();
        dependencies.settings = &Settings::shared();
        m_trashSentinel = std::make_unique<TrashSentinelMonitor>(std::move(dependencies));
        // Started inside the first-use test, so start() runs once however many callers ask, and
        // callers need not start it themselves. The member is already set by then, so the sentinel
        // is stored before it begins to work.
        m_trashSentinel->start();
    }
    return *m_trashSentinel;
}

} // namespace quorvel
