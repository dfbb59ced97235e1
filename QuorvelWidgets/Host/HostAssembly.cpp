#include "QuorvelWidgets/Host/HostAssembly.h"

#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/TerminationSignals.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Desktop/XdgAutostartLoginItem.h"
#include "QuorvelKit/Platform/Linux/LinuxTelemetrySources.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxInterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkPathSource.h"
#include "QuorvelKit/Platform/Linux/Network/RtnetlinkChangeWatch.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalColorScheme.h"
#include "QuorvelKit/Platform/Linux/Sysfs/MachineFactsReader.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsFans.h"
#include "QuorvelKit/Platform/Linux/X11/XcbDesktopWidgetWindows.h"
#include "QuorvelKit/Platform/Linux/X11/XcbDisplayLossWatch.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/SharedDataPlanSnapshot.h"
#include "QuorvelKit/Stores/SharedDevicesFileSource.h"
#include "QuorvelKit/Stores/SharedHistorySnapshot.h"
#include "QuorvelKit/Telemetry/DisplayInfoProvider.h"
#include "QuorvelKit/Telemetry/FanSpeedProvider.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"
#include "QuorvelKit/Telemetry/SystemInfoProvider.h"
#include "QuorvelKit/Telemetry/SystemTelemetryClock.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelKit/Telemetry/TelemetryProviderSet.h"
#include "QuorvelWidgets/Host/WidgetCatalog.h"
#include "QuorvelWidgets/Host/WidgetHost.h"
#include "QuorvelWidgets/Host/WidgetPlacementStore.h"
#include "QuorvelWidgets/Host/WidgetLanguage.h"
#include "QuorvelWidgets/Host/WidgetReloadWatcher.h"
#include "QuorvelWidgets/Host/WidgetTimelineScheduler.h"
#include "QuorvelWidgets/Host/WidgetWorker.h"
#include "QuorvelWidgets/Views/DesktopColorScheme.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"
#include "QuorvelWidgets/Widgets/BatteryWidgetProvider.h"
#include "QuorvelWidgets/Widgets/BatteryWidgetView.h"
#include "QuorvelWidgets/Widgets/DataPlanWidgetProvider.h"
#include "QuorvelWidgets/Widgets/DataPlanWidgetView.h"
#include "QuorvelWidgets/Widgets/MultiDeviceBatteryWidgetView.h"
#include "QuorvelWidgets/Widgets/QuorvelWidgetsBundle.h"
#include "QuorvelWidgets/Widgets/SystemSnapshotWidgetView.h"
#include "QuorvelWidgets/Widgets/SystemWidgetProviders.h"
#include "QuorvelWidgets/Widgets/WidgetLiveSampler.h"

#include <QApplication>
#include <QDBusConnection>
#include <QGuiApplication>

#include <chrono>
#include <thread>

namespace quorvel {
namespace {

QApplication& hostIdentified(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("QuorvelWidgets"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    return app;
}

std::unique_ptr<ScreenDisplaySource> hostDisplay()
{
    auto display = std::make_unique<ScreenDisplaySource>();
    DisplayInfoProvider::setMainDisplaySource(
        std::shared_ptr<MainDisplaySource>(display.get(), [](MainDisplaySource*) {}));
    return display;
}

// The watcher of reload requests, the language following the application's
// choice on each request to reload every widget: connected before the host,
// so the widgets reload in the new language.
std::unique_ptr<WidgetReloadWatcher> reloadsFollowedBy(WidgetLanguage& language, const AppGroupContainer& container)
{
    auto reloads = std::make_unique<WidgetReloadWatcher>(container.folder(), QuorvelWidgetsBundle::widgets());
    language.follow(*reloads);
    return reloads;
}

std::unique_ptr<WidgetLiveSampler> liveSampler(TelemetryEngine& engine)
{
    // Samples for display only, waited for on the host's worker threads; the
    // priming wait blocks a worker, never the main thread.
    return std::make_unique<WidgetLiveSampler>(
        [&engine] { return engine.snapshotNow().result(); },
        [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); },
        [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); });
}

std::unique_ptr<WidgetCatalog> widgetCatalog(WidgetLiveSampler& sampler, const AppGroupContainer& container,
                                             DeviceListSource& devices, NetworkInterfaceTypeMonitor& interfaceTypes)
{
    // A modem is what the actions count as one: a cellular link (a modem, or
    // a phone sharing its data) on the network path. Asked when the gallery
    // opens; the first read of the path is waited for (its D-Bus calls have
    // deadlines), so a gallery opened at launch does not miss the modem.
    auto catalog = std::make_unique<WidgetCatalog>([&interfaceTypes] {
        if (!interfaceTypes.currentPath())
            interfaceTypes.refreshNow();
        return !interfaceTypes.cellularNames().isEmpty();
    });
    const auto clock = [] { return Date::now(); };
    const WidgetDataSources sources{
        [&sampler] { return sampler.sample(); },
        [&container] { return SharedHistorySnapshot::read(container); },
        [&container] { return SharedDevicesSnapshot::read(container); },
    };
    catalog->add(QString::fromLatin1(QuorvelWidgetsBundle::dataPlanKind),
                 std::make_unique<DataPlanWidgetProvider>([&container] { return SharedDataPlanSnapshot::read(container); },
                                                          clock),
                 &paintDataPlanWidget);
    catalog->add(QString::fromLatin1(QuorvelWidgetsBundle::systemSnapshotKind),
                 std::make_unique<SystemSnapshotProvider>(sources, clock), &paintSystemSnapshotWidget);
    catalog->add(QString::fromLatin1(QuorvelWidgetsBundle::networkActivityKind),
                 std::make_unique<NetworkActivityProvider>(sources, clock), &paintNetworkActivityWidget);
    catalog->add(QString::fromLatin1(QuorvelWidgetsBundle::batteryKind),
                 std::make_unique<BatteryWidgetProvider>([&sampler] { return sampler.sample(); }, clock),
                 &paintBatteryWidget);
    catalog->add(QString::fromLatin1(QuorvelWidgetsBundle::multiDeviceBatteryKind),
                 std::make_unique<MultiDeviceBatteryWidgetProvider>(sources, clock),
                 multiDeviceBatteryWidgetPainter(&devices));
    return catalog;
}

std::unique_ptr<DesktopWidgetWindows> desktopWindows()
{
    // Kept below other windows through the X server, over the connection Qt
    // makes the windows on; elsewhere the windows are ordinary ones.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        return std::make_unique<XcbDesktopWidgetWindows>(x11->connection());
    return nullptr;
}

} // namespace

HostAssembly::HostAssembly(QApplication& app)
    : m_app(hostIdentified(app)),
      m_display(hostDisplay()),
      // Gathered only if something asks: the widget program shows no system facts yet.
      m_systemInfoMaker([display = m_display.get()] {
          return std::make_unique<SystemInfo>(SystemInfoProvider::gather(MachineFactsReader::read(), display, isMainThread()));
      }),
      m_dbus(std::make_unique<LinuxDBusClient>()),
      m_dbusInstalled(*m_dbus),
      m_settings(std::make_unique<Settings>(Settings::defaultFilePath())),
      m_settingsInstalled(*m_settings),
      // The widgets' texts follow the language the user chose in the application.
      m_language(std::make_unique<WidgetLanguage>(*m_settings)),
      m_container(std::make_unique<AppGroupContainer>(AppGroupContainer::defaultFolder())),
      m_containerInstalled(*m_container),
      m_addresses(std::make_unique<LinuxInterfaceAddressSource>()),
      m_interfaceTypes(std::make_unique<NetworkInterfaceTypeMonitor>(std::make_shared<LinuxNetworkPathSource>(*m_dbus),
                                                                    &RtnetlinkChangeWatch::start)),
      m_interfaceTypesInstalled(*m_interfaceTypes),
      m_fans(std::make_unique<FanSpeedProvider>(std::make_shared<SysfsFans>())),
      m_fansInstalled(*m_fans),
      // Samples for display only: no recorder.
      m_engine(std::make_unique<TelemetryEngine>(TelemetryEngine::Dependencies{
          std::make_unique<TelemetryProviderSet>(
              LinuxTelemetrySources::make(LinuxTelemetrySources::configuredRoot(),
                                          LinuxTelemetrySources::Services{
                                              m_dbus.get(), m_addresses.get(),
                                              [this](const QString& name) { return m_interfaceTypes->isCellular(name); },
                                              [] { return DesktopApplicationIndex::shared(); }}),
              ServiceOwnerResolver::processOwnerLookup([] { return DesktopApplicationIndex::shared(); }), m_fans.get()),
          std::make_shared<SystemTelemetryClock>(), nullptr, nullptr})),
      m_engineInstalled(*m_engine),
      m_colorSchemeMaker([this] {
          auto scheme = std::make_unique<DesktopColorScheme>(
              std::make_unique<PortalColorScheme>(*m_dbus, QDBusConnection::sessionBus()));
          if (auto* instance = QCoreApplication::instance(); instance && scheme->thread() != instance->thread())
              scheme->moveToThread(instance->thread());
          return scheme;
      }),
      m_sampler(liveSampler(*m_engine)),
      // The device card's fallback reads the devices file when it changes;
      // this program never builds a sync manager.
      m_devices(std::make_unique<SharedDevicesFileSource>(*m_container)),
      m_catalog(widgetCatalog(*m_sampler, *m_container, *m_devices, *m_interfaceTypes)),
      m_worker(std::make_unique<ThreadPoolWidgetWorker>()),
      m_scheduler(std::make_unique<WidgetTimelineScheduler>(WidgetTimelineScheduler::Dependencies{
          [] { return Date::now(); }, m_worker.get(),
          [catalog = m_catalog.get()](const QString& kind) { return catalog->provider(kind); }})),
      m_placements(std::make_unique<WidgetPlacementStore>(WidgetPlacementStore::defaultFilePath())),
      m_reloads(reloadsFollowedBy(*m_language, *m_container)),
      m_autostart(std::make_unique<XdgAutostartLoginItem>(
          XdgAutostartLoginItem::defaultAutostartFolder(), QCoreApplication::applicationFilePath(),
          XdgAutostartLoginItem::Program{QStringLiteral("quorvel-widgets"), QStringLiteral("Quorvel Widgets"),
                                         QStringLiteral("Desktop widgets of Quorvel")})),
      m_desktop(desktopWindows()),
      m_host(std::make_unique<WidgetHost>(WidgetHost::Dependencies{
          m_catalog.get(), m_scheduler.get(), m_worker.get(), m_placements.get(), m_reloads.get(), m_autostart.get(),
          &DesktopColorScheme::shared(), m_desktop.get(), [] { QCoreApplication::quit(); }}))
{
}

HostAssembly::~HostAssembly()
{
    DisplayInfoProvider::setMainDisplaySource(nullptr);
}

int HostAssembly::run()
{
    // The windows stay when the gallery or an edit form closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // A logout, a service stop or the end of the X server quits like the
    // last widget's removal does, and the graph is torn down in order. The
    // program writes nothing on its way out: where the loss of the server is
    // met inside Qt's work, it simply ends there.
    quitOnTerminationSignals(m_app);
    m_displayLoss = std::make_unique<XcbDisplayLossWatch>(m_app, nullptr);
    m_host->start();
    return m_app.exec();
}

} // namespace quorvel
