/*
 * Builds the storage tools on first use and hands them out as structs of callbacks to the disks
 * screen, the cleaner tab and three windows. An engine accessor makes its object on the first call
 * and returns that same object afterwards; a show function does the same for its window's
 * controller and then shows it. The callbacks capture the bare `this` and go through the
 * accessors, so a heavy engine is made only when a view first asks for data. This object must
 * therefore outlive whoever holds its callbacks. The first-use checks take no lock, so the
 * accessors belong on one thread.
 */
#include "Quorvel/App/StorageAssembly.h"

#include "Quorvel/Cleaner/CleanerQuestions.h"
#include "Quorvel/DiskParts/CleanerTabServices.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/Storage/DisksTabModel.h"
#include "Quorvel/Storage/KeptWindow.h"
#include "Quorvel/Storage/LargeFilesView.h"
#include "Quorvel/Storage/DiskMapView.h"
#include "Quorvel/Storage/SystemDataXRayView.h"

#include "QuorvelKit/Care/NVMeHealthEngine.h"
#include "QuorvelKit/Care/USBThunderboltInspectorEngine.h"
#include "QuorvelKit/Cleaner/DiskMapEngine.h"
#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"
#include "QuorvelKit/Cleaner/SystemDataXRayEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Platform/FileRevealer.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxCleanerProfile.h"
#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxDriveHealthSource.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Platform/Linux/Storage/SysfsNVMeDrive.h"
#include "QuorvelKit/Platform/Linux/Storage/UDisksVolumeEjector.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyRegistry.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsBusDevices.h"
#include "QuorvelKit/Telemetry/StorageActionQueue.h"

#include "QuorvelWidgets/Views/DesktopColorScheme.h"

#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace quorvel {

StorageAssembly::StorageAssembly(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

StorageAssembly::~StorageAssembly()
{
    // The windows before the engines their views wait on.
    m_actions.reset();
    // The members are destroyed only after this body, so the engines still exist while the windows
    // and their views go away. The order is the reverse of the members' declaration.
    m_systemDataWindow.reset();
    m_largeFilesWindow.reset();
    m_diskMapWindow.reset();
}

// The source comes from `readers`, which must be set by the first call, not necessarily before.
NVMeHealthEngine& StorageAssembly::nvmeHealth()
{
    if (!m_nvmeHealth)
        m_nvmeHealth = std::make_unique<NVMeHealthEngine>(m_deps.readers->nvme());
    return *m_nvmeHealth;
}

// The home folder is passed as a function, so the profile is read when the engine asks for it and
// not once when the engine is made.
DiskMapEngine& StorageAssembly::diskMap()
{
    if (!m_diskMap)
        m_diskMap = std::make_unique<DiskMapEngine>(
            DiskMapEngine::Dependencies{std::make_shared<PosixFsOps>(), [] { return LinuxCleanerProfile::read().home; }});
    return *m_diskMap;
}

// Profile and clock are both functions: each call gives the engine the current profile and the
// current time, however long ago it was made.
SystemDataXRayEngine& StorageAssembly::systemData()
{
    if (!m_systemData)
        m_systemData = std::make_unique<SystemDataXRayEngine>(SystemDataXRayEngine::Dependencies{
            std::make_shared<PosixFsOps>(), [] { return LinuxCleanerProfile::read(); }, [] { return Date::now(); }});
    return *m_systemData;
}

// Does nothing when no provider was given or when the provider returns null. The provider is asked
// on each call, so a file manager that becomes available later is used without rebuilding the
// windows that call this.
void StorageAssembly::reveal(const QString& path) const
{
    if (FileRevealer* revealer = m_deps.revealer ? m_deps.revealer() : nullptr)
        revealer->reveal(path);
}

// `dbus` is dereferenced for the ejector, so it must be set before the first call. Callers share
// the one queue, which lives until the destructor resets it.
StorageActionQueue& StorageAssembly::actions()
{
    if (!m_actions)
        m_actions = std::make_unique<StorageActionQueue>(
            std::make_shared<UDisksVolumeEjector>(*m_deps.dbus),
            m_deps.readers->driveHealth(m_deps.dbus));
    return *m_actions;
}

// Each call returns a new struct, but over the same inspector and the same queue, so asking twice
// does not make a second set of workers.
DisksTabServices StorageAssembly::disksTab()
{
    if (!m_busInspector) {
        m_busInspector = std::make_unique<USBThunderboltInspectorEngine>(USBThunderboltInspectorEngine::Dependencies{
            m_deps.readers->busDevices(), m_deps.readers->powerSupplies(m_deps.dbus), {}});
    }
    // The queue is made right here, unlike the NVMe engine, which waits for its first fetch. The
    // lambdas below keep this raw pointer, which is valid until the destructor resets the queue.
    StorageActionQueue* queue = &actions();
    DisksTabServices services;
    services.diskAlerts = m_deps.diskAlerts;
    services.scanBuses = [engine = m_busInspector.get()] { return engine->scan(); };
    services.eject = [queue](const QString& path) { return queue->eject(path); };
    services.startupDriveHealth = [queue] { return queue->startupDriveHealth(); };
    // The NVMe card, the disk map and the System Data window.
    services.fetchNVMeHealth = [this] { return nvmeHealth().fetchNVMeHealth(); };
    services.showDiskMap = [this] { showDiskMap(); };
    services.showSystemDataXRay = [this] { showSystemDataXRay(); };
    return services;
}

// Fills in just these two callbacks and leaves the rest of the caller's struct as it was.
void StorageAssembly::addTools(CleanerTabServices& services)
{
    services.showLargestFiles = [this] { showLargestFiles(); };
    services.showSystemDataXRay = [this] { showSystemDataXRay(); };
}

// The controller gets a factory for the window instead of a finished one. Later calls find the
// controller in place and only show it, so the services below are not wired again here.
void StorageAssembly::showSystemDataXRay()
{
    if (!m_systemDataWindow)
        m_systemDataWindow = std::make_unique<KeptWindowController>([this] {
            SystemDataXRayServices services;
            services.scan = [this] { return systemData().scanSystemData(); };
            services.reclaim = [this](const QSet<SystemDataCategoryID>& categories, const QSet<QString>& items) {
                return systemData().reclaim(categories, items);
            };
            // `exists()` follows links, so a link whose target is gone reports false. The second
            // test keeps it: for a link to a deleted folder, `exists()` is false and `isSymLink()`
            // true, so the entry still counts as present.
            services.exists = [](const QString& path) {
                const QFileInfo info(path);
                return info.exists() || info.isSymLink();
            };
            services.reveal = [this](const QString& path) { reveal(path); };
            // The guard is copied into the callback when the window is built. Without one the
            // question is asked directly; with one, the message box runs inside `whileModal`.
            services.ask = [guard = m_deps.dismissGuard](const CleanerQuestion& question) {
                if (!guard)
                    return cleanerQuestions::askInMessageBox(question);
                return guard->whileModal([&question] { return cleanerQuestions::askInMessageBox(question); });
            };
            // A plain string here: the view keeps the home folder as it was when the window was
            // built, while the engine asks for it through a function.
            services.home = LinuxCleanerProfile::read().home;
            return new KeptWindow({QStringLiteral("systemDataWindow"),
                                   kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Data (Other Storage) X-Ray & Deep Reclaimer")),
                                   QSize(SystemDataXRayView::defaultWidth, SystemDataXRayView::defaultHeight),
                                   QSize(SystemDataXRayView::minimumWidth, SystemDataXRayView::minimumHeight)},
                                  new SystemDataXRayView(std::move(services)), &DesktopColorScheme::shared());
        });
    m_systemDataWindow->show();
}

// Same pattern as the System Data window: the controller is made once, and the services reach the
// engine through `diskMap()`, which makes it on the first request.
void StorageAssembly::showDiskMap()
{
    if (!m_diskMapWindow)
        m_diskMapWindow = std::make_unique<KeptWindowController>([this] {
            DiskMapServices services;
            services.rootNode = [this](quint64 itemCap) { return diskMap().rootNode(itemCap); };
            services.scanChildren = [this](const QString& folder, quint64 itemCap) {
                return diskMap().scanChildren(folder, itemCap);
            };
            // The view receives the cap here and passes a cap back with each request; the two
            // callbacks above forward whatever number they are given.
            services.itemCap = DiskMapEngine::walkItemCap;
            services.reveal = [this](const QString& path) { reveal(path); };
            services.home = LinuxCleanerProfile::read().home;
            // The generic locations carry no application name: typically ~/.cache and
            // ~/.local/share, not a subfolder of this program. They follow XDG_CACHE_HOME and
            // XDG_DATA_HOME when those are set.
            services.cacheHome = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
            services.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
            return new KeptWindow({QStringLiteral("diskMapWindow"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disk Map")),
                                   QSize(DiskMapView::defaultWidth, DiskMapView::defaultHeight),
                                   QSize(DiskMapView::minimumWidth, DiskMapView::minimumHeight)},
                                  new DiskMapView(std::move(services)), &DesktopColorScheme::shared());
        });
    m_diskMapWindow->show();
}

// There is no engine of its own here: each callback calls `m_deps.systemCleaner()`, so that
// function must be set before the window scans or moves a file.
void StorageAssembly::showLargestFiles()
{
    if (!m_largeFilesWindow)
        m_largeFilesWindow = std::make_unique<KeptWindowController>([this] {
            LargeFilesServices services;
            services.scan = [this](quint64 itemCap) {
                // The size threshold and the length of the list are fixed by the engine's
                // constants; only the item cap comes from the view.
                return m_deps.systemCleaner().scanLargestFilesWithin(SystemCleanerEngine::largeFilesMinimumBytes,
                                                                     SystemCleanerEngine::largeFilesLimit, itemCap);
            };
            services.itemCap = SystemCleanerEngine::largeFileItemCap;
            services.moveToTrash = [this](const QString& path) { return m_deps.systemCleaner().moveToTrash(path); };
            services.exists = [](const QString& path) {
                const QFileInfo info(path);
                return info.exists() || info.isSymLink();
            };
            services.reveal = [this](const QString& path) { reveal(path); };
            services.ask = [guard = m_deps.dismissGuard](const CleanerQuestion& question) {
                if (!guard)
                    return cleanerQuestions::askInMessageBox(question);
                return guard->whileModal([&question] { return cleanerQuestions::askInMessageBox(question); });
            };
            services.home = LinuxCleanerProfile::read().home;
            return new KeptWindow({QStringLiteral("largeFilesWindow"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Largest Files on Disk")),
                                   QSize(LargeFilesView::defaultWidth, LargeFilesView::defaultHeight),
                                   QSize(LargeFilesView::minimumWidth, LargeFilesView::minimumHeight)},
                                  new LargeFilesView(std::move(services)), &DesktopColorScheme::shared());
        });
    m_largeFilesWindow->show();
}

} // namespace quorvel
