/*
 * Fills the bundles of services and callbacks that the system tab and the device identity sections
 * are built from. Most entries are lambdas that run later, when a view calls them, so they read
 * fresh values, while a few are settled as the bundle is built. The lambdas hold plain pointers or
 * references to objects owned here, by the kit or by the capture part, so those must outlive the
 * views. The window closer and the display descriptions are made on first request and kept until
 * closeWindows() drops them.
 */
#include "Quorvel/App/SystemAssembly.h"

#include "Quorvel/App/CaptureAssembly.h"
#include "Quorvel/App/ScreenCommons.h"

#include "QuorvelKit/Care/ProcessManager.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopFileRevealer.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/FileRevealer.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LowPowerModeMonitor.h"
#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"
#include "QuorvelKit/Platform/Linux/Sysfs/OsRelease.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsThermalZones.h"
#include "QuorvelKit/Platform/Linux/X11/LinuxDisplayDescriptions.h"
#include "QuorvelKit/Platform/Linux/X11/XcbApplicationQuitter.h"
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/PassRecorder.h"
#include "QuorvelKit/Platform/DeviceExportFolders.h"
#include "QuorvelKit/Telemetry/DeviceIdentityProvider.h"
#include "QuorvelKit/Telemetry/ScreenDetails.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelKit/Telemetry/ThermalProvider.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QSet>

namespace quorvel {

SystemAssembly::SystemAssembly(const KitGraph& kit, CaptureAssembly& capture, PopoverDismissGuard& dismissGuard)
    : m_kit(kit), m_capture(capture), m_dismissGuard(dismissGuard)
{
}

SystemAssembly::~SystemAssembly() = default;

// The callbacks handed out earlier keep raw pointers to both objects, so none of them may run
// after this. A later tabServices() or identitySections() makes new ones.
void SystemAssembly::closeWindows()
{
    m_displayDescriptions.reset();
    m_windowCloser.reset();
}

SystemTabServices SystemAssembly::tabServices(SheetPresenter& sheets, const ApplicationIcons& icons,
                                              std::function<QWidget*(const SystemInfo&)> makeIdentitySections)
{
    // Made once and kept: a second call must not replace the closer that earlier services still
    // point to.
    if (!m_windowCloser)
        m_windowCloser = std::make_unique<XcbApplicationQuitter>();
    SystemTabServices services{ProcessManager::shared(), sheets, nullptr, {}, {}, {}, {}};
    services.icons = &icons;
    // A quit asks the application's windows to close first, so it can ask
    // about unsaved work; this program's own windows are never among them.
    services.closeWindows = [closer = m_windowCloser.get()](const AggregatedProcessInfo& process) {
        // One list: allPids() answers a new list each call, and a range must
        // not run from one list's start to another's end.
        const QList<qint32> all = process.allPids();
        QSet<qint32> pids(all.cbegin(), all.cend());
        // With pids {40, 41} and this program running as 41, only 40 is asked; if 41 was the only
        // one, the set is empty and the answer is 0 without calling the closer.
        pids.remove(static_cast<qint32>(QCoreApplication::applicationPid()));
        return pids.isEmpty() ? 0 : closer->closeWindowsOf(pids);
    };
    // Without a revealer the callback stays empty, so it has to be tested before it is called.
    if (FileRevealer* revealer = m_capture.fileRevealer())
        services.reveal = [revealer](const QString& path) { revealer->reveal(path); };
    // A force quit asks first, Cancel being the default.
    services.confirm = [&guard = m_dismissGuard](QWidget* parent, const QString& title, const QString& text,
                                                 const QString& action) {
        // The inner lambda borrows the arguments by reference, which holds because the guard hands
        // back the answer before this call returns.
        return guard.whileModal([&] { return askBeforeActing(parent, title, text, action); });
    };
    SystemInfoSheet::Dependencies& sheet = services.infoSheet;
    sheet.clock = [] { return Date::now(); };
    // A new provider is made for each call, over the zones fetched once here.
    sheet.thermalState = [zones = m_kit.readers->thermalZones()] { return ThermalProvider(zones).reportedState(); };
    sheet.lowPowerMode = [dbus = m_kit.dbus.get()] { return LowPowerModeMonitor::read(*dbus); };
    // Read once as the services are built, unlike the callbacks around it.
    sheet.osName = osrelease::prettyName();
    sheet.makeIdentitySections = std::move(makeIdentitySections);
    return services;
}

DeviceIdentitySections::Dependencies SystemAssembly::identitySections()
{
    if (!m_displayDescriptions)
        m_displayDescriptions = std::make_unique<LinuxDisplayDescriptions>();
    DeviceIdentitySections::Dependencies deps;
    deps.currentScreens = [displays = m_displayDescriptions.get()](std::optional<double> builtInDiagonal) {
        return ScreenSpec::currentScreens(*displays, builtInDiagonal);
    };
    deps.readIdentity = [] { return DeviceIdentityProvider::read(); };
    DeviceExportSection::Dependencies& exports = deps.exports;
    TelemetryEngine* engine = m_kit.engine.get();
    exports.batteryDiagnostics = [engine] {
        // The snapshot arrives as a future; the continuation passes on its battery part alone, so
        // the caller gets a future too.
        return engine->snapshotNow().then([](const TelemetrySnapshot& snapshot) { return snapshot.batteryDiagnostics; });
    };
    exports.batteryHistory = batteryHistoryOf(m_kit.recorder);
    exports.chargeSessions = [sessions = m_kit.chargeSessions.get()] { return sessions->sessions(); };
    exports.networkDailyTotals = dailyNetworkTotalsOf(m_kit.recorder);
    exports.recentSamples = [history = m_kit.metricHistory.get()] { return history->allPoints(); };
    exports.exportsRoot = DeviceExportFolders::defaultRoot();
    exports.clock = [] { return Date::now(); };
    exports.chooseFolder = [&guard = m_dismissGuard](QWidget* parent) {
        return guard.whileModal([parent] {
            // Cancelling the dialog gives an empty path, which the caller has to treat as no
            // choice.
            return QFileDialog::getExistingDirectory(parent, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save To")),
                                                     documentsFolder());
        });
    };
    // May be null, as in tabServices(); it is passed on unchecked.
    exports.revealer = m_capture.fileRevealer();
    return deps;
}

} // namespace quorvel
