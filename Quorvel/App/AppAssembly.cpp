#include "Quorvel/App/AppAssembly.h"

#include "Quorvel/App/AppLanguageStore.h"
#include "Quorvel/App/MacUpdaterController.h"
#include "Quorvel/App/MenuBarOverflowController.h"
#include "Quorvel/App/QuorvelVersion.h"
#include "Quorvel/Bluetooth/BluetoothStatusItemController.h"
#include "Quorvel/App/SingleInstanceGuard.h"
#include "Quorvel/App/MenuBarPreferences.h"
#include "Quorvel/App/PopoverWindow.h"
#include "Quorvel/App/StatusItemController.h"
#include "Quorvel/App/TelemetryStore.h"
#include "Quorvel/Power/BatteryHistoryViewModel.h"
#include "Quorvel/Power/BatteryHistoryViewer.h"
#include "Quorvel/Power/BatteryHistoryWindow.h"
#include "Quorvel/App/TrayStatusItem.h"
#include "Quorvel/Dashboard/DashboardContext.h"
#include "Quorvel/Dashboard/OverviewContext.h"
#include "Quorvel/Dashboard/OverviewTabView.h"
#include "Quorvel/Popover/PanelSelection.h"
#include "Quorvel/Popover/PopoverServices.h"
#include "Quorvel/Popover/PopoverView.h"
#include "Quorvel/Power/PowerTabView.h"
#include "Quorvel/Storage/DisksTabView.h"
#include "Quorvel/Devices/ConnectedDevicesTabView.h"
#include "Quorvel/Devices/DeviceIdentitySections.h"
#include "Quorvel/Devices/DevicesTabSource.h"
#include "QuorvelWidgets/Views/MultiDeviceBatteryView.h"

#include "QuorvelKit/Care/AlertRulesController.h"
#include "QuorvelKit/Care/BatteryHealthPreference.h"
#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Care/DiskAlertController.h"
#include "QuorvelKit/Care/InsightsEngine.h"
#include "QuorvelKit/Care/NetworkSecurityRule.h"
#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Care/ProcessManager.h"
#include "QuorvelKit/Care/USBThunderboltInspectorEngine.h"
#include "QuorvelKit/Control/DualAudioShareEngine.h"
#include "QuorvelKit/Control/ExternalDisplayDDCController.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Control/MacMediaAndPowerController.h"
#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Control/ScreenPreviewCapture.h"
#include "QuorvelKit/Foundation/FeatureVisibilityStore.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/LaunchAtLoginPreference.h"
#include "QuorvelKit/Foundation/LocalDeviceIdentity.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/TerminationSignals.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/FallbackCloudKeyStorage.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/FolderCloudRecordStore.h"
#include "QuorvelKit/Platform/Linux/BlueZDevices.h"
#include "QuorvelKit/Platform/Linux/DBusBluetoothBatteryWatch.h"
#include "QuorvelKit/Platform/Linux/UPowerAccessoryBatteries.h"
#include "QuorvelKit/Platform/Linux/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/DesktopEntryFile.h"
#include "QuorvelKit/Platform/Linux/FirewalldZoneControl.h"
#include "QuorvelKit/Platform/Linux/FreedesktopActivationCard.h"
#include "QuorvelKit/Platform/Linux/FreedesktopUserNotifier.h"
#include "QuorvelKit/Platform/Linux/HostnameSource.h"
#include "QuorvelKit/Platform/Linux/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/LinuxDeviceIdentitySource.h"
#include "QuorvelKit/Platform/Linux/LinuxDriveHealthSource.h"
#include "QuorvelKit/Platform/Linux/LinuxExternalVolumeSource.h"
#include "QuorvelKit/Platform/Linux/LibddcutilBus.h"
#include "QuorvelKit/Platform/Linux/LinuxICMPPing.h"
#include "QuorvelKit/Platform/Linux/LinuxPowerCommands.h"
#include "QuorvelKit/Platform/Linux/LinuxInterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/LinuxMobileDeviceBridge.h"
#include "QuorvelKit/Platform/Linux/LinuxNetworkPathSource.h"
#include "QuorvelKit/Platform/Linux/LinuxRunningApplicationMonitor.h"
#include "QuorvelKit/Platform/Linux/AresHostnameResolver.h"
#include "QuorvelKit/Platform/Linux/AvahiServiceAdvertiser.h"
#include "QuorvelKit/Platform/Linux/OpenSSLRandomSource.h"
#include "QuorvelKit/Platform/Linux/SysfsLANInterfaceFacts.h"
#include "QuorvelKit/Platform/Linux/LinuxRunningApplicationSource.h"
#include "QuorvelKit/Platform/Linux/NetlinkSocketTable.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"
#include "QuorvelKit/Platform/Linux/LinuxTelemetryProviders.h"
#include "QuorvelKit/Platform/Linux/LinuxWiFiSource.h"
#include "QuorvelKit/Platform/Linux/LogindLifecycleEventSource.h"
#include "QuorvelKit/Platform/Linux/LogindPowerAssertions.h"
#include "QuorvelKit/Platform/Linux/LogindScreenLocker.h"
#include "QuorvelKit/Platform/Linux/LogindSessionEventSource.h"
#include "QuorvelKit/Platform/Linux/LowPowerModeMonitor.h"
#include "QuorvelKit/Platform/Linux/MachineFactsReader.h"
#include "QuorvelKit/Platform/Linux/MprisMediaPlayers.h"
#include "QuorvelKit/Platform/Linux/OsRelease.h"
#include "QuorvelKit/Platform/Linux/SysfsBusDevices.h"
#include "QuorvelKit/Platform/Linux/SysfsFans.h"
#include "QuorvelKit/Platform/Linux/SysfsNVMeDrive.h"
#include "QuorvelKit/Platform/Linux/Nl80211Client.h"
#include "QuorvelKit/Platform/Linux/PciDevices.h"
#include "QuorvelKit/Platform/Linux/PidfdProcessControl.h"
#include "QuorvelKit/Platform/Linux/PowerSupplyRegistry.h"
#include "QuorvelKit/Platform/Linux/PortalColorScheme.h"
#include "QuorvelKit/Platform/Linux/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/ProcSelfUsage.h"
#include "QuorvelKit/Platform/Linux/LinuxDesktopControl.h"
#include "QuorvelKit/Platform/Linux/LinuxDeviceActivitySource.h"
#include "QuorvelKit/Platform/Linux/PortalFlatpakPermissions.h"
#include "QuorvelKit/Platform/Linux/XcbApplicationWindows.h"
#include "QuorvelKit/Platform/Linux/ProcessApplicationNamer.h"
#include "QuorvelKit/Platform/Linux/PulseAudioBackend.h"
#include "QuorvelKit/Capture/CaptureSessionCoordinator.h"
#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Platform/Linux/FFmpegMovieWriter.h"
#include "QuorvelKit/Platform/Linux/LinuxScreenRecordingBackend.h"
#include "QuorvelKit/Platform/Linux/PortalScreenCast.h"
#include "QuorvelKit/Platform/Linux/QtClipboardSource.h"
#include "QuorvelKit/Platform/Linux/FreedesktopFileRevealer.h"
#include "QuorvelKit/Platform/Linux/TrayHostWatcher.h"
#include "QuorvelKit/Platform/Linux/PortalCaptureTool.h"
#include "QuorvelKit/Platform/Linux/X11CaptureTool.h"
#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Capture/VideoCompressionEngine.h"
#include "QuorvelKit/Platform/Linux/BootTimeClock.h"
#include "QuorvelKit/Platform/Linux/FFmpegMovieBackend.h"
#include "QuorvelKit/Platform/Linux/PosixMediaFileOps.h"
#include "QuorvelKit/Capture/ImageCompressionEngine.h"
#include "QuorvelKit/Capture/MediaCompressionPreferencesStore.h"
#include "QuorvelKit/Capture/OCREngine.h"
#include "QuorvelKit/Platform/Linux/LinuxStillImageCodecs.h"
#include "QuorvelKit/Platform/Linux/TesseractTextRecognizer.h"
#include "QuorvelKit/Platform/Linux/ZXingBarcodeDetector.h"
#include "QuorvelKit/Foundation/TrashHelper.h"
#include "QuorvelWidgets/Views/ScreenshotHUD.h"
#include "QuorvelKit/Platform/Linux/QtScreenGrabber.h"
#include "QuorvelKit/Platform/Linux/RtnetlinkChangeWatch.h"
#include "QuorvelKit/Platform/Linux/SecretServiceKeyStorage.h"
#include "QuorvelKit/Platform/Linux/SysfsBacklight.h"
#include "QuorvelKit/Platform/Linux/SysfsNetworkLinks.h"
#include "QuorvelKit/Platform/Linux/UDisksVolumeEjector.h"
#include "QuorvelKit/Platform/Linux/X11RandrDisplays.h"
#include "QuorvelKit/Platform/Linux/X11UserActivitySource.h"
#include "QuorvelKit/Platform/Linux/XcbDisplayLossWatch.h"
#include "QuorvelKit/Platform/Linux/XcbFrontmostApplicationControl.h"
#include "QuorvelKit/Platform/Linux/XcbWindowOwnerSource.h"
#include "QuorvelKit/Platform/Linux/XdgAutostartLoginItem.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Cleaner/InstalledAppEntry.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"
#include "QuorvelKit/Privacy/StealthSecurityShieldEngine.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"
#include "QuorvelKit/Privacy/PrivacyAuditEngine.h"
#include "QuorvelKit/Privacy/ClipboardMonitor.h"
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"
#include "QuorvelKit/Privacy/PublicIPLookup.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"
#include "QuorvelKit/Platform/Linux/DesktopNotificationSettings.h"
#include "QuorvelKit/Stores/BatteryHistoryStore.h"
#include "QuorvelKit/Stores/BatteryHistoryStoreService.h"
#include "QuorvelKit/Stores/ChargeSessionStoreService.h"
#include "QuorvelKit/Stores/DeviceCacheStoreService.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/NetworkSessionStore.h"
#include "QuorvelKit/Stores/NetworkSessionStoreService.h"
#include "QuorvelKit/Stores/NetworkUsageStore.h"
#include "QuorvelKit/Stores/NetworkUsageStoreService.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"
#include "QuorvelKit/Stores/PassRecorder.h"
#include "QuorvelKit/Stores/WidgetReloadFiles.h"
#include "QuorvelKit/Stores/PersistentDeviceCache.h"
#include "QuorvelKit/Telemetry/ActiveNetworkIdentifier.h"
#include "QuorvelKit/Telemetry/ActivePathTracker.h"
#include "QuorvelKit/Telemetry/AirPodsBatteryProvider.h"
#include "QuorvelKit/Telemetry/AppEnergyFootprintTracker.h"
#include "QuorvelKit/Telemetry/BatteryProvider.h"
#include "QuorvelKit/Telemetry/BluetoothBatteryProvider.h"
#include "QuorvelKit/Telemetry/MemoryProvider.h"
#include "QuorvelKit/Telemetry/ConnectedDeviceProvider.h"
#include "QuorvelKit/Telemetry/DeviceIdentityProvider.h"
#include "QuorvelKit/Telemetry/DeviceExportFolders.h"
#include "QuorvelKit/Telemetry/ScreenDetails.h"
#include "QuorvelKit/Platform/Linux/LinuxDisplayDescriptions.h"
#include "QuorvelKit/Telemetry/DisplayInfoProvider.h"
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"
#include "QuorvelKit/Sync/BatteryMilestoneRelay.h"
#include "QuorvelKit/Sync/BatteryMilestoneTransport.h"
#include "QuorvelKit/Sync/EcosystemSecurityAlertRelay.h"
#include "QuorvelKit/Sync/CrossDevicePublishGate.h"
#include "QuorvelKit/Sync/CrossDeviceSyncManager.h"
#include "QuorvelKit/Sync/SyncManagerDeviceListSource.h"
#include "QuorvelKit/Stores/SharedDevicesFileSource.h"
#include "QuorvelKit/Telemetry/WidgetReloadService.h"
#include "QuorvelKit/Sync/EcosystemDeviceList.h"
#include "QuorvelKit/Sync/LANAuthTokenStore.h"
#include "QuorvelKit/Sync/LANNetworkUtilities.h"
#include "QuorvelKit/Sync/LANRemoteServer.h"
#include "QuorvelKit/Telemetry/FanSpeedProvider.h"
#include "QuorvelKit/Telemetry/LifecycleObserver.h"
#include "QuorvelKit/Telemetry/MacWiFiInfoTracker.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"
#include "QuorvelKit/Telemetry/SystemInfoProvider.h"
#include "QuorvelKit/Telemetry/StorageActionQueue.h"
#include "QuorvelKit/Telemetry/SystemTelemetryClock.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelKit/Telemetry/WiFiNameFallback.h"
#include "QuorvelWidgets/Views/DesktopColorScheme.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QDeadlineTimer>
#include <QDir>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QNetworkAccessManager>
#include <QtConcurrent/QtConcurrentRun>
#include <QProcessEnvironment>
#include <QScreen>
#include <QFileDialog>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <optional>

#include <unistd.h>

namespace quorvel {

// The telemetry passes' battery readings, handed to the milestone relay once
// launch has made it (and never after it is gone).
class RelayedMilestoneReadings final : public BatteryMilestoneService {
public:
    QPointer<BatteryMilestoneRelay> relay;

    void recordLocalState(int percentage, bool isCharging, std::optional<int> chargeTarget,
                          std::optional<int> lowThreshold, Date now) override
    {
        if (relay)
            relay->recordLocalState(percentage, isCharging, chargeTarget, lowThreshold, now);
    }
};

namespace {

// Debug messages (the skipped steps, the sequences' ends) are off unless the
// logging rules ask for them.
Q_LOGGING_CATEGORY(appLog, "quorvel.app", QtInfoMsg)

// Quitting waits this long at most for the suspension flush.
constexpr int quitFlushDeadlineMs = 3000;

// The program's own processor share is measured over two seconds (the kernel
// counts CPU time in 10 ms ticks, so the share is good to half a point), after
// a pause of one second that lets the screen asking for it finish drawing.
constexpr int appEnergyWindowMs = 2000;
constexpr int appEnergySettleMs = 1000;

// Steps of the start-up and termination sequences whose parts this program
// does not have yet, each with why; named once here so the sequences below
// read in their full order.
struct MissingStep {
    const char* step;
    const char* reason;
};

constexpr MissingStep missingLaunchSteps[] = {
    {"clipboard status item", "not built yet"},
    {"microphone mute shortcut and badge", "not built yet (the mute engine runs)"},
    {"global shortcuts", "not built yet"},
    {"window-snap drag monitor", "not built yet"},
    {"camera mirror hooks of the guard", "the camera mirror is not built yet"},
    {"remote notifications", "this system has no push service for the program"},
};

// Made wherever first asked for, kept on the main thread like everything the
// assembly makes there itself.
template <typename T>
std::unique_ptr<T> onMainThread(std::unique_ptr<T> made)
{
    if (auto* app = QCoreApplication::instance(); app && made->thread() != app->thread())
        made->moveToThread(app->thread());
    return made;
}

QApplication& appIdentified(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    return app;
}

QString appConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/quorvel");
}

SystemInfo appSystemInfo(ScreenDisplaySource& display)
{
    // Registered with the display facts first, so every later reader of the
    // main display (the screens) sees the same source the facts were read over.
    DisplayInfoProvider::setMainDisplaySource(std::shared_ptr<MainDisplaySource>(&display, [](MainDisplaySource*) {}));
    return SystemInfoProvider::gather(MachineFactsReader::read(), &display, true);
}

std::shared_ptr<UserNotifier> appNotifier(DBusClient& dbus)
{
    FreedesktopNotifierOptions options;
    options.beep = [] { QApplication::beep(); };
    auto notifier = std::make_shared<FreedesktopUserNotifier>(dbus, std::move(options));
    UserNotifier::installShared(notifier);
    return notifier;
}

// The stores the recorder feeds, with the charge-limit and disk checks and the
// widget program's reload requests; the milestone relay stays its do-nothing
// base for now.
PassRecorder::Services appRecorderServices(const AppGroupContainer& container,
                                           std::shared_ptr<const AppGroupWriter> writer, CloudKeyValueStore& cloud,
                                           const ThisMachine& machine, const SystemInfo& facts,
                                           NetworkSessionStore& sessions,
                                           PersistentDeviceCache& cache, BatteryChargeSessionStore& chargeSessions,
                                           ChargeLimitController& chargeLimit, DiskAlertController& diskAlerts,
                                           std::function<QString()> currentNetworkName,
                                           std::shared_ptr<BatteryMilestoneService> milestones)
{
    PassRecorder::Services services;
    services.batteryMilestones = std::move(milestones);
    const QString historyPath = container.fileURL(QString::fromLatin1(BatteryHistoryStore::databaseFileName));
    // The databases are opened on first use, on whichever thread needs them.
    services.batteryHistory = std::make_shared<BatteryHistoryStoreService>([historyPath, &cloud, machine] {
        BatteryHistoryStore::Options options;
        options.databasePath = historyPath;
        options.cloud = &cloud;
        options.machine = machine;
        return std::make_unique<BatteryHistoryStore>(std::move(options));
    });
    const QString usagePath = container.fileURL(QString::fromLatin1(NetworkUsageStore::fileName));
    services.networkUsage = std::make_shared<NetworkUsageStoreService>(
        [usagePath, identity = NetworkUsageStore::identityOf(machine), name = std::move(currentNetworkName)] {
            NetworkUsageStore::Dependencies dependencies;
            dependencies.identity = [identity] { return identity; };
            dependencies.currentNetworkName = name;
            return std::make_unique<NetworkUsageStore>(usagePath, std::move(dependencies));
        });
    services.networkSessions = std::make_shared<NetworkSessionStoreService>(sessions);
    services.deviceCache = std::make_shared<DeviceCacheStoreService>(cache, facts);
    services.chargeSessions = std::make_shared<ChargeSessionStoreService>(chargeSessions);
    // The assembly owns the checks; the recorder only borrows them.
    services.chargeLimit = std::shared_ptr<ChargeLimitService>(&chargeLimit, [](ChargeLimitService*) {});
    services.diskAlerts = std::shared_ptr<DiskAlertService>(&diskAlerts, [](DiskAlertService*) {});
    services.widgets = std::make_shared<WidgetReloadFiles>(std::move(writer));
    return services;
}

// The popover's services with the update check's pending version for its banner.
class AppPopoverServices final : public PopoverServices {
public:
    AppPopoverServices(RAMPurgeController purge, MacUpdaterController& updater)
        : PopoverServices(std::move(purge)), m_updater(updater)
    {
        QObject::connect(&updater, &MacUpdaterController::changed, this, &PopoverServices::pendingUpdateChanged);
    }

    std::optional<QString> pendingUpdateVersion() const override { return m_updater.pendingUpdateVersion(); }
    void installUpdate() override { m_updater.checkForUpdates(); }

private:
    MacUpdaterController& m_updater;
};

MacUpdaterController::Dependencies updaterDependencies(Settings& settings, QNetworkAccessManager& network)
{
    MacUpdaterController::Dependencies updater;
    updater.settings = &settings;
    updater.network = &network;
    updater.currentVersion = QStringLiteral(QUORVEL_VERSION);
    // No screen recorder runs on this computer yet: automatic checks are never deferred.
    updater.bringToFront = [] {};
    return updater;
}

// Keep-awake's external-display trigger: a screen other than a laptop's own
// panel is one whose connector is not a built-in one.
bool externalScreenAttached()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(), [](const QScreen* screen) {
        return !ScreenDisplaySource::isBuiltInConnector(screen->name());
    });
}

// Whether tray icons can dock now. Our own look comes first: Qt decides once
// per process, when its tray is first asked, whether icons go to a
// StatusNotifierWatcher, so without any tray it is not asked until one comes up.
bool trayIsUp(const TrayHostWatcher& hosts)
{
    return hosts.isHostPresent() && TrayStatusItem::isAvailable();
}

} // namespace

AppAssembly::AppAssembly(QApplication& app)
    : m_app(appIdentified(app)),
      m_settings(std::make_unique<Settings>(Settings::defaultFilePath())),
      m_settingsInstalled(*m_settings),
      m_language(std::make_unique<AppLanguageStore>(*m_settings, AppLanguageStore::Options{})),
      m_instance(onlyCopy()),
      m_display(std::make_unique<ScreenDisplaySource>()),
      m_systemInfo(appSystemInfo(*m_display)),
      m_systemInfoInstalled(m_systemInfo),
      m_dbus(std::make_unique<LinuxDBusClient>()),
      m_dbusInstalled(*m_dbus),
      m_container(std::make_unique<AppGroupContainer>(AppGroupContainer::defaultFolder())),
      m_containerInstalled(*m_container),
      // Only the copy that holds the shared folder's lock records; a second
      // copy gets no writer and so no recorder (it says so once).
      m_writer(AppGroupWriter::acquire(*m_container)),
      m_hostname(std::make_unique<HostnameSource>(*m_dbus)),
      m_machine(ThisMachine::of(LocalDeviceIdentity::deviceID(*m_settings), m_hostname->displayName(), m_systemInfo)),
      m_secretService(std::make_unique<SecretServiceKeyStorage>()),
      m_keyFile(std::make_unique<FileCloudKeyStorage>(appConfigFolder() + QStringLiteral("/cloud-account.key"))),
      m_keyStorage(std::make_unique<FallbackCloudKeyStorage>(*m_secretService, *m_keyFile,
                                                             appConfigFolder() + QStringLiteral("/cloud-account.json"))),
      m_cloudAccount(std::make_unique<CloudAccount>(*m_keyStorage, appConfigFolder() + QStringLiteral("/cloud-account.lock"))),
      m_cloudAccountInstalled(*m_cloudAccount),
      m_cloud(std::make_unique<FolderCloudKeyValueStore>(*m_cloudAccount, SyncFolder::configuredRoot(*m_settings),
                                                         SyncFolder::writerIDForThisProgram(*m_settings))),
      m_cloudInstalled(*m_cloud),
      m_notifier(appNotifier(*m_dbus)),
      m_addresses(std::make_unique<LinuxInterfaceAddressSource>()),
      m_interfaceTypes(std::make_unique<NetworkInterfaceTypeMonitor>(std::make_shared<LinuxNetworkPathSource>(*m_dbus),
                                                                    &RtnetlinkChangeWatch::start)),
      m_interfaceTypesInstalled(*m_interfaceTypes),
      m_path(std::make_unique<ActivePathTracker>(*m_interfaceTypes)),
      m_pathInstalled(*m_path),
      m_wifiSource(std::make_shared<LinuxWiFiSource>(*m_dbus, std::make_shared<Nl80211Client>(), QStringLiteral("/sys"))),
      m_wifi(MacWiFiInfoTracker::create(
          m_wifiSource, [source = m_wifiSource](double timeout) { return systemProfilerSSID(*source, timeout); },
          &Date::now, MacWiFiInfoTracker::Options{})),
      m_wifiInstalled(*m_wifi),
      m_fans(std::make_unique<FanSpeedProvider>(std::make_shared<SysfsFans>())),
      m_fansInstalled(*m_fans),
      m_metricHistory(std::make_unique<MetricHistoryStore>()),
      m_metricHistoryInstalled(*m_metricHistory),
      m_networkSessions(std::make_unique<NetworkSessionStore>(
          m_container->fileURL(QString::fromLatin1(NetworkSessionStore::fileName)),
          NetworkSessionStore::Dependencies{{}, [this] { return currentNetworkName(); }})),
      m_networkSessionsInstalled(*m_networkSessions),
      m_deviceCache(std::make_unique<PersistentDeviceCache>(
          m_container->fileURL(QString::fromLatin1(PersistentDeviceCache::fileName)), PersistentDeviceCache::Dependencies{})),
      m_deviceCacheInstalled(*m_deviceCache),
      m_chargeSessions(std::make_unique<BatteryChargeSessionStore>(*m_settings, *m_cloud, NotificationCenter::shared(),
                                                                   BatteryChargeSessionStore::factsOf(m_machine))),
      m_chargeSessionsInstalled(*m_chargeSessions),
      m_chargeLimit(std::make_unique<ChargeLimitController>(
          *m_settings,
          ChargeLimitController::Dependencies{m_notifier, {}, [name = m_machine.displayName] { return name; }, {}})),
      m_chargeLimitInstalled(*m_chargeLimit),
      m_diskAlerts(std::make_unique<DiskAlertController>(*m_settings, DiskAlertController::Dependencies{m_notifier, {}})),
      m_diskAlertsInstalled(*m_diskAlerts),
      m_publicAddress(std::make_unique<PublicIPLookup>(PublicIPLookup::Options{})),
      m_publicAddressInstalled(*m_publicAddress),
      m_networkRule(std::make_unique<NetworkSecurityRule>(
          *m_settings,
          NetworkSecurityRule::Dependencies{
              m_notifier,
              [this] {
                  const auto addresses = m_addresses->read();
                  const SysfsNetworkLinks links;
                  return addresses ? ActiveNetworkIdentifier::activeVPNInterfaces(
                                         *addresses, [&links](const QString& name) { return links.isTunnel(name); })
                                   : QStringList();
              },
              [this] { return m_publicAddress->currentAddress(false); },
              [this](EcosystemSecurityAlertKind kind, const QString& title, const QString& detail, Date now) {
                  publishSecurityAlert(kind, title, detail, now);
              },
              {}})),
      m_networkRuleInstalled(*m_networkRule),
      m_milestoneReadings(std::make_shared<RelayedMilestoneReadings>()),
      m_recorder(!m_writer ? std::shared_ptr<PassRecorder>()
                           : std::make_shared<PassRecorder>(
                                 appRecorderServices(*m_container, m_writer, *m_cloud, m_machine, m_systemInfo,
                                                     *m_networkSessions, *m_deviceCache, *m_chargeSessions, *m_chargeLimit, *m_diskAlerts,
                                                     [this] { return currentNetworkName(); }, m_milestoneReadings),
                                 *m_metricHistory, m_writer, m_machine, [] { return Date::now(); })),
      m_engine(std::make_unique<TelemetryEngine>(TelemetryEngine::Dependencies{
          std::make_unique<LinuxTelemetryProviders>(LinuxTelemetryProviders::Services{
              m_dbus.get(), m_addresses.get(),
              [this](const QString& name) { return m_interfaceTypes->isCellular(name); },
              [] { return DesktopApplicationIndex::shared(); }, m_fans.get()}),
          std::make_shared<SystemTelemetryClock>(), std::make_shared<InsightsEngine>(std::function<Date()>{}, osrelease::systemName()),
          m_recorder})),
      m_engineInstalled(*m_engine),
      m_alertRules(std::make_unique<AlertRulesController>(
          *m_settings,
          AlertRulesController::Dependencies{
              m_notifier, m_networkRule.get(),
              [this](const DiskSample& sample) { m_diskAlerts->evaluateDiskSample(sample); },
              [this](EcosystemSecurityAlertKind kind, const QString& title, const QString& detail, Date now) {
                  publishSecurityAlert(kind, title, detail, now);
              },
              [this](QObject* context, AlertRulesController::SnapshotHandler handler) {
                  return m_engine->subscribe(context, std::move(handler));
              },
              {}, osrelease::systemName()})),
      m_alertRulesInstalled(*m_alertRules),
      m_lifecycle(std::make_unique<LifecycleObserver>(*m_engine, std::make_shared<LogindLifecycleEventSource>())),
      m_loginItem(std::make_unique<XdgAutostartLoginItem>(XdgAutostartLoginItem::defaultAutostartFolder(),
                                                          QCoreApplication::applicationFilePath())),
      m_cloudRecordsMaker([this]() -> std::unique_ptr<CloudRecordStore> {
          QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
          if (runtime.isEmpty())
              runtime = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
          return std::make_unique<FolderCloudRecordStore>(*m_cloudAccount, SyncFolder::configuredRoot(*m_settings),
                                                          SyncFolder::writerIDForThisProgram(*m_settings),
                                                          runtime + QStringLiteral("/quorvel/cloud-assets"));
      }),
      m_batteryHealthMaker([this] {
          return onMainThread(
              std::make_unique<BatteryHealthPreference>(*m_settings, *m_cloud, NotificationCenter::shared()));
      }),
      m_featureVisibilityMaker([this] { return onMainThread(std::make_unique<FeatureVisibilityStore>(*m_settings)); }),
      m_launchAtLoginMaker([this] { return std::make_unique<LaunchAtLoginPreference>(*m_loginItem, *m_settings); }),
      m_deviceIdentityMaker([this] {
          LinuxDeviceIdentitySource::Sources sources;
          sources.dbus = m_dbus.get();
          sources.wifi = m_wifiSource.get();
          sources.graphicsAdapterName = primaryGraphicsAdapterName;
          return std::make_unique<DeviceIdentityProvider>(std::make_shared<LinuxDeviceIdentitySource>(sources));
      }),
      m_appEnergyMaker([this] {
          return std::make_unique<AppEnergyFootprintTracker>(
              [] { return ProcSelfUsage::readLive(); }, [this] { return LowPowerModeMonitor::read(*m_dbus); },
              appEnergyWindowMs, appEnergySettleMs, AppEnergyFootprintTracker::Clock::steady());
      }),
      m_colorSchemeMaker([this] {
          return onMainThread(std::make_unique<DesktopColorScheme>(
              std::make_unique<PortalColorScheme>(*m_dbus, QDBusConnection::sessionBus())));
      }),
      m_processManagerMaker(
          [] { return onMainThread(std::make_unique<ProcessManager>(std::make_shared<PidfdProcessControl>())); }),
      m_networkRadarMaker([this] { return makeNetworkRadar(); }),
      m_networkShieldMaker([this] { return makeNetworkShield(); }),
      m_mobileDevices(std::make_unique<LinuxMobileDeviceBridge>()),
      m_connectedDevices(std::make_unique<ConnectedDeviceProvider>(
          *m_mobileDevices, BatteryHealthPreference::shared().bridgedReadingSaver(), *m_settings)),
      // The gate keeps two stores from claiming the same due summary; the
      // sync manager becomes its publisher at launch.
      m_network(std::make_unique<QNetworkAccessManager>()),
      m_updater(std::make_unique<MacUpdaterController>(updaterDependencies(*m_settings, *m_network))),
      m_publishGate(std::make_unique<CrossDevicePublishGate>()),
      m_menuBar(std::make_unique<MenuBarPreferences>(*m_settings, NotificationCenter::shared())),
      m_panelSelection(std::make_unique<PanelSelection>(*m_settings)),
      m_popoverServices(std::make_unique<AppPopoverServices>(RAMPurgeController(std::make_shared<ProcMemorySource>()), *m_updater)),
      m_dashboard(std::make_unique<DashboardContext>(*m_settings, *m_cloud, *m_metricHistory, *m_engine,
                                                     *m_publicAddress, m_dismissGuard)),
      m_overview(makeOverviewContext())
{
    QApplication::setQuitOnLastWindowClosed(false);
    m_dashboard->services().openBatteryHistory = [this] { showBatteryHistory(); };
    m_dashboard->services().makeDeviceIdentitySections = [this](const SystemInfo& info) {
        return makeDeviceIdentitySections(info);
    };
    connectApplication();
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

QString AppAssembly::currentNetworkName() const
{
    return ActiveNetworkIdentifier::currentConnection(*m_path, *m_wifi).displayName;
}

std::unique_ptr<OverviewContext> AppAssembly::makeOverviewContext()
{
    OverviewContext::Dependencies overview;
    overview.purgeMemory = [this] { return m_popoverServices->purgeInactiveMemory(); };
    // Each quick speed test gets a tester of its own over the connection in use.
    overview.makeTester = [this, ping = std::make_shared<LinuxICMPPing>()] {
        NetworkSpeedTester::Dependencies tester;
        tester.connection = [this] { return ActiveNetworkIdentifier::resolvedConnection(*m_path, *m_wifi); };
        tester.mediumPresent = [this](ActiveConnectionMedium medium) {
            return NetworkSpeedTester::isMediumPresent(m_interfaceTypes->currentPath(), medium);
        };
        tester.ping = ping;
        return std::make_unique<NetworkSpeedTester>(*m_settings, std::move(tester));
    };
    overview.iconNames = [](const std::optional<QString>& id, const std::optional<QString>& executable) -> std::optional<QString> {
        const std::shared_ptr<const DesktopApplicationIndex> index = DesktopApplicationIndex::shared();
        const DesktopApplication* app = id ? index->byId(*id) : nullptr;
        if (!app && executable)
            app = index->byExecutable(*executable);
        if (!app || app->icon.isEmpty())
            return std::nullopt;
        return app->icon;
    };
    overview.connectionName = [this] { return currentNetworkName(); };
    return std::make_unique<OverviewContext>(*m_settings, ProcessManager::shared(), std::move(overview));
}

AppAssembly::~AppAssembly()
{
    // The battery history window draws on the stores and the engine below.
    delete m_historyWindow.data();
    UserNotifier::installShared(nullptr);
    DisplayInfoProvider::setMainDisplaySource(nullptr);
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

QWidget* AppAssembly::makeDashboard(TelemetryStore& store, bool isDetached)
{
    PopoverView::Dependencies view;
    view.store = &store;
    view.isDetached = isDetached;
    view.selection = m_panelSelection.get();
    view.visibility = &FeatureVisibilityStore::shared();
    view.services = m_popoverServices.get();
    view.notifications = &NotificationCenter::shared();
    view.sheets = &m_dashboard->sheets();
    // The overview follows its store: each new snapshot or history line
    // updates its cards in place.
    view.makeOverview = [this](TelemetryStore& feed, const PopoverView::OpenDetail& openDetail) -> QWidget* {
        const auto inputs = [&feed] {
            return OverviewInputs{feed.snapshot(),      feed.systemInfo(),
                                  feed.cpuHistory(),    PopoverView::graphicsHistory(feed.snapshot(), Date::now()),
                                  feed.memoryHistory(), feed.networkHistory(),
                                  feed.batteryHistory()};
        };
        auto* overview = new OverviewTabView(m_overview->services(*m_dashboard), inputs(), openDetail);
        const auto follow = [overview, inputs] { overview->setInputs(inputs()); };
        QObject::connect(&feed, &TelemetryStore::snapshotChanged, overview, follow);
        QObject::connect(&feed, &TelemetryStore::historyChanged, overview, follow);
        return overview;
    };
    // The detail screens that are here; the others show the router's placeholder.
    view.makeDetail = [this](OverviewDetailPanel detail, TelemetryStore& feed) -> QWidget* {
        if (detail == OverviewDetailPanel::disk)
            return makeDisksTab(feed);
        if (detail == OverviewDetailPanel::devices)
            return makeDevicesTab();
        if (detail != OverviewDetailPanel::battery)
            return nullptr;
        auto* power = new PowerTabView(powerTabServices(), feed.snapshot().battery, feed.snapshot().batteryDiagnostics,
                                       feed.systemInfo());
        QObject::connect(&feed, &TelemetryStore::snapshotChanged, power, [power, &feed] {
            power->setInputs(feed.snapshot().battery, feed.snapshot().batteryDiagnostics);
        });
        return power;
    };
    return new QuorvelThemedRoot(DesktopColorScheme::shared(), new PopoverView(std::move(view)));
}

const PowerTabServices& AppAssembly::powerTabServices()
{
    // Made with the first power screen: keep-awake exists from the launch sequence on.
    if (!m_powerTab) {
        SleepBlockersCard::Dependencies card;
        card.clock = [] { return Date::now(); };
        card.timeZone = QTimeZone::systemTimeZone();
        card.dismissGuard = &m_dismissGuard;
        m_powerTab = std::make_unique<PowerTabServices>(PowerTabServices{
            m_dashboard->sheets(),
            *m_keepAwake,
            std::move(card),
            [this](const std::optional<BatterySample>& sample, const std::optional<BatteryDiagnostics>& diagnostics) {
                return m_deviceCache->updateBatteryState(sample, diagnostics);
            },
            [this]() -> std::optional<bool> { return LowPowerModeMonitor::read(*m_dbus); },
            [] { return AppEnergyFootprintTracker::shared().calculateReport(); },
            {},
            osrelease::prettyName(),
            [] { return Date::now(); },
            2000,
            [this] { showBatteryHistory(); },
        });
    }
    return *m_powerTab;
}

void AppAssembly::showBatteryHistory()
{
    // The popover stays above other windows: the history opens clear of it,
    // or it closes when the screen has no room beside it.
    std::optional<QRect> popover;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<PopoverWindow*>(window) && window->isVisible())
            popover = window->frameGeometry();
    const auto closePopover = [] { NotificationCenter::shared().post(QStringLiteral("Quorvel.ClosePopover")); };
    if (auto* open = qobject_cast<BatteryHistoryWindow*>(m_historyWindow.data())) {
        open->showClearOf(popover, closePopover);
        return;
    }
    if (!m_notificationSettings)
        m_notificationSettings = std::make_unique<DesktopNotificationSettings>();
    BatteryHistoryViewModel::Source source;
    source.fetch = [this] { return m_engine->batteryHistory(); };
    source.remove = [this](const QUuid& id) { return m_engine->deleteBatteryHistory(id); };
    source.recordNow = [this] { return m_engine->recordBatteryHistoryNow(); };
    auto model = std::make_unique<BatteryHistoryViewModel>(std::move(source), *m_chargeSessions,
                                                           LocalBatteryDevice::of(m_machine));
    BatteryHistoryViewer::Dependencies viewer{*m_chargeLimit, {}, {}, {}, [] { return Date::now(); },
                                              QTimeZone::systemTimeZone()};
    viewer.makeTelemetryStore = [this] {
        TelemetryStore::Sources sources;
        sources.engine = m_engine.get();
        sources.histories = [this] { return m_metricHistory->allPoints(); };
        sources.publishGate = m_publishGate.get();
        sources.systemInfo = m_systemInfo;
        return std::make_unique<TelemetryStore>(sources);
    };
    if (m_notificationSettings->isAvailable())
        viewer.openNotificationSettings = [opener = m_notificationSettings.get()] { return opener->open(); };
    // Deleting asks first, Cancel being the default.
    viewer.confirm = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Cancel, parent);
        QAbstractButton* remove = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete")), QMessageBox::DestructiveRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        return box.clickedButton() == remove;
    };
    auto* window = new BatteryHistoryWindow(new BatteryHistoryViewer(std::move(model), std::move(viewer)),
                                            DesktopColorScheme::shared(), m_dismissGuard);
    m_historyWindow = window;
    window->showClearOf(popover, closePopover);
}

QWidget* AppAssembly::makeDevicesTab()
{
    if (!m_devicesTabSource && m_syncManager)
        m_devicesTabSource = std::make_unique<SyncManagerDevicesTabSource>(*m_syncManager, *m_settings);
    ConnectedDevicesTabView::Dependencies deps;
    deps.source = m_devicesTabSource.get();
    // The battery grid gathers the devices itself from the manager's lists.
    deps.makeBatteryGrid = [this]() -> QWidget* { return new MultiDeviceBatteryView(m_deviceList.get()); };
    // The synced device's detail sheet is not built yet: the tab says so.
    return new ConnectedDevicesTabView(std::move(deps));
}

QWidget* AppAssembly::makeDeviceIdentitySections(const SystemInfo& info)
{
    if (!m_displayDescriptions)
        m_displayDescriptions = std::make_unique<LinuxDisplayDescriptions>();
    DeviceIdentitySections::Dependencies deps;
    deps.currentScreens = [displays = m_displayDescriptions.get()](std::optional<double> builtInDiagonal) {
        return ScreenSpec::currentScreens(*displays, builtInDiagonal);
    };
    deps.readIdentity = [] { return DeviceIdentityProvider::read(); };
    DeviceExportSection::Dependencies& exports = deps.exports;
    TelemetryEngine* engine = m_engine.get();
    exports.batteryDiagnostics = [engine] {
        return engine->snapshotNow().then([](const TelemetrySnapshot& snapshot) { return snapshot.batteryDiagnostics; });
    };
    exports.batteryHistory = [engine] { return engine->batteryHistory(); };
    exports.chargeSessions = [sessions = m_chargeSessions.get()] { return sessions->sessions(); };
    exports.networkDailyTotals = [engine](int days) { return engine->networkDailyTotals(days); };
    exports.recentSamples = [history = m_metricHistory.get()] { return history->allPoints(); };
    exports.exportsRoot = DeviceExportFolders::defaultRoot();
    exports.clock = [] { return Date::now(); };
    exports.chooseFolder = [this](QWidget* parent) {
        return m_dismissGuard.whileModal([parent] {
            return QFileDialog::getExistingDirectory(
                parent, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save To")),
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        });
    };
    exports.revealer = m_fileRevealer.get();
    return new DeviceIdentitySections(info, std::move(deps));
}

QWidget* AppAssembly::makeDisksTab(TelemetryStore& store)
{
    if (!m_busInspector) {
        m_busInspector = std::make_unique<USBThunderboltInspectorEngine>(USBThunderboltInspectorEngine::Dependencies{
            std::make_shared<SysfsBusDevices>(), std::make_shared<PowerSupplyRegistry>(QStringLiteral("/"), m_dbus.get()), {}});
        m_storageActions = std::make_unique<StorageActionQueue>(
            std::make_shared<UDisksVolumeEjector>(*m_dbus),
            std::make_shared<LinuxDriveHealthSource>(QStringLiteral("/"), m_dbus.get(), std::make_shared<SysfsNVMeDrive>()));
    }
    DisksTabServices services;
    services.diskAlerts = m_diskAlerts.get();
    services.scanBuses = [engine = m_busInspector.get()] { return engine->scan(); };
    services.eject = [actions = m_storageActions.get()](const QString& path) { return actions->eject(path); };
    services.startupDriveHealth = [actions = m_storageActions.get()] { return actions->startupDriveHealth(); };
    services.sheets = &m_dashboard->sheets();
    // The storage tools (the system-data X-ray, the disk map, the cloud sync
    // inspector) are not built yet: the screen says so when their links are used.
    auto* disks = new DisksTabView(std::move(services), store.snapshot().disk);
    QObject::connect(&store, &TelemetryStore::snapshotChanged, disks, [disks, &store] { disks->setSample(store.snapshot().disk); });
    return disks;
}

std::unique_ptr<StatusItemController> AppAssembly::makeStatusItem()
{
    TelemetryStore::Sources stores;
    stores.engine = m_engine.get();
    stores.histories = [this] { return m_metricHistory->allPoints(); };
    stores.publishGate = m_publishGate.get();
    stores.systemInfo = m_systemInfo;

    StatusItemController::Dependencies hub;
    if (trayIsUp(*m_trayHosts))
        hub.statusItem = std::make_unique<TrayStatusItem>();
    // Made when a tray host announces itself, whether Qt has seen it yet or
    // not: the icon docks as soon as Qt does.
    hub.makeStatusItem = [] { return std::unique_ptr<StatusItem>(std::make_unique<TrayStatusItem>()); };
    hub.makePopover = [this](TelemetryStore& store) {
        auto popover = std::make_unique<PopoverWindow>();
        popover->setContent(makeDashboard(store, false));
        return popover;
    };
    hub.makeWindowDashboard = [this](TelemetryStore& store) { return makeDashboard(store, true); };
    hub.storeSources = std::move(stores);
    hub.preferences = m_menuBar.get();
    hub.lifecycle = m_lifecycle.get();
    hub.dismissGuard = &m_dismissGuard;
    hub.notifications = &NotificationCenter::shared();
    hub.settings = m_settings.get();
    hub.subscribe = [this](QObject* context, StatusItemController::SnapshotHandler handler) {
        return m_engine->subscribe(context, std::move(handler));
    };
    // The hub feeds the alert rules every snapshot while one of them is on,
    // so sampling goes on for them with the windows hidden; with every rule
    // off nothing samples for them.
    hub.alertRulesNeedTelemetry = [this] { return m_alertRules->needsBackgroundEvaluation(); };
    hub.evaluateAlertRules = [this](const TelemetrySnapshot& snapshot) { m_alertRules->evaluate(snapshot); };
    // Likewise keep-awake, while its running session watches the battery or
    // a processor or download trigger is on.
    hub.keepAwakeNeedsTelemetry = [this] { return m_keepAwake->needsTelemetryEvaluation(); };
    hub.evaluateKeepAwake = [this](const TelemetrySnapshot& snapshot, Date now) { m_keepAwake->evaluate(snapshot, now); };
    hub.quit = [] { QCoreApplication::quit(); };
    hub.overflow = m_overflow.get();
    hub.bluetooth = m_bluetoothItem.get();
    hub.updater = m_updater.get();
    hub.services = m_popoverServices.get();
    hub.takeScreenshot = [this](CaptureMode mode) { takeScreenshot(mode); };
    hub.extractText = [this] { extractText(); };
    hub.freeMemoryNow = [] {
        return QtConcurrent::run([] {
            const std::optional<MemorySample> memory = MemoryProvider(std::make_shared<ProcMemorySource>()).read();
            return memory ? std::optional<quint64>(memory->free) : std::nullopt;
        });
    };
    return std::make_unique<StatusItemController>(std::move(hub));
}

void AppAssembly::makeSecondaryItems()
{
    m_overflow = std::make_unique<MenuBarOverflowController>(
        *m_settings, trayIsUp(*m_trayHosts) ? std::unique_ptr<StatusItem>(std::make_unique<TrayStatusItem>()) : nullptr);

    // Both readers block for at most their deadline: they are read off the main thread.
    m_accessoryBatteries = std::make_unique<UPowerAccessoryBatteries>(*m_dbus, QStringLiteral("/"));
    m_bluetoothDevices = std::make_unique<BlueZDevices>(*m_dbus);
    m_bluetoothBatteries = std::make_unique<BluetoothBatteryProvider>(*m_accessoryBatteries, *m_bluetoothDevices);
    m_earphoneBatteries = std::make_unique<AirPodsBatteryProvider>(*m_bluetoothDevices);
    m_bluetoothWatch = std::make_unique<DBusBluetoothBatteryWatch>(QDBusConnection::systemBus());
    BluetoothStatusItemController::Dependencies bluetooth;
    bluetooth.settings = m_settings.get();
    bluetooth.overflow = m_overflow.get();
    // Asked when switched on and when a tray host comes up.
    bluetooth.makeStatusItem = [this] {
        return trayIsUp(*m_trayHosts) ? std::make_unique<TrayStatusItem>() : nullptr;
    };
    bluetooth.read = [devices = m_bluetoothBatteries.get(), earphones = m_earphoneBatteries.get()] {
        return QtConcurrent::run([devices, earphones] {
            return BluetoothBatteries{devices->readAll(), earphones->readAll()};
        });
    };
    bluetooth.watch = m_bluetoothWatch.get();
    bluetooth.colorScheme = &DesktopColorScheme::shared();
    m_bluetoothItem = std::make_unique<BluetoothStatusItemController>(std::move(bluetooth));
}

std::unique_ptr<StealthSecurityShieldEngine> AppAssembly::makeNetworkShield()
{
    m_firewall = std::make_unique<FirewalldZoneControl>(QDBusConnection::systemBus());
    StealthSecurityShieldEngine::Dependencies shield{
        *m_settings, *m_firewall,
        [] {
            return ActiveNetworkIdentifier::resolvedConnection(false).then([](const ActiveConnectionInfo& connection) {
                return shieldReadingFor(connection, ActiveNetworkIdentifier::currentSSIDOnly());
            });
        },
        [this](QObject* context, std::function<void()> changed) {
            return QObject::connect(m_interfaceTypes.get(), &NetworkInterfaceTypeMonitor::pathChanged, context,
                                    [changed](const NetworkPath&) { changed(); });
        }};
    // While the shield is up, the LAN remote channel neither listens nor announces.
    shield.pauseLanChannel = [this](bool paused) { pauseLanRemote(paused); };
    return onMainThread(std::make_unique<StealthSecurityShieldEngine>(std::move(shield)));
}

std::unique_ptr<ProcessNetworkRadarEngine> AppAssembly::makeNetworkRadar()
{
    // The radar scans on its own queue, so it reads a copy of the running
    // applications that the main thread keeps current.
    struct RunningCopy {
        QMutex mutex;
        QList<RunningApplication> applications;
    };
    auto copy = std::make_shared<RunningCopy>();
    if (RunningApplicationMonitor* monitor = m_runningApplications.get()) {
        const auto refresh = [copy, monitor] {
            const QList<RunningApplication> now = monitor->runningApplications();
            QMutexLocker lock(&copy->mutex);
            copy->applications = now;
        };
        QMetaObject::invokeMethod(monitor, refresh, Qt::QueuedConnection);
        QObject::connect(monitor, &RunningApplicationMonitor::applicationLaunched, monitor, refresh);
        QObject::connect(monitor, &RunningApplicationMonitor::applicationTerminated, monitor, refresh);
    }
    ProcessNetworkRadarEngine::Dependencies radar;
    radar.sockets = std::make_shared<NetlinkSocketTable>();
    radar.resolver = std::make_shared<AresHostnameResolver>();
    radar.runningApplications = [copy] {
        QMutexLocker lock(&copy->mutex);
        return copy->applications;
    };
    radar.applicationIndex = [] { return DesktopApplicationIndex::shared(); };
    return std::make_unique<ProcessNetworkRadarEngine>(std::move(radar));
}

void AppAssembly::makeKeepAwake()
{
    const QString proc = QStringLiteral("/proc");
    m_powerAssertions = std::make_unique<LogindPowerAssertions>(*m_dbus, proc);
    m_sessionEvents =
        std::make_unique<LogindSessionEventSource>(QDBusConnection::systemBus(), QCoreApplication::applicationPid());
    // Its own window-owner reader: the X connection is used on the monitor's queue only.
    m_runningApplications = std::make_unique<LinuxRunningApplicationMonitor>(
        proc, std::make_shared<LinuxRunningApplicationSource>(proc, ::getuid(), std::make_shared<XcbWindowOwnerSource>(),
                                                              [] { return DesktopApplicationIndex::shared(); }));
    m_userActivity = std::make_unique<X11UserActivitySource>(
        qgetenv("DISPLAY"), X11UserActivitySource::isWaylandSession(QProcessEnvironment::systemEnvironment()));
    // A drive that is slow to answer holds up only this queue.
    m_driveAliveQueue = std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.keep-awake.drive-alive"),
                                                         "drive-alive", QThread::LowPriority);

    KeepAwakeController::Dependencies keepAwake;
    keepAwake.assertions = m_powerAssertions.get();
    keepAwake.clock = [] { return Date::now(); };
    keepAwake.timers = qtRepeatingTimers();
    keepAwake.timeZone = QTimeZone::systemTimeZone();
    keepAwake.sessionEvents = m_sessionEvents.get();
    keepAwake.applications = m_runningApplications.get();
    keepAwake.userActivity = m_userActivity.get();
    keepAwake.volumes = std::make_shared<LinuxExternalVolumeSource>(QStringLiteral("/"));
    keepAwake.runInBackground = [queue = m_driveAliveQueue.get()](std::function<void()> work) {
        queue->post(std::move(work));
    };
    keepAwake.installedApplications = [] { return DesktopApplicationIndex::shared()->applications(); };
    keepAwake.isOnWiFi = [this] { return m_path->flags().isWiFi; };
    keepAwake.currentSSID = [this] { return m_wifi->currentSSID(); };
    keepAwake.isExternalDisplayConnected = externalScreenAttached;
    keepAwake.readDesktopEntry = [](const QString& path) {
        return readDesktopEntryFile(path, qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts),
                                    kit::locale());
    };
    keepAwake.ownApplicationId = QStringLiteral("quorvel");
    keepAwake.ownProcessId = static_cast<quint32>(QCoreApplication::applicationPid());
    m_keepAwake = std::make_unique<KeepAwakeController>(*m_settings, NotificationCenter::shared(), std::move(keepAwake));

    // The external-display trigger follows the screens coming and going.
    KeepAwakeController* controller = m_keepAwake.get();
    const auto screensChanged = [controller] { controller->handleScreenParametersChanged(); };
    QObject::connect(&m_app, &QGuiApplication::screenAdded, controller, screensChanged);
    QObject::connect(&m_app, &QGuiApplication::screenRemoved, controller, screensChanged);
    QObject::connect(&m_app, &QGuiApplication::primaryScreenChanged, controller, screensChanged);
}

struct AppAssembly::ControlParts {
    std::unique_ptr<PulseAudioBackend> audio;
    std::unique_ptr<MicMuteController> micMute;
    std::unique_ptr<DualAudioShareEngine> dualAudio;
    std::unique_ptr<MprisMediaPlayers> players;
    std::unique_ptr<LinuxPowerCommands> power;
    std::unique_ptr<SysfsBacklight> backlight;
    std::unique_ptr<MacMediaAndPowerController> media;
    std::unique_ptr<QtScreenGrabber> grabber;
    std::unique_ptr<ScreenPreviewCapture> preview;
    std::unique_ptr<X11RandrDisplays> screens;
    std::unique_ptr<LibddcutilBus> ddc;
    std::unique_ptr<SerialExecutor> ddcQueue;
    std::unique_ptr<ExternalDisplayDDCController> displays;
    // Last, so they are taken back before what they point at goes.
    std::optional<Installed<MicMuteController>> micMuteInstalled;
    std::optional<Installed<DualAudioShareEngine>> dualAudioInstalled;
    std::optional<Installed<MacMediaAndPowerController>> mediaInstalled;
    std::optional<Installed<ScreenPreviewCapture>> previewInstalled;
    std::optional<Installed<ExternalDisplayDDCController>> displaysInstalled;
};

void AppAssembly::makeControlEngines()
{
    m_control = std::make_unique<ControlParts>();
    ControlParts& c = *m_control;
    c.audio = std::make_unique<PulseAudioBackend>();
    c.micMute = std::make_unique<MicMuteController>(*c.audio, NotificationCenter::shared());
    // Its start removes a combined output a crashed run left and puts a real default output back.
    c.dualAudio = std::make_unique<DualAudioShareEngine>(*c.audio, *m_settings);
    c.players = std::make_unique<MprisMediaPlayers>(*m_dbus);
    c.power = std::make_unique<LinuxPowerCommands>(*m_dbus, qgetenv("DISPLAY"));
    c.backlight = std::make_unique<SysfsBacklight>(QStringLiteral("/sys"), *m_dbus);
    c.media = std::make_unique<MacMediaAndPowerController>(
        MacMediaAndPowerController::Dependencies{c.audio.get(), c.players.get(), c.power.get(), c.backlight.get()});
    c.grabber = std::make_unique<QtScreenGrabber>();
    c.preview = std::make_unique<ScreenPreviewCapture>(*m_settings, *c.grabber);
    // Ramps a run that could not put them back are restored as this is made.
    const QString stateHome = qEnvironmentVariable("XDG_STATE_HOME", QDir::homePath() + QStringLiteral("/.local/state"));
    c.screens = std::make_unique<X11RandrDisplays>(stateHome + QStringLiteral("/quorvel/gamma-restore.json"));
    c.ddc = std::make_unique<LibddcutilBus>();
    // A monitor that is slow to answer holds up only this queue.
    c.ddcQueue = std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.display.ddc"), "ddc");
    c.displays = std::make_unique<ExternalDisplayDDCController>(*c.screens, *c.ddc, *c.ddcQueue, *c.screens);
    ExternalDisplayDDCController* controller = c.displays.get();
    const auto screensChanged = [controller] { controller->refreshDisplays(); };
    QObject::connect(&m_app, &QGuiApplication::screenAdded, controller, screensChanged);
    QObject::connect(&m_app, &QGuiApplication::screenRemoved, controller, screensChanged);

    c.micMuteInstalled.emplace(*c.micMute);
    c.dualAudioInstalled.emplace(*c.dualAudio);
    c.mediaInstalled.emplace(*c.media);
    c.previewInstalled.emplace(*c.preview);
    c.displaysInstalled.emplace(*c.displays);
}

struct AppAssembly::PrivacyParts {
    std::unique_ptr<LinuxDeviceActivitySource> activity;
    std::unique_ptr<FreedesktopActivationCard> card;
    std::unique_ptr<CameraMicGuardEngine> guard;
    std::unique_ptr<LinuxDesktopControl> desktop;
    std::unique_ptr<PresentationPrivacyEngine> presentation;
    std::unique_ptr<PortalFlatpakPermissions> permissions;
    std::unique_ptr<SerialExecutor> auditQueue;
    std::unique_ptr<PrivacyAuditEngine> audit;
    // Last, so they are taken back before what they point at goes.
    std::optional<Installed<CameraMicGuardEngine>> guardInstalled;
    std::optional<Installed<PresentationPrivacyEngine>> presentationInstalled;
    std::optional<Installed<PrivacyAuditEngine>> auditInstalled;
};

namespace {

// The ids by which a process names its application: its desktop entry.
ProcessNaming nameLocalProcess(qint32 pid)
{
    return nameProcessApplication(QStringLiteral("/proc"), pid, *DesktopApplicationIndex::shared());
}

// The installed applications as the permission audit lists them.
QList<InstalledAppEntry> desktopApplicationsForAudit()
{
    QList<InstalledAppEntry> apps;
    for (const DesktopApplication& app : DesktopApplicationIndex::shared()->applications()) {
        if (app.noDisplay)
            continue;
        InstalledAppEntry entry;
        entry.bundleIdentifier = app.id;
        entry.name = app.name;
        entry.bundleURL = QUrl::fromLocalFile(app.entryPath);
        entry.id = app.entryPath;
        apps.append(entry);
    }
    return apps;
}

} // namespace

void AppAssembly::makePrivacyEngines()
{
    m_privacy = std::make_unique<PrivacyParts>();
    PrivacyParts& p = *m_privacy;
    p.activity = std::make_unique<LinuxDeviceActivitySource>(QStringLiteral("/dev"), QStringLiteral("/proc"),
                                                             *m_control->audio);
    // The activation card is a desktop notification whose click opens the guard.
    p.card = std::make_unique<FreedesktopActivationCard>(QDBusConnection::sessionBus());
    CameraMicGuardEngine::Dependencies guard{*m_settings,
                                             *p.activity,
                                             NotificationCenter::shared(),
                                             CameraMicGuardEngine::qtDelayedCalls(),
                                             [] { return Date::now(); },
                                             static_cast<qint32>(QCoreApplication::applicationPid())};
    guard.namer = &nameLocalProcess;
    guard.micMute = m_control->micMute.get();
    guard.card = p.card.get();
    // Activations reach the user's other machines through the security-alert relay.
    guard.publishSecurityAlert = [this](EcosystemSecurityAlertKind kind, const QString& title, const QString& detail,
                                        Date now) { publishSecurityAlert(kind, title, detail, now); };
    // Arming (when it was armed last time) watches and blocks at once.
    p.guard = std::make_unique<CameraMicGuardEngine>(std::move(guard));
    p.guardInstalled.emplace(*p.guard);

    // Presentation mode: nothing changes at start; a mode left on by a crash is undone by the next toggle.
    LinuxDesktopControl::Options desktop;
    desktop.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    desktop.namer = &nameLocalProcess;
    p.desktop = std::make_unique<LinuxDesktopControl>(*m_dbus, std::make_unique<XcbApplicationWindows>(),
                                                      std::move(desktop));
    const QString dataHome =
        qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    p.presentation = std::make_unique<PresentationPrivacyEngine>(PresentationPrivacyEngine::Dependencies{
        *m_settings, *p.desktop, dataHome + QStringLiteral("/Quorvel/Wallpapers"), [] { return Date::now(); }});
    p.presentationInstalled.emplace(*p.presentation);

    // The permission audit: sandboxed applications' grants; the installed
    // applications come from their desktop entries.
    p.permissions = std::make_unique<PortalFlatpakPermissions>(*m_dbus, QStringLiteral("/usr/bin/flatpak"));
    p.auditQueue = std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.privacyAudit"), "privacy-audit");
    p.audit = std::make_unique<PrivacyAuditEngine>(PrivacyAuditEngine::Dependencies{
        *p.permissions, *p.auditQueue, &desktopApplicationsForAudit, QStringLiteral("quorvel")});
    p.auditInstalled.emplace(*p.audit);
}

void AppAssembly::finishLaunching()
{
    // In the order the launch sequence gives; the steps named in
    // missingLaunchSteps have no part to start yet.
    //
    // No other copy is looked for a second time: this one holds the
    // single-instance lock for as long as it runs, so none can have started.
    LaunchAtLoginPreference::shared().setupDefaultIfNeeded();
    // The status item controller. Keep-awake comes first: the hub asks it
    // whether it needs samples as soon as it sets the cadence, and keep-awake's
    // own start (listening to the session and the applications, a first look
    // at its triggers) may already begin an automatic session.
    makeKeepAwake();
    // Says whether a tray host is up, and when one comes up later or restarts.
    m_trayHosts = std::make_unique<TrayHostWatcher>(QDBusConnection::sessionBus());
    // The overflow chevron comes before every secondary icon, which registers
    // with it; the Bluetooth batteries icon shows at once when it was left on.
    makeSecondaryItems();
    // The control engines: microphone mute, dual audio (which removes a
    // combined output an earlier run left), media and power commands, the
    // screen preview and external displays (whose start puts back ramps an
    // earlier run left dimmed).
    makeControlEngines();
    // The camera and microphone guard, re-armed (and blocking) when it was armed last time.
    makePrivacyEngines();
    // The hub puts the tray icon up (or, without a tray, opens the dashboard
    // window), starts the lifecycle observer and sets the sampling cadence
    // through it, and feeds the alert rules and keep-awake every snapshot
    // while either needs them.
    m_statusItem = makeStatusItem();
    // A tray host that comes up later, or restarts, gets the icons: the
    // chevron, then the secondary icons, then the program's own.
    QObject::connect(m_trayHosts.get(), &TrayHostWatcher::appeared, m_overflow.get(),
                     [overflow = m_overflow.get()] { overflow->setChevron(std::make_unique<TrayStatusItem>()); });
    QObject::connect(m_trayHosts.get(), &TrayHostWatcher::appeared, m_bluetoothItem.get(),
                     &BluetoothStatusItemController::trayHostAppeared);
    QObject::connect(m_trayHosts.get(), &TrayHostWatcher::appeared, m_statusItem.get(),
                     &StatusItemController::trayHostAppeared);
    // Battery milestones and security alerts shared with the other machines.
    makeRelays();
    // The cross-device sync manager: this computer's summary in the sync
    // folder, the other machines', the device list and the targets file.
    makeSyncManager();
    m_connectedDevices->start();
    // Daily looks at the update feed, when one is configured.
    m_updater->startIfNeeded();
    // The clipboard monitor keeps what the user copies in the vault from now
    // on; without X11 it stays off and says why.
    startClipboardMonitor();
    // Screenshots from the tray menu, confirmed by the heads-up card.
    makeScreenshots();
    makeScreenRecorder();

    for (const MissingStep& missing : missingLaunchSteps)
        qCDebug(appLog) << "launch step skipped:" << missing.step << "-" << missing.reason;
    qCDebug(appLog) << "launched";
}

struct AppAssembly::LanRemoteParts {
    // The pairing token: in the Secret Service, else in a 0600 file.
    SecretServiceKeyStorage secretService{
        SecretServiceKeyStorage::Item{QStringLiteral("Quorvel"), QStringLiteral("lan-remote-auth-token"), 1, 4096}};
    FileCloudKeyStorage tokenFile{appConfigFolder() + QStringLiteral("/lan-token"), 1, 4096};
    OpenSSLRandomSource random;
    std::unique_ptr<LANAuthTokenStore> tokens;
    AvahiServiceAdvertiser advertiser;
    SysfsLANInterfaceFacts interfaces;
    std::unique_ptr<LANRemoteServer> server;
};

void AppAssembly::pauseLanRemote(bool paused)
{
    m_lanPausedByShield = paused;
    if (m_lanRemote)
        m_lanRemote->server->setPaused(paused);
}

void AppAssembly::makeLanRemote()
{
    m_lanRemote = std::make_unique<LanRemoteParts>();
    LanRemoteParts& lan = *m_lanRemote;
    lan.tokens = std::make_unique<LANAuthTokenStore>(lan.secretService, lan.tokenFile, *m_settings, lan.random);
    LANRemoteServer::Dependencies deps;
    deps.tokens = lan.tokens.get();
    deps.advertiser = &lan.advertiser;
    deps.clock = [] { return Date::now(); };
    deps.serviceName = [hostname = m_hostname.get()] { return computerNameOrDefault(hostname->displayName()); };
    deps.deviceID = [id = m_machine.id] { return id; };
    lan.server = std::make_unique<LANRemoteServer>(std::move(deps));
    lan.server->setPaused(m_lanPausedByShield);
}

void AppAssembly::makeSyncManager()
{
    // The manager reads the clipboard's text for the summary; the monitor
    // made next uses the same source.
    if (!m_clipboard)
        m_clipboard = std::make_unique<QtClipboardSource>();
    CrossDeviceSyncManager::Dependencies sync;
    sync.kvs = m_cloud.get();
    sync.records = &CloudRecordStore::shared();
    sync.settings = m_settings.get();
    sync.notifications = &NotificationCenter::shared();
    sync.localDeviceID = m_machine.id;
    sync.localDeviceName = [hostname = m_hostname.get()] { return computerNameOrDefault(hostname->displayName()); };
    sync.systemInfo = m_systemInfo;
    sync.clock = [] { return Date::now(); };
    sync.writer = m_writer;
    sync.widgets = std::make_shared<WidgetReloadService>();
    // Each store pass reads the relays' entries; the start starts the battery watchdog.
    sync.seams.ingestRelayEvents = [this] {
        m_milestoneRelay->ingestRemoteEvents();
        m_securityAlerts->ingestRemoteEvents(Date::now());
    };
    sync.seams.startMilestoneWatchdog = [this] { m_milestoneRelay->startLocalWatchdog(); };
    sync.evaluateChargeLimits = [limits = m_chargeLimit.get()](const QList<EcosystemDeviceItem>& devices) {
        limits->evaluateAllDevices(devices);
    };
    sync.usbDevices = [devices = m_connectedDevices.get()] { return devices->devices(); };
    // Both readers wait on the system bus for at most their deadlines: off the main thread.
    sync.readBluetoothDevices = [earphones = m_earphoneBatteries.get(), accessories = m_bluetoothBatteries.get()] {
        return QtConcurrent::run([earphones, accessories] {
            return EcosystemDeviceList::readBluetoothAccessoryItems(*earphones, *accessories, Date::now(),
                                                                    QTimeZone::systemTimeZone());
        });
    };
    sync.readLocalBattery = [battery = std::make_shared<PowerSupplyRegistry>(QStringLiteral("/"), m_dbus.get())] {
        return QtConcurrent::run([battery]() -> std::optional<BatterySample> {
            const std::optional<PowerSupplyReading> reading = battery->read();
            return reading ? BatteryProvider::sampleFrom(*reading) : std::nullopt;
        });
    };
    sync.snapshotNow = [engine = m_engine.get()] { return engine->snapshotNow(); };
    sync.networkRollup = [recorder = m_recorder]() -> QFuture<std::optional<NetworkUsageRollup>> {
        // A second copy of the program records nothing and has no day totals.
        if (!recorder)
            return QtFuture::makeReadyFuture(std::optional<NetworkUsageRollup>());
        return recorder->networkDailyTotals(TelemetryStore::publishUsageDays)
            .then([](const QList<DailyNetworkUsagePoint>& points) {
                return std::optional<NetworkUsageRollup>(
                    NetworkUsageSummary::rollup(points, Date::now(), QTimeZone::systemTimeZone()));
            })
            .onFailed([] { return std::optional<NetworkUsageRollup>(); });
    };
    sync.isKeepAwakeActive = [keepAwake = m_keepAwake.get()] { return keepAwake->isActive(); };
    ControlParts* control = m_control.get();
    sync.readOutputAudioState = [control] { return control->media->readOutputAudioState(); };
    sync.isMicMuted = [control] { return control->micMute->isMuted(); };
    sync.builtInDisplayBacklight = [control] { return control->media->builtInDisplayID(); };
    sync.builtInBrightness = [control] { return control->media->readBuiltInBrightness(); };
    sync.externalDisplays = [control] {
        control->displays->refreshDisplays();
        return control->displays->externalDisplays();
    };
    sync.clipboard = m_clipboard.get();
    sync.commandEngines = remoteCommandEngines();
    makeLanRemote();
    LANRemoteServer* lanServer = m_lanRemote->server.get();
    sync.lanEndpoint = [lanServer] {
        return CrossDeviceSyncManager::LanEndpoint{lanServer->listeningPort(), lanServer->authToken()};
    };
    sync.wakeMACAddress = [addresses = m_addresses.get(), lan = m_lanRemote.get()] {
        return LANNetworkUtilities::primaryHardwareMACAddress(*addresses, lan->interfaces);
    };
    sync.localIPv4 = [addresses = m_addresses.get(), lan = m_lanRemote.get()] {
        return LANNetworkUtilities::primaryLocalIPv4(*addresses, lan->interfaces);
    };
    // The manager starts the channel with its command handler, which holds it weakly.
    sync.seams.startLanServer = [this, lanServer] { lanServer->start(m_syncManager->lanCommandHandler()); };
    sync.previewFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/quorvel");
    m_syncManager = std::make_unique<CrossDeviceSyncManager>(std::move(sync));
    // Every telemetry store publishes through the gate from now on.
    m_publishGate->setPublisher(std::shared_ptr<CrossDevicePublisher>(std::shared_ptr<void>(), m_syncManager.get()));
    m_syncManager->start();
    m_devicesFile = std::make_unique<SharedDevicesFileSource>(*m_container);
    m_deviceList = std::make_unique<SyncManagerDeviceListSource>(*m_syncManager, *m_devicesFile);
    m_popoverServices->setDeviceList(m_deviceList.get());
}

RemoteCommandExecutor::Engines AppAssembly::remoteCommandEngines()
{
    // The shell locks the session when a remote command asks for it; the
    // command waits for logind to report it locked.
    m_screenLocker = std::make_unique<LogindScreenLocker>(*m_dbus, QCoreApplication::applicationPid());
    NotificationCenter::shared().observe(QString::fromLatin1(remoteLockScreenRequestedNotification), &m_app,
                                         [locker = m_screenLocker.get()](const QVariantMap&) { locker->lockSession(); });

    ControlParts* control = m_control.get();
    KeepAwakeController* keepAwake = m_keepAwake.get();
    RemoteCommandExecutor::Engines engines;
    engines.readOutputAudioState = [control] { return control->media->readOutputAudioState(); };
    engines.setOutputVolume = [control](double volume) { return control->media->setOutputVolume(volume); };
    engines.toggleOutputMute = [control] { return control->media->toggleOutputMute(); };
    engines.triggerMedia = [control](MacMediaCommand command) { return control->media->triggerMedia(command); };
    engines.toggleKeepAwake = [keepAwake] { keepAwake->toggle(KeepAwakeDuration::indefinite); };
    engines.isKeepAwakeActive = [keepAwake] { return keepAwake->isActive(); };
    engines.isMicMuted = [control] { return control->micMute->isMuted(); };
    engines.setMicMuted = [control](bool muted) { control->micMute->setMuted(muted, false); };
    engines.unmutableMicNames = [control] { return control->micMute->unmutableDeviceNames(); };
    engines.purgeRAM = [purge = RAMPurgeController(std::make_shared<ProcMemorySource>())] { return purge.run(); };
    engines.sleepDisplay = [control] { return control->media->sleepDisplayNow(); };
    engines.sleepSystem = [control] { return control->media->sleepSystemNow(); };
    engines.awaitScreenLocked = [locker = m_screenLocker.get()] {
        return locker->waitUntilLocked(RemoteCommandExecutor::screenLockWaitMs);
    };
    engines.setBuiltInBrightness = [control](double level) { return control->media->setBuiltInBrightness(level); };
    engines.refreshExternalDisplays = [control] {
        control->displays->refreshDisplays();
        return control->displays->externalDisplays();
    };
    engines.setExternalBrightness = [control](double percent, const QString& id) {
        control->displays->setBrightness(percent, id);
    };
    engines.writeClipboardText = [this](const QString& text) {
        ClipboardWrite write;
        write.plainText = text;
        m_clipboard->write(write);
    };
    // The vault is opened after the manager: looked up when a command needs it.
    engines.saveToVault = [this](const ClipboardItem& item) {
        return m_clipboardVault ? m_clipboardVault->saveItem(item) : QtFuture::makeReadyFuture(false);
    };
    engines.capturePreview = [control](const RemoteCommandExecutor::PreviewCapture& capture) {
        return control->preview->captureCompressedScreenPreviewJPEG(capture.maxDimension, capture.quality,
                                                                    capture.maxBytes);
    };
    return engines;
}

void AppAssembly::startClipboardMonitor()
{
    m_clipboardVault = std::make_unique<ClipboardVaultEngine>(
        m_container->fileURL(QString::fromLatin1(ClipboardVaultEngine::fileName)));
    if (!m_clipboardVault->storageProblem().isEmpty())
        qCWarning(appLog) << m_clipboardVault->storageProblem();
    if (!m_clipboard)
        m_clipboard = std::make_unique<QtClipboardSource>();
    m_frontmost = std::make_unique<XcbFrontmostApplicationControl>(
        QStringLiteral("/proc"), [] { return DesktopApplicationIndex::shared(); });
    m_clipboardMonitor = std::make_unique<ClipboardMonitor>(ClipboardMonitor::Dependencies{
        *m_clipboard, *m_frontmost, *m_clipboardVault, *m_settings, NotificationCenter::shared(), {}});
    if (const auto reason = m_clipboardMonitor->captureUnavailableReason())
        qCInfo(appLog) << "clipboard monitor off:" << *reason;
    m_clipboardMonitor->startMonitoring();
}

void AppAssembly::makeRelays()
{
    const auto readBattery = [battery = std::make_shared<PowerSupplyRegistry>(QStringLiteral("/"), m_dbus.get())] {
        return QtConcurrent::run([battery]() -> std::optional<BatterySample> {
            const std::optional<PowerSupplyReading> reading = battery->read();
            return reading ? BatteryProvider::sampleFrom(*reading) : std::nullopt;
        });
    };
    const QString name = computerNameOrDefault(m_hostname->displayName());
    m_relayTransport = std::make_unique<UbiquitousMilestoneTransport>(*m_cloud);
    m_pushBridge = std::make_unique<BatteryMilestonePushBridge>(
        BatteryMilestonePushBridge::Dependencies{CloudRecordStore::shared(), *m_settings, {}, {}});

    BatteryMilestoneRelay::Dependencies milestones{*m_relayTransport, *m_settings, m_machine.id, name};
    milestones.deviceType = LocalDeviceIdentity::deviceType();
    milestones.bridge = m_pushBridge.get();
    milestones.notifier = m_notifier;
    milestones.chargeTarget = [limits = m_chargeLimit.get()] { return limits->targetLimit(); };
    milestones.lowThreshold = [limits = m_chargeLimit.get()] { return limits->lowBatteryThreshold(); };
    milestones.readBattery = readBattery;
    milestones.requestNotificationAuthorization = [notifier = m_notifier] {
        if (notifier)
            notifier->requestAuthorization(UserNotificationOptions{}, {});
    };
    m_milestoneRelay = std::make_unique<BatteryMilestoneRelay>(std::move(milestones));
    m_milestoneReadings->relay = m_milestoneRelay.get();
    m_securityAlerts = std::make_unique<EcosystemSecurityAlertRelay>(EcosystemSecurityAlertRelay::Dependencies{
        *m_relayTransport, *m_settings, m_machine.id, name, m_pushBridge.get(), m_notifier});

    // Pushes (and the catch-up at activation) bring the other machines' records here.
    m_pushBridge->setReceivers({[relay = m_milestoneRelay.get()](const BatteryMilestoneEvent& event, Date now) {
                                    relay->ingest(event, now);
                                },
                                [relay = m_securityAlerts.get()](const EcosystemSecurityAlertEvent& event, Date now) {
                                    relay->ingest(event, now);
                                },
                                // Commands that came as records; the manager is made right after this.
                                [this](const RemoteCommandEnvelope& envelope) {
                                    if (m_syncManager)
                                        m_syncManager->ingestDirectCloudCommand(envelope);
                                }});
    m_pushBridge->activate();
}

void AppAssembly::publishSecurityAlert(EcosystemSecurityAlertKind kind, const QString& title, const QString& detail,
                                       Date now)
{
    if (m_securityAlerts)
        m_securityAlerts->publishLocalAlert(kind, title, detail, now);
}

void AppAssembly::makeScreenshots()
{
    m_screenshotHUD = std::make_unique<ScreenshotHUD>([] { return QCursor::pos(); });
    // In a Wayland session (even with Qt on XWayland) only the desktop portal
    // sees every window; on X11 we grab the screen ourselves.
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (wayland)
        m_captureTool = std::make_unique<PortalCaptureTool>(QDBusConnection::sessionBus());
    else
        m_captureTool = std::make_unique<X11CaptureTool>();
    m_fileRevealer = std::make_unique<FreedesktopFileRevealer>(
        *m_dbus, [](const QUrl& folder) { return QDesktopServices::openUrl(folder); });
    m_stillImageCodecs = std::make_unique<LinuxStillImageCodecs>();
    m_imageRecompressor = std::make_unique<ImageCompressionEngine>(*m_stillImageCodecs);
    m_compressionPreferences =
        std::make_unique<MediaCompressionPreferencesStore>(*m_settings, m_imageRecompressor->capabilities());
    m_screenshots = std::make_unique<ScreenshotService>(ScreenshotService::Dependencies{
        *m_settings, *m_captureTool, *m_clipboard, *m_fileRevealer, *m_imageRecompressor,
        [this] { return m_compressionPreferences->preferences(); },
        [](const QString& path, double timeoutSeconds) { trashItemSafely(path, timeoutSeconds); },
        [] { return QDateTime::currentDateTime(); }, ScreenshotService::Folders::standard()});
    m_movieBackend = std::make_unique<FFmpegMovieBackend>();
    m_mediaFiles = std::make_unique<PosixMediaFileOps>();
    m_bootClock = std::make_unique<BootTimeClock>();
    m_videoCompressionInstalled.emplace([this] {
        return std::make_unique<VideoCompressionEngine>(*m_movieBackend, *m_mediaFiles, *m_bootClock);
    });

    m_textRecognizer = std::make_unique<TesseractTextRecognizer>();
    m_barcodeDetector = std::make_unique<ZXingBarcodeDetector>();
    m_ocr = std::make_unique<OCREngine>(OCREngine::Dependencies{
        *m_textRecognizer, *m_barcodeDetector, *m_captureTool, *m_clipboard,
        [] { return QLocale::system().uiLanguages(); }, OCREngine::defaultCaptureFolder()});
    // The recogniser loads while the program settles, not on the first request.
    constexpr int ocrWarmUpDelayMs = 3000;
    QTimer::singleShot(ocrWarmUpDelayMs, m_ocr.get(), [this] { m_ocr->warmUp(); });
}

void AppAssembly::extractText()
{
    if (!m_ocr)
        return;
    // The tray menu that asked needs a moment to leave the screen.
    constexpr int menuCloseMs = 200;
    QTimer::singleShot(menuCloseMs, m_ocr.get(), [this] {
        m_ocr->captureAndExtractText({}, [this](OCREngine::TextCapture outcome) {
            if (!m_screenshotHUD)
                return;
            if (!outcome.failure) {
                m_screenshotHUD->show({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Text Copied")), outcome.text.left(80),
                                       QStringLiteral("text.viewfinder"), QColor(0, 122, 255), 3.5, {}});
                return;
            }
            if (outcome.failure->kind() == OCRFailure::Kind::cancelled)
                return;
            m_screenshotHUD->show({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Text Not Read")), outcome.failure->description(),
                                   QStringLiteral("exclamationmark.triangle.fill"), QColor(255, 149, 0), 4, {}});
        });
    });
}

void AppAssembly::takeScreenshot(CaptureMode mode)
{
    if (!m_screenshots)
        return;
    // The tray menu that asked needs a moment to leave the screen.
    constexpr int menuCloseMs = 200;
    QTimer::singleShot(menuCloseMs, m_screenshots.get(), [this, mode] {
        m_screenshots->capture(mode, false, [this](ScreenshotService::Result result) {
            if (!m_screenshotHUD)
                return;
            if (result.file) {
                const QString file = *result.file;
                const QString folder = m_screenshots->displayName(QFileInfo(file).path());
                m_screenshotHUD->show({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screenshot Saved")),
                                       kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saved to %@"), {folder}),
                                       QStringLiteral("camera.viewfinder"), QColor(0, 122, 255), 3.5,
                                       [this, file] {
                                           m_screenshots->reveal(file, [this](const QString& failure) {
                                               if (m_screenshotHUD)
                                                   m_screenshotHUD->show(
                                                       {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could Not Show the Screenshot")),
                                                        failure, QStringLiteral("exclamationmark.triangle.fill"),
                                                        QColor(255, 149, 0), 6, {}});
                                           });
                                       }});
                return;
            }
            if (!result.failure || result.failure->kind == ScreenshotService::Failure::Kind::cancelled)
                return;
            const QString why = result.failure->kind == ScreenshotService::Failure::Kind::destinationUnavailable
                ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The folder %@ cannot be written to."), {result.failure->text})
                : result.failure->text;
            m_screenshotHUD->show({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screenshot Failed")), why,
                                   QStringLiteral("exclamationmark.triangle.fill"), QColor(255, 149, 0), 4, {}});
        });
    });
}

void AppAssembly::runTerminationSteps()
{
    if (m_terminated)
        return;
    m_terminated = true;
    // Keep-awake lets every hold go, so this computer may sleep again. It does
    // not exist when the program quits before its launch sequence ran.
    if (m_keepAwake) {
        m_keepAwake->disable();
        qCDebug(appLog) << "keep-awake switched off";
    }
    // No LAN command runs while the program ends (or relaunches for an update).
    if (m_lanRemote)
        m_lanRemote->server->stop();

    // Then the last writes: suspending the sampling writes the day's network
    // usage, the device cache and the open network session; a stuck store
    // cannot hold the quit up for more than a few seconds.
    // Sharing to two outputs ends and dimmed screens come back: neither may
    // outlive the program.
    // Blocking ends with the program (the microphone comes back as it was);
    // the guard stays armed for the next start.
    if (m_privacy && m_privacy->guard->isBlockingActive())
        m_privacy->guard->applyBlocking(false);
    if (m_control) {
        m_control->dualAudio->stopDualAudio();
        m_control->screens->restoreAll();
    }

    m_connectedDevices->stop();
    QFuture<void> flushed = m_engine->setCadence(Cadence::suspended);
    const QDeadlineTimer deadline(quitFlushDeadlineMs);
    while (!flushed.isFinished() && !deadline.hasExpired())
        QThread::msleep(10);
    m_lifecycle->stop();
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

void AppAssembly::makeScreenRecorder()
{
    // On Wayland the desktop's screen-sharing dialogue hands the screen over
    // (an X grab there would see XWayland windows only); on X11 we grab it.
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (wayland)
        m_screenCast = std::make_unique<PortalScreenCast>(QDBusConnection::sessionBus(), *m_settings);
    m_recordingBackend = std::make_unique<LinuxScreenRecordingBackend>(m_screenCast.get());
    m_recorderClock = makeSteadyRecorderClock();
    ScreenRecorderEngine::Dependencies d;
    d.createPipeline = [backend = m_recordingBackend.get()](const RecordingPipeline::Request& r) {
        CaptureSessionCoordinator::Options o;
        o.outputURL = r.outputURL;
        o.target = r.target;
        o.quality = r.quality;
        o.codec = r.codec;
        o.captureSystemAudio = r.captureSystemAudio;
        o.captureMicrophone = r.captureMicrophone;
        o.captureCursor = r.captureCursor;
        o.microphoneDeviceID = r.microphoneDeviceID;
        return std::make_unique<CaptureSessionCoordinator>(*backend, std::move(o));
    };
    d.clock = m_recorderClock.get();
    d.runInBackground = [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); };
    // X11 has no screen-capture permission to ask for (Wayland's portal asks
    // instead), and outside a sandbox the microphone needs none.
    d.hasScreenRecordingPermission = [] { return true; };
    d.requestScreenRecordingPermission = [] {};
    d.consent = m_screenCast.get();
    d.checkMicrophonePermission = [](std::function<void(bool)> answer) { answer(true); };
    // The codec the user chose for recordings, H.264 where HEVC cannot be encoded.
    d.preferredRecordingCodec = [this] {
        return m_compressionPreferences->preferences().resolvedRecordingCodec(m_compressionPreferences->capabilities());
    };
    d.supportsHEVCEncode = [] { return FFmpegMovieWriter::canEncode(RecordingCodec::hevc); };
    d.runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR");
    d.unixSeconds = [] { return QDateTime::currentSecsSinceEpoch(); };
    d.capture = m_recordingBackend.get();
    d.screens = [] { return qtRecorderScreens(); };
    d.audio = m_control ? m_control->audio.get() : nullptr;
    m_screenRecorder = std::make_unique<ScreenRecorderEngine>(std::move(d));
    ScreenRecorderEngine::installShared(m_screenRecorder.get());
}

} // namespace quorvel
