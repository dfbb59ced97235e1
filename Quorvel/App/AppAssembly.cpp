#include "Quorvel/App/AppAssembly.h"

#include "Quorvel/Shell/AppLanguageStore.h"
#include "Quorvel/App/CaptureAssembly.h"
#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/App/DataPlanAssembly.h"
#include "Quorvel/App/LanAssembly.h"
#include "Quorvel/App/OnboardingAssembly.h"
#include "Quorvel/App/PrivacyAssembly.h"
#include "Quorvel/App/RecorderServices.h"
#include "Quorvel/App/PreferencesAssembly.h"
#include "Quorvel/Onboarding/OnboardingWindowController.h"
#include "Quorvel/App/ScreenFactory.h"
#include "Quorvel/App/ShortcutsAssembly.h"
#include "Quorvel/App/SingleInstanceGuard.h"
#include "Quorvel/App/SyncAssembly.h"
#include "Quorvel/Shell/UpdaterController.h"
#include "Quorvel/Media/OnDemandMobileDeviceBridge.h"
#include "Quorvel/Media/ProgramModule.h"
#include "QuorvelWidgets/Views/DesktopColorScheme.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"

#include "QuorvelKit/Care/AlertRulesController.h"
#include "QuorvelKit/Care/BatteryHealthPreference.h"
#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Care/DiskAlertController.h"
#include "QuorvelKit/Care/InsightsEngine.h"
#include "QuorvelKit/Care/NetworkSecurityRule.h"
#include "QuorvelKit/Care/ProcessManager.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/TerminationSignals.h"
#include "QuorvelKit/Platform/CaptureTool.h"
#include "QuorvelKit/Platform/AccountPairing.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/FallbackCloudKeyStorage.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/FolderCloudRecordStore.h"
#include "QuorvelKit/Platform/Linux/DBus/BlueZDevices.h"
#include "QuorvelKit/Platform/Linux/DBus/DBusBluetoothBatteryWatch.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopUserNotifier.h"
#include "QuorvelKit/Platform/Linux/Desktop/GnomeAppNotificationSwitch.h"
#include "QuorvelKit/Platform/Linux/DBus/HostnameSource.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Sysfs/LinuxDeviceIdentitySource.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxInterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkPathSource.h"
#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"
#include "QuorvelKit/Platform/Linux/LinuxTelemetrySources.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxWiFiSource.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindLifecycleEventSource.h"
#include "QuorvelKit/Platform/Linux/DBus/LowPowerModeMonitor.h"
#include "QuorvelKit/Platform/Linux/Sysfs/MachineFactsReader.h"
#include "QuorvelKit/Platform/Linux/Network/Nl80211Client.h"
#include "QuorvelKit/Platform/Linux/Sysfs/OsRelease.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PciDevices.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalColorScheme.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcSelfUsage.h"
#include "QuorvelKit/Platform/Linux/X11/QtClipboardSource.h"
#include "QuorvelKit/Platform/Linux/Network/NetworkManagerChangeWatch.h"
#include "QuorvelKit/Platform/Linux/DBus/SecretServiceKeyStorage.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsFans.h"
#include "QuorvelKit/Platform/Linux/Network/SysfsNetworkLinks.h"
#include "QuorvelKit/Platform/Linux/DBus/UPowerAccessoryBatteries.h"
#include "QuorvelKit/Platform/Linux/X11/XcbDisplayLossWatch.h"
#include "QuorvelKit/Platform/Linux/Desktop/XdgAutostartLoginItem.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Privacy/PublicIPLookup.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelKit/Stores/LaunchAtLoginPreference.h"
#include "QuorvelKit/Stores/LocalDeviceIdentity.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/NetworkSessionStore.h"
#include "QuorvelKit/Stores/PassRecorder.h"
#include "QuorvelKit/Stores/WidgetReloadFiles.h"
#include "QuorvelKit/Stores/PersistentDeviceCache.h"
#include "QuorvelKit/Sync/CrossDevicePublishGate.h"
#include "QuorvelKit/Telemetry/ActiveNetworkIdentifier.h"
#include "QuorvelKit/Telemetry/ActivePathTracker.h"
#include "QuorvelKit/Telemetry/AirPodsBatteryProvider.h"
#include "QuorvelKit/Telemetry/AppEnergyFootprintTracker.h"
#include "QuorvelKit/Telemetry/BluetoothBatteryProvider.h"
#include "QuorvelKit/Telemetry/ConnectedDeviceProvider.h"
#include "QuorvelKit/Telemetry/DeviceIdentityProvider.h"
#include "QuorvelKit/Telemetry/DisplayInfoProvider.h"
#include "QuorvelKit/Telemetry/FanSpeedProvider.h"
#include "QuorvelKit/Telemetry/LifecycleObserver.h"
#include "QuorvelKit/Telemetry/WiFiInfoTracker.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"
#include "QuorvelKit/Telemetry/SystemInfoProvider.h"
#include "QuorvelKit/Telemetry/SystemTelemetryClock.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelKit/Telemetry/TelemetryProviderSet.h"
#include "QuorvelKit/Telemetry/WiFiNameFallback.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QDir>
#include <QFileSystemWatcher>
#include <QTimer>

namespace quorvel {

Q_LOGGING_CATEGORY(appLog, "quorvel.app", QtInfoMsg)

KitGraph::KitGraph() = default;
KitGraph::~KitGraph() = default;

namespace {

// Quitting waits this long at most for the suspension flush.
constexpr int quitFlushDeadlineMs = 3000;

// How long a thread of the shared pool waits for more work before it ends.
constexpr int poolThreadIdleMs = 3000;

// Steps of the start-up and termination sequences whose parts this program
// does not have yet, each with why; named once here so the sequences below
// read in their full order.
struct MissingStep {
    const char* step;
    const char* reason;
};

constexpr MissingStep missingLaunchSteps[] = {
    {"remote notifications", "this system has no push service for the program"},
};

} // namespace

AppAssembly::AppAssembly(QApplication& app) : m_app(app)
{
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    // Background reads go to the shared thread pool now and then: its threads
    // end soon after, instead of waiting half a minute each for more.
    QThreadPool::globalInstance()->setExpiryTimeout(poolThreadIdleMs);
    // The language before anything that builds a text; the lock before
    // anything that writes (onlyCopy() writes the language's choice back
    // once this copy holds it).
    m_settings = std::make_unique<Settings>(Settings::defaultFilePath());
    m_settingsInstalled.emplace(*m_settings);
    m_language = std::make_unique<AppLanguageStore>(*m_settings, AppLanguageStore::Options{});
    m_instance = onlyCopy();
    makeKitGraph();
    makeParts();
    QApplication::setQuitOnLastWindowClosed(false);
    connectApplication();
}

void AppAssembly::makeKitGraph()
{
    KitGraph& k = m_kit;
    Settings& settings = *m_settings;
    k.app = &m_app;
    k.settings = m_settings.get();
    k.readers = std::make_unique<LinuxMachineReaders>(LinuxMachineReaders::configured());
    // The screen facts come first: the system facts are gathered over them.
    // Registered with the display facts first, so every later reader of the
    // main display (the screens) sees the same source the facts were read over.
    k.display = std::make_unique<ScreenDisplaySource>();
    DisplayInfoProvider::setMainDisplaySource(std::shared_ptr<MainDisplaySource>(k.display.get(), [](MainDisplaySource*) {}));
    k.systemInfo = SystemInfoProvider::gather(k.readers->machineFacts(), k.display.get(), true);
    k.systemInfoInstalled.emplace(k.systemInfo);

    k.dbus = std::make_unique<LinuxDBusClient>();
    k.dbusInstalled.emplace(*k.dbus);
    k.container = std::make_unique<AppGroupContainer>(AppGroupContainer::defaultFolder());
    k.containerInstalled.emplace(*k.container);
    // Only the copy that holds the shared folder's lock records; a second
    // copy gets no writer and so no recorder (it says so once).
    k.writer = AppGroupWriter::acquire(*k.container);
    k.widgets = std::make_shared<WidgetReloadFiles>(k.writer);
    // The widget program reads the language again when asked to reload every widget.
    QObject::connect(m_language.get(), &AppLanguageStore::selectedLanguageChanged, m_language.get(),
                     [widgets = k.widgets] { widgets->reloadAllTimelines(); });
    k.hostname = std::make_unique<HostnameSource>(*k.dbus);
    k.machine = ThisMachine::of(LocalDeviceIdentity::deviceID(settings), k.hostname->displayName(), k.systemInfo);

    k.secretService = std::make_unique<SecretServiceKeyStorage>();
    k.keyFile = std::make_unique<FileCloudKeyStorage>(appConfigFolder() + QStringLiteral("/cloud-account.key"));
    k.keyStorage = std::make_unique<FallbackCloudKeyStorage>(*k.secretService, *k.keyFile,
                                                             appConfigFolder() + QStringLiteral("/cloud-account.json"));
    k.cloudAccount = std::make_unique<CloudAccount>(*k.keyStorage, appConfigFolder() + QStringLiteral("/cloud-account.lock"));
    k.cloudAccountInstalled.emplace(*k.cloudAccount);
    {
        // Every store of the key rewrites its marker (atomically, so in the
        // folder): a key that `quorvel --join-account` or the other program
        // stored is taken at once, not at the next rescan of the sync folder.
        QDir().mkpath(appConfigFolder());
        auto* keyWatch = new QFileSystemWatcher({appConfigFolder()}, k.cloudAccount.get());
        QObject::connect(keyWatch, &QFileSystemWatcher::directoryChanged, k.cloudAccount.get(),
                         [account = k.cloudAccount.get()] { account->reloadIfChanged(); });
    }
    k.cloud = std::make_unique<FolderCloudKeyValueStore>(*k.cloudAccount, SyncFolder::configuredRoot(settings),
                                                         SyncFolder::writerIDForThisProgram(settings));
    // Sweeps what pairing left in the sync folder from the start on, and
    // keeps the code the settings show until it is used or expires.
    k.pairing = std::make_unique<AccountPairing>(
        *k.cloudAccount, JoinOffers(SyncFolder(SyncFolder::configuredRoot(settings)), SyncFolder::writerIDForThisProgram(settings)),
        AccountPairing::Options{});
    k.cloudInstalled.emplace(*k.cloud);

    FreedesktopNotifierOptions notifierOptions;
    notifierOptions.beep = [] { QApplication::beep(); };
    // GNOME keeps a switch for each program's notifications: while ours is
    // off, a server answers but shows nothing, and the alerts say so.
    GnomeAppNotificationSwitch::Options gnome;
    gnome.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    notifierOptions.turnedOffByDesktop = [gnome = GnomeAppNotificationSwitch(gnome)] { return gnome.isTurnedOff(); };
    k.notifier = std::make_shared<FreedesktopUserNotifier>(*k.dbus, std::move(notifierOptions));
    UserNotifier::installShared(k.notifier);

    k.addresses = std::make_unique<LinuxInterfaceAddressSource>();
    // Read again on the kernel's link changes and on NetworkManager's (a
    // metered flag or a primary connection that moves between two live links).
    k.interfaceTypes = std::make_unique<NetworkInterfaceTypeMonitor>(std::make_shared<LinuxNetworkPathSource>(*k.dbus),
                                                                     &startLinuxNetworkChangeWatch);
    k.interfaceTypesInstalled.emplace(*k.interfaceTypes);
    k.path = std::make_unique<ActivePathTracker>(*k.interfaceTypes);
    k.pathInstalled.emplace(*k.path);
    k.wifiSource = std::make_shared<LinuxWiFiSource>(*k.dbus, std::make_shared<Nl80211Client>(), k.readers->sys());
    k.wifi = WiFiInfoTracker::create(
        k.wifiSource, [source = k.wifiSource](double timeout) { return systemProfilerSSID(*source, timeout); },
        &Date::now, WiFiInfoTracker::Options{});
    k.wifiInstalled.emplace(*k.wifi);
    k.fans = std::make_unique<FanSpeedProvider>(k.readers->fans());
    k.fansInstalled.emplace(*k.fans);

    // The stores, after the network facts their current network's name reads.
    const auto networkName = [&k] { return currentNetworkName(k); };
    k.metricHistory = std::make_unique<MetricHistoryStore>();
    k.metricHistoryInstalled.emplace(*k.metricHistory);
    k.networkSessions = std::make_unique<NetworkSessionStore>(
        k.container->fileURL(QString::fromLatin1(NetworkSessionStore::fileName)),
        NetworkSessionStore::Dependencies{{}, networkName});
    k.networkSessionsInstalled.emplace(*k.networkSessions);
    k.deviceCache = std::make_unique<PersistentDeviceCache>(
        k.container->fileURL(QString::fromLatin1(PersistentDeviceCache::fileName)), PersistentDeviceCache::Dependencies{});
    k.deviceCacheInstalled.emplace(*k.deviceCache);
    k.chargeSessions = std::make_unique<BatteryChargeSessionStore>(settings, *k.cloud, NotificationCenter::shared(),
                                                                   BatteryChargeSessionStore::factsOf(k.machine));
    k.chargeSessionsInstalled.emplace(*k.chargeSessions);

    // The checks, before the recorder and the alert rules that feed them.
    const auto publishAlert = [this](EcosystemSecurityAlertKind kind, const QString& title, const QString& detail,
                                     Date now) { publishSecurityAlert(kind, title, detail, now); };
    k.chargeLimit = std::make_unique<ChargeLimitController>(
        settings, ChargeLimitController::Dependencies{k.notifier, {}, [name = k.machine.displayName] { return name; }, {}});
    k.chargeLimitInstalled.emplace(*k.chargeLimit);
    k.diskAlerts = std::make_unique<DiskAlertController>(settings, DiskAlertController::Dependencies{k.notifier, {}});
    k.diskAlertsInstalled.emplace(*k.diskAlerts);
    k.publicAddress = std::make_unique<PublicIPLookup>(PublicIPLookup::Options{});
    k.publicAddressInstalled.emplace(*k.publicAddress);
    k.networkRule = std::make_unique<NetworkSecurityRule>(
        settings, NetworkSecurityRule::Dependencies{
                      k.notifier,
                      [addressSource = k.addresses.get()] {
                          const auto addresses = addressSource->read();
                          const SysfsNetworkLinks links;
                          return addresses ? ActiveNetworkIdentifier::activeVPNInterfaces(
                                                 *addresses, [&links](const QString& name) { return links.isTunnel(name); })
                                           : QStringList();
                      },
                      [lookup = k.publicAddress.get()] { return lookup->currentAddress(false); }, publishAlert, {}});
    k.networkRuleInstalled.emplace(*k.networkRule);

    // The recorder over the stores, the checks and the milestone readings
    // (appRecorderServices borrows them all), then the engine it records.
    k.milestoneReadings = std::make_shared<RelayedMilestoneReadings>();
    if (k.writer)
        k.recorder = std::make_shared<PassRecorder>(
            appRecorderServices(k),
            *k.metricHistory, k.writer, k.machine, [] { return Date::now(); });
    k.engine = std::make_unique<TelemetryEngine>(TelemetryEngine::Dependencies{
        std::make_unique<TelemetryProviderSet>(
            LinuxTelemetrySources::make(
                k.readers->root(),
                LinuxTelemetrySources::Services{
                    k.dbus.get(), k.addresses.get(),
                    [types = k.interfaceTypes.get()](const QString& name) { return types->isCellular(name); },
                    [] { return DesktopApplicationIndex::shared(); }}),
            ServiceOwnerResolver::processOwnerLookup([] { return DesktopApplicationIndex::shared(); }), k.fans.get()),
        std::make_shared<SystemTelemetryClock>(), std::make_shared<InsightsEngine>(std::function<Date()>{}, osrelease::systemName()),
        k.recorder});
    k.engineInstalled.emplace(*k.engine);
    k.alertRules = std::make_unique<AlertRulesController>(
        settings, AlertRulesController::Dependencies{
                      k.notifier, k.networkRule.get(),
                      [alerts = k.diskAlerts.get()](const DiskSample& sample) { alerts->evaluateDiskSample(sample); },
                      publishAlert,
                      [engine = k.engine.get()](QObject* context, AlertRulesController::SnapshotHandler handler) {
                          return engine->subscribe(context, std::move(handler));
                      },
                      {}, osrelease::systemName()});
    k.alertRulesInstalled.emplace(*k.alertRules);
    k.lifecycle = std::make_unique<LifecycleObserver>(*k.engine, std::make_shared<LogindLifecycleEventSource>());

    // The parts made on first use through their accessors.
    installOnDemandParts(k);

    // After the battery health maker, whose saver it keeps.
    // libimobiledevice (quorvel-phone.so) is opened once usbmuxd's socket
    // exists, that is once a phone or tablet has been plugged in.
    k.mobileDevices = std::make_unique<OnDemandMobileDeviceBridge>(
        [] {
            using Entry = MobileDeviceBridge* (*)();
            return reinterpret_cast<Entry>(openProgramModule(programModules::phone))();
        },
        OnDemandMobileDeviceBridge::standardDaemonSocket());
    k.connectedDevices = std::make_unique<ConnectedDeviceProvider>(
        *k.mobileDevices, BatteryHealthPreference::shared().bridgedReadingSaver(), settings);
    // The gate keeps two stores from claiming the same due summary.
    k.publishGate = std::make_unique<CrossDevicePublishGate>();
}

void AppAssembly::makeParts()
{
    // Each part over the graph and the parts before it; their engines are
    // made in the launch sequence.
    m_control = std::make_unique<ControlAssembly>(m_kit);
    m_lan = std::make_unique<LanAssembly>(m_kit);
    PrivacyAssembly::Hooks privacy;
    privacy.publishSecurityAlert = [this](EcosystemSecurityAlertKind kind, const QString& title, const QString& detail,
                                          Date now) { publishSecurityAlert(kind, title, detail, now); };
    privacy.pauseLanChannel = [this](bool paused) {
        if (m_lan)
            m_lan->setPaused(paused);
    };
    privacy.headsUp = [this]() -> HeadsUpPresenter* { return m_capture ? m_capture->headsUp() : nullptr; };
    m_privacy = std::make_unique<PrivacyAssembly>(m_kit, *m_control, std::move(privacy));
    m_sync = std::make_unique<SyncAssembly>(m_kit, *m_control, *m_privacy, *m_lan);
    m_capture = std::make_unique<CaptureAssembly>(m_kit, *m_control);
    m_shortcuts = std::make_unique<ShortcutsAssembly>(m_kit, *m_control, *m_capture);
    m_dataPlan = std::make_unique<DataPlanAssembly>(m_kit);
    m_screens = std::make_unique<ScreenFactory>(m_kit, *m_control, *m_capture, *m_sync);
    m_screens->useDataPlan(m_dataPlan.get());
    // The settings window over the screens' update check and dismissal guard.
    m_preferences = std::make_unique<PreferencesAssembly>(
        m_kit, PreferencesAssembly::Parts{*m_screens, *m_capture, *m_control, *m_sync, *m_lan, *m_privacy, *m_shortcuts}, *m_language);
    // The first-run window over the screens' dismissal guard and the control
    // part's sound server (made at launch), which its permission probe asks.
    m_onboarding = std::make_unique<OnboardingAssembly>(m_kit, *m_screens, *m_control);
    m_preferences->useSetupWizard([controller = QPointer<OnboardingWindowController>(&m_onboarding->controller())] {
        if (controller)
            controller->show();
    });
}

AppAssembly::~AppAssembly()
{
    // Each part goes before what it uses. First what the end of the X server
    // would run, then the windows, which draw on everything below.
    m_displayLoss.reset();
    m_onboarding.reset();
    m_preferences.reset();
    m_screens->closeWindows();
    // The shortcuts run the capture, privacy and control engines.
    m_shortcuts.reset();
    UserNotifier::installShared(nullptr);
    DisplayInfoProvider::setMainDisplaySource(nullptr);
    // The screenshots and the recorder use the clipboard and the sound server.
    m_capture.reset();
    // The sync manager uses the control engines, keep-awake, the clipboard
    // vault, the LAN channel, the Bluetooth readers and the clipboard.
    m_sync.reset();
    m_lan.reset();
    // The camera and microphone guard uses the control engines' sound server.
    m_privacy.reset();
    // The secondary tray icons read the kit's Bluetooth readers.
    m_screens.reset();
    m_control.reset();
    // Then the kit graph, in reverse of its making, and last the lock.
}

std::unique_ptr<SingleInstanceGuard> AppAssembly::onlyCopy()
{
    auto guard = std::make_unique<SingleInstanceGuard>(SingleInstanceGuard::Options{});
    switch (guard->acquire()) {
    case SingleInstanceGuard::Start::alone:
        break;
    case SingleInstanceGuard::Start::tookOver:
        qCInfo(appLog) << "the copy that was running quit; this one takes over";
        break;
    case SingleInstanceGuard::Start::ended:
        qCWarning(appLog) << "the copy that was running did not quit in time and was ended";
        break;
    }
    QObject::connect(guard.get(), &SingleInstanceGuard::quitRequested, &m_app, [this] { quitForNewerCopy(); });
    // The language was read and applied before; its choice is written back
    // only now. Writing takes the settings file's lock, which a copy that
    // hangs may hold: only this copy runs from here on.
    m_language->bootstrap();
    return guard;
}

void AppAssembly::connectApplication()
{
    QObject::connect(&m_app, &QGuiApplication::applicationStateChanged, &m_app, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            NotificationCenter::shared().post(
                QString::fromLatin1(BatteryChargeSessionStore::applicationDidBecomeActive));
    });
    // Quitting suspends sampling, which writes the day's network usage, the
    // device cache and the open network session; a stuck store cannot hold
    // the quit up for more than a few seconds.
    // A quit from the menu, a termination signal (a logout through logind, a
    // service stop) and the session manager's end of the session (which quits
    // the application) all arrive here.
    QObject::connect(&m_app, &QCoreApplication::aboutToQuit, &m_app, [this] { runTerminationSteps(); });
}

void AppAssembly::publishSecurityAlert(EcosystemSecurityAlertKind kind, const QString& title, const QString& detail,
                                       Date now)
{
    if (m_sync)
        m_sync->publishSecurityAlert(kind, title, detail, now);
}

void AppAssembly::finishLaunching()
{
    // In the order the launch sequence gives; the steps named in
    // missingLaunchSteps have no part to start yet.
    //
    // No other copy is looked for a second time: this one holds the
    // single-instance lock for as long as it runs, so none can have started.
    // The first-run wizard asks whether to start at login: until it is
    // finished or skipped, no autostart entry is written.
    if (FeatureVisibilityStore::shared().hasCompletedOnboarding())
        LaunchAtLoginPreference::shared().setupDefaultIfNeeded();
    else
        LaunchAtLoginPreference::shared().repairIfNeeded();
    // Applications a run that ended without its quit steps (a crash, a kill)
    // left frozen run again.
    if (const int resumed = ProcessManager::shared().resumeLeftFrozen())
        qCInfo(appLog) << resumed << "applications left frozen by the last run resumed";
    // Keep-awake comes before the hub: the hub asks it whether it needs
    // samples as soon as it sets the cadence, and keep-awake's own start may
    // already begin an automatic session.
    m_control->makeKeepAwake();
    // The alert rules are fed by the engine from now on while one is on.
    m_kit.alertRules->startFeeding();
    // The overflow chevron comes before every secondary icon, which registers
    // with it; the Bluetooth batteries icon shows at once when it was left on.
    makeBluetoothReaders(m_kit);
    m_screens->makeSecondaryItems();
    // The control engines: microphone mute, dual audio (which removes a
    // combined output an earlier run left), media and power commands, the
    // screen preview and external displays (whose start puts back ramps an
    // earlier run left dimmed).
    m_control->makeEngines();
    // Window snapping, whose drag monitor watches the pointer from now on
    // while its module is switched on.
    m_control->makeWindowSnap(FeatureVisibilityStore::shared());
    // The camera and microphone guard (over the control engines' sound
    // server), re-armed (and blocking) when it was armed last time.
    m_privacy->makeEngines();
    // The microphone mute feature with its badge, the keyboard cleaning lock
    // (listening for its notification from now on), the actions' flows, then
    // the shortcuts controller, whose binding of the mute's identifier
    // replaces the feature's. Before the hub, whose menu and popover toggle
    // the mute through the feature, show the combinations and run the same flows.
    m_shortcuts->make({[this] { return m_capture->headsUp(); }, [this] { m_screens->toggleClipboardVault(); }});
    m_screens->useShortcuts({m_shortcuts->micMute(), m_shortcuts->shortcuts(), m_shortcuts->flows(),
                             m_shortcuts->keyboardLock()});
    m_screens->useDesktopControl(m_privacy->desktopControl());
    // The tray hub, after keep-awake and the secondary icons it uses.
    m_screens->showStatusItem();
    // Battery milestones and security alerts shared with the other machines,
    // before the sync manager, which reads their entries.
    m_sync->makeRelays();
    // The cross-device sync manager: this computer's summary in the sync
    // folder, the other machines', the device list and the targets file. It
    // reads the clipboard's text for the summary; the monitor made next uses
    // the same source.
    m_kit.clipboard = std::make_unique<QtClipboardSource>();
    m_sync->makeSyncManager();
    m_screens->useDeviceList();
    m_kit.connectedDevices->start();
    // Daily looks at the update feed, when one is configured.
    m_screens->updater().startIfNeeded();
    // The clipboard monitor keeps what the user copies in the vault from now
    // on; without X11 it stays off and says why.
    m_privacy->startClipboardMonitor();
    // The clipboard's tray icon and vault window over the monitor, after the
    // overflow chevron and the hub whose menu switches them.
    m_screens->makeClipboardScreens(*m_privacy->clipboardVault(), *m_privacy->clipboardMonitor(),
                                    *m_privacy->frontmost());
    // Screenshots from the tray menu, confirmed by the heads-up card; then
    // the screen recorder over the control engines' sound server.
    m_capture->makeScreenshots();
    // The Screenshot Studio over the screenshots, holding the popover open while it shows.
    m_capture->makeScreenshotStudio(DesktopColorScheme::shared(), m_screens->dismissGuard());
    m_capture->makeScreenRecorder();
    m_screens->useScreenRecorder();
    // Every engine the settings window edits is made by now: a section left
    // without one stops the program here, in the tests, not in front of a user.
    m_preferences->requireEverySection();
    // The data-plan widget's snapshot, now and at each new day.
    m_dataPlan->start();
    // Last, the first-run window, while onboarding was never completed (the
    // popover offers it again each time it opens until it is).
    m_onboarding->showIfNeeded();

    for (const MissingStep& missing : missingLaunchSteps)
        qCDebug(appLog) << "launch step skipped:" << missing.step << "-" << missing.reason;
    qCDebug(appLog) << "launched";
}

void AppAssembly::runTerminationSteps()
{
    if (m_terminated)
        return;
    m_terminated = true;
    // A recording under way is the user's work: it is finished and saved as
    // Stop saves it, before anything else, and told of at the next start.
    if (m_capture)
        m_capture->finishRecordingForShutdown();
    // Keep-awake lets every hold go, so this computer may sleep again. It does
    // not exist when the program quits before its launch sequence ran.
    if (KeepAwakeController* keepAwake = m_control->keepAwake()) {
        keepAwake->disable();
        qCDebug(appLog) << "keep-awake switched off";
    }
    // No LAN command runs while the program ends (or relaunches for an update).
    m_lan->stop();
    // The keyboard comes back if it was locked for cleaning.
    m_shortcuts->endKeyboardLock();
    // Nothing this program froze stays stopped after it.
    ProcessManager::shared().resumeAll();
    if (m_screens)
        m_screens->resumeFrozenTools();

    // Then the last writes: suspending the sampling writes the day's network
    // usage, the device cache and the open network session; a stuck store
    // cannot hold the quit up for more than a few seconds.
    // Sharing to two outputs ends and dimmed screens come back: neither may
    // outlive the program.
    // Blocking ends with the program (the microphone comes back as it was);
    // the guard stays armed for the next start.
    m_privacy->endBlocking();
    m_control->restoreOutputsAndScreens();

    m_kit.connectedDevices->stop();
    QFuture<void> flushed = m_kit.engine->setCadence(Cadence::suspended);
    const QDeadlineTimer deadline(quitFlushDeadlineMs);
    while (!flushed.isFinished() && !deadline.hasExpired())
        QThread::msleep(10);
    m_kit.lifecycle->stop();
    qCDebug(appLog) << "termination steps done";
}

void AppAssembly::quitForNewerCopy()
{
    // A request that arrives while the program is still starting is kept
    // until the event loop runs: a quit asked for before would be lost.
    m_quitRequested = true;
    if (m_inEventLoop)
        m_app.quit();
}

int AppAssembly::run()
{
    // A logout or a service stop quits like the menu does, so the shutdown
    // writes run; so does the end of the X server. Taken over only now: a
    // quit asked for in a wait during start-up would end that wait, not the
    // program.
    quitOnTerminationSignals(m_app);
    m_displayLoss = std::make_unique<XcbDisplayLossWatch>(m_app, [this] { runTerminationSteps(); });
    QTimer::singleShot(0, &m_app, [this] {
        m_inEventLoop = true;
        if (m_quitRequested) {
            m_app.quit();
            return;
        }
        finishLaunching();
    });
    const int status = m_app.exec();
    runTerminationSteps();
    return status;
}

} // namespace quorvel
