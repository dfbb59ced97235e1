#pragma once

#include "Quorvel/Popover/TelemetryStore.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertKind.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Foundation/ThisMachine.h"
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"

#include <QPointer>

#include <memory>
#include <optional>

class QApplication;
class QNetworkAccessManager;
class QWidget;

namespace quorvel {

class ActionCommandLine;
class CaptureTool;
enum class CaptureMode;
class FreedesktopFileRevealer;
class ImageCompressionEngine;
class MediaCompressionPreferencesStore;
class StillImageCodecs;
class TextLineRecognizer;
class BarcodeDetector;
class OCREngine;
class ScreenshotHUD;
class ScreenshotService;
class BootTimeClock;
class FFmpegMovieBackend;
class PosixMediaFileOps;
class VideoCompressionEngine;
class AirPodsBatteryProvider;
class BlueZDevices;
class BluetoothBatteryProvider;
class UPowerAccessoryBatteries;
class ActivePathTracker;
class AlertRulesController;
class AppEnergyFootprintTracker;
class AppGroupContainer;
class AppLanguageStore;
class NotificationSettingsOpener;
class BluetoothStatusItemController;
class DBusBluetoothBatteryWatch;
class MacUpdaterController;
class MenuBarOverflowController;
class AppGroupWriter;
class BatteryChargeSessionStore;
class BatteryHealthPreference;
class BatteryMilestonePushBridge;
class BatteryMilestoneRelay;
class BatteryMilestoneTransport;
class ChargeLimitController;
class ClipboardMonitor;
class ClipboardVaultEngine;
class CloudAccount;
class CloudKeyStorage;
class CloudKeyValueStore;
class CloudRecordStore;
class ConnectedDeviceProvider;
class CrossDevicePublishGate;
class CrossDeviceSyncManager;
class DeviceListSource;
class DashboardContext;
class DesktopColorScheme;
class DeviceIdentityProvider;
class DevicesTabSource;
struct SystemInfo;
class DiskAlertController;
class EcosystemSecurityAlertRelay;
class FanSpeedProvider;
class FeatureVisibilityStore;
class HostnameSource;
class KeepAwakeController;
class LaunchAtLoginPreference;
class LifecycleObserver;
class LogindPowerAssertions;
class LogindScreenLocker;
class LogindSessionEventSource;
class LinuxDBusClient;
class LinuxRunningApplicationMonitor;
class LinuxInterfaceAddressSource;
class LinuxWiFiSource;
class LinuxScreenRecordingBackend;
class PortalScreenCast;
class RecorderClock;
class ScreenRecorderEngine;
class MacWiFiInfoTracker;
class MenuBarPreferences;
class LinuxDisplayDescriptions;
class MetricHistoryStore;
class MobileDeviceBridge;
class NetworkInterfaceTypeMonitor;
class NetworkSecurityRule;
class NetworkSessionStore;
class OverviewContext;
class PanelSelection;
class PassRecorder;
class ProcessManager;
class ProcessNetworkRadarEngine;
class StealthSecurityShieldEngine;
class FirewallControl;
class PopoverServices;
class PersistentDeviceCache;
struct PowerTabServices;
class PublicIPLookup;
class QtClipboardSource;
class RelayedMilestoneReadings;
class ScreenDisplaySource;
class SerialExecutor;
class StorageActionQueue;
class Settings;
class SingleInstanceGuard;
class StatusItemController;
class TrayHostWatcher;
class TelemetryStore;
class TelemetryEngine;
class USBThunderboltInspectorEngine;
class UserNotifier;
class X11UserActivitySource;
class XcbDisplayLossWatch;
class XcbFrontmostApplicationControl;
class XdgAutostartLoginItem;

// The application's composition root: builds the program's object graph once,
// in the order the members are declared (each part only after everything it
// uses), owns it, installs what the kit's shared() accessors hand out, and
// tears it down in reverse. The only code of the application that names a
// Linux backend.
//
// Only the application records: it alone holds the shared container's writer
// and gives its engine a pass recorder. It alone notifies.
//
// Start-up runs in this order: the interface language, then the single-instance
// lock (a running copy is asked to quit) and the language's choice written
// back, then the rest of the graph; once the
// event loop runs, the launch sequence (finishLaunching) starts the long-lived
// parts. Quitting, a termination signal and the end of the session run the
// termination steps once.
class AppAssembly {
public:
    // Throws InstanceError when another copy holds the lock and can be
    // neither asked to quit nor ended.
    explicit AppAssembly(QApplication& app);
    ~AppAssembly();
    AppAssembly(const AppAssembly&) = delete;
    AppAssembly& operator=(const AppAssembly&) = delete;

    // Takes over the termination signals and the loss of the X server (both
    // quit in order) and runs the event loop, whose first turn runs the
    // launch sequence (the tray hub puts the tray icon up, or on a desktop
    // without a tray opens the dashboard window); answers the exit code.
    int run();

    // Runs one command-line action with its own small graph (no tray, no
    // sampling), prints its answer and answers the exit code. Makes the
    // application object itself.
    static int runAction(const ActionCommandLine& command, int& argc, char** argv);

private:
    // The dashboard's root over one store, for the popover or the window.
    QWidget* makeDashboard(TelemetryStore& store, bool isDetached);
    // What every power screen draws on, made with the first one.
    const PowerTabServices& powerTabServices();
    // Opens the battery history window (or brings the open one forward).
    void showBatteryHistory();
    // What every telemetry store is made over, its cross-device publish attached.
    TelemetryStore::Sources storeSources();
    std::unique_ptr<StatusItemController> makeStatusItem();
    // The overflow chevron and the Bluetooth batteries icon.
    void makeSecondaryItems();
    // Keep-awake with what it asks of the system, into the members below.
    void makeKeepAwake();
    // The screen recorder over the X11 capture layer, the sound server and the movie writer.
    void makeScreenRecorder();
    // The network radar over the kernel's socket table (made on first use).
    std::unique_ptr<ProcessNetworkRadarEngine> makeNetworkRadar();
    std::unique_ptr<StealthSecurityShieldEngine> makeNetworkShield();
    // The control engines (microphone mute, dual audio, media and power
    // commands, screen preview, external displays) and their backends.
    void makeControlEngines();
    // The privacy engines: the camera and microphone guard (over the control
    // engines' sound server and microphone mute).
    void makePrivacyEngines();

    template <typename T>
    using Installed = typename SharedInstance<T>::Installation;

    void connectApplication();
    // The launch sequence, once the event loop runs.
    void finishLaunching();
    // Makes the push bridge and the milestone and security-alert relays, and activates the bridge.
    void makeRelays();
    // Publishes one of this computer's security alerts to the user's other machines.
    void publishSecurityAlert(EcosystemSecurityAlertKind kind, const QString& title, const QString& detail, Date now);
    // Makes the cross-device sync manager, publishes through the gate and starts it.
    void makeSyncManager();
    RemoteCommandExecutor::Engines remoteCommandEngines();
    void makeLanRemote();
    void pauseLanRemote(bool paused);
    // Makes the clipboard vault and monitor and starts capturing.
    void startClipboardMonitor();
    // The screenshot service over the capture layer, the clipboard and the
    // file manager, and the heads-up card that confirms a capture.
    void makeScreenshots();
    // Takes a screenshot and confirms it with the card (which reveals the file).
    void takeScreenshot(CaptureMode mode);
    void extractText();
    // What quitting releases; runs once, whatever ends the program.
    void runTerminationSteps();
    // A newer copy asked this one to quit.
    void quitForNewerCopy();
    std::unique_ptr<SingleInstanceGuard> onlyCopy();
    // The display name of the network this machine uses now.
    QString currentNetworkName() const;
    std::unique_ptr<OverviewContext> makeOverviewContext();
    // The disk detail over the store's samples, with its engines (made on first use).
    QWidget* makeDisksTab(TelemetryStore& store);
    // The devices detail over the sync manager's lists.
    QWidget* makeDevicesTab();
    // The system information's identity sections over the displays, the
    // identity reader, the engine's histories and the export folders.
    QWidget* makeDeviceIdentitySections(const SystemInfo& info);

    QApplication& m_app;
    // Set from the first steps on (a newer copy may ask this one to quit
    // while it starts), so they come before everything else.
    bool m_inEventLoop = false;
    bool m_quitRequested = false;
    bool m_terminated = false;

    // The language comes before anything that builds a text, and the lock
    // before anything that writes (the settings file's own lock may be held
    // by a copy that hangs): the settings they read come first.
    std::unique_ptr<Settings> m_settings;
    Installed<Settings> m_settingsInstalled;
    std::unique_ptr<AppLanguageStore> m_language;
    std::unique_ptr<SingleInstanceGuard> m_instance;

    // The screen facts come first: the system facts are gathered over them.
    std::unique_ptr<ScreenDisplaySource> m_display;
    SystemInfo m_systemInfo;
    Installed<SystemInfo> m_systemInfoInstalled;

    std::unique_ptr<LinuxDBusClient> m_dbus;
    Installed<LinuxDBusClient> m_dbusInstalled;
    std::unique_ptr<AppGroupContainer> m_container;
    Installed<AppGroupContainer> m_containerInstalled;
    // The application is the one program that writes the shared container.
    std::shared_ptr<const AppGroupWriter> m_writer;
    std::unique_ptr<HostnameSource> m_hostname;
    ThisMachine m_machine;

    // The sync folder standing in for the user's cloud.
    std::unique_ptr<CloudKeyStorage> m_secretService;
    std::unique_ptr<CloudKeyStorage> m_keyFile;
    std::unique_ptr<CloudKeyStorage> m_keyStorage;
    std::unique_ptr<CloudAccount> m_cloudAccount;
    Installed<CloudAccount> m_cloudAccountInstalled;
    std::unique_ptr<CloudKeyValueStore> m_cloud;
    Installed<CloudKeyValueStore> m_cloudInstalled;

    // Alerts reach the desktop's notification server through this notifier.
    std::shared_ptr<UserNotifier> m_notifier;

    // What the machine's network is: interfaces, their kinds, the Wi-Fi.
    std::unique_ptr<LinuxInterfaceAddressSource> m_addresses;
    std::unique_ptr<NetworkInterfaceTypeMonitor> m_interfaceTypes;
    Installed<NetworkInterfaceTypeMonitor> m_interfaceTypesInstalled;
    std::unique_ptr<ActivePathTracker> m_path;
    Installed<ActivePathTracker> m_pathInstalled;
    std::shared_ptr<LinuxWiFiSource> m_wifiSource;
    std::shared_ptr<MacWiFiInfoTracker> m_wifi;
    Installed<MacWiFiInfoTracker> m_wifiInstalled;
    std::unique_ptr<FanSpeedProvider> m_fans;
    Installed<FanSpeedProvider> m_fansInstalled;

    // The stores every pass records into.
    std::unique_ptr<MetricHistoryStore> m_metricHistory;
    Installed<MetricHistoryStore> m_metricHistoryInstalled;
    std::unique_ptr<NetworkSessionStore> m_networkSessions;
    Installed<NetworkSessionStore> m_networkSessionsInstalled;
    std::unique_ptr<PersistentDeviceCache> m_deviceCache;
    Installed<PersistentDeviceCache> m_deviceCacheInstalled;
    std::unique_ptr<BatteryChargeSessionStore> m_chargeSessions;
    Installed<BatteryChargeSessionStore> m_chargeSessionsInstalled;

    // The checks the passes and the alert rules feed.
    std::unique_ptr<ChargeLimitController> m_chargeLimit;
    Installed<ChargeLimitController> m_chargeLimitInstalled;
    std::unique_ptr<DiskAlertController> m_diskAlerts;
    Installed<DiskAlertController> m_diskAlertsInstalled;
    std::unique_ptr<PublicIPLookup> m_publicAddress;
    Installed<PublicIPLookup> m_publicAddressInstalled;
    std::unique_ptr<NetworkSecurityRule> m_networkRule;
    Installed<NetworkSecurityRule> m_networkRuleInstalled;

    // The battery readings of every pass, for the milestone relay made at launch.
    std::shared_ptr<RelayedMilestoneReadings> m_milestoneReadings;
    // The engine samples; the recorder records each of its passes.
    std::shared_ptr<PassRecorder> m_recorder;
    std::unique_ptr<TelemetryEngine> m_engine;
    Installed<TelemetryEngine> m_engineInstalled;
    std::unique_ptr<AlertRulesController> m_alertRules;
    Installed<AlertRulesController> m_alertRulesInstalled;
    // Sleep, wake, a locked session and screens off suspend and resume sampling.
    std::unique_ptr<LifecycleObserver> m_lifecycle;

    // Parts no screen uses yet: made on first use through their accessors.
    std::unique_ptr<XdgAutostartLoginItem> m_loginItem;
    Installed<CloudRecordStore> m_cloudRecordsMaker;
    Installed<BatteryHealthPreference> m_batteryHealthMaker;
    Installed<FeatureVisibilityStore> m_featureVisibilityMaker;
    Installed<LaunchAtLoginPreference> m_launchAtLoginMaker;
    Installed<DeviceIdentityProvider> m_deviceIdentityMaker;
    Installed<AppEnergyFootprintTracker> m_appEnergyMaker;
    Installed<DesktopColorScheme> m_colorSchemeMaker;
    Installed<ProcessManager> m_processManagerMaker;
    Installed<ProcessNetworkRadarEngine> m_networkRadarMaker;
    // The shield's firewall switch outlives the shield, which is made on first use.
    std::unique_ptr<FirewallControl> m_firewall;
    Installed<StealthSecurityShieldEngine> m_networkShieldMaker;

    // Phones and tablets attached by USB; their battery readings go to battery care.
    std::unique_ptr<MobileDeviceBridge> m_mobileDevices;
    std::unique_ptr<ConnectedDeviceProvider> m_connectedDevices;

    // Keep-awake and what it asks of the system: holds through logind, the
    // session's sleep and lock, the running applications, the user's presence
    // through the X server, and a queue for drive-alive writes. Made in the
    // launch sequence just before the hub, which feeds it every snapshot while
    // it needs them; switched off by the termination steps.
    std::unique_ptr<LogindPowerAssertions> m_powerAssertions;
    std::unique_ptr<LogindSessionEventSource> m_sessionEvents;
    std::unique_ptr<LinuxRunningApplicationMonitor> m_runningApplications;
    std::unique_ptr<X11UserActivitySource> m_userActivity;
    std::unique_ptr<SerialExecutor> m_driveAliveQueue;
    std::unique_ptr<KeepAwakeController> m_keepAwake;

    // The control engines, made in the launch sequence: the sound server,
    // media players, power, backlight, screen grab, screens and DDC bus they
    // use, each engine installed as its shared instance. Their start puts
    // back what an earlier run left (a combined output, dimmed screens).
    struct ControlParts;
    std::unique_ptr<ControlParts> m_control;
    // The privacy engines, made after the control engines they use.
    struct PrivacyParts;
    std::unique_ptr<PrivacyParts> m_privacy;
    // The LAN remote channel: its pairing token, announcement, server and the
    // addresses published for it; made with the sync manager.
    struct LanRemoteParts;
    std::unique_ptr<LanRemoteParts> m_lanRemote;
    bool m_lanPausedByShield = false; // the network shield is up

    // The tray hub and what its screens share: the popover's dismissal guard,
    // the cross-device publish gate every telemetry store goes through, the
    // tray title's choices, the panel the user chose and the dashboard cards'
    // context. The hub assigns the lifecycle observer's cadence.
    PopoverDismissGuard m_dismissGuard;
    // The update check's settings and answers, which the popover's banner and
    // the menu announce; it only ever reads a configured feed.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<MacUpdaterController> m_updater;
    // The secondary tray icons, made at launch before the hub, which uses them: the overflow
    // chevron, then the Bluetooth batteries with their readers and the system
    // bus's change signals.
    std::unique_ptr<MenuBarOverflowController> m_overflow;
    std::unique_ptr<UPowerAccessoryBatteries> m_accessoryBatteries;
    std::unique_ptr<BlueZDevices> m_bluetoothDevices;
    std::unique_ptr<BluetoothBatteryProvider> m_bluetoothBatteries;
    std::unique_ptr<AirPodsBatteryProvider> m_earphoneBatteries;
    std::unique_ptr<DBusBluetoothBatteryWatch> m_bluetoothWatch;
    std::unique_ptr<BluetoothStatusItemController> m_bluetoothItem;
    std::unique_ptr<CrossDevicePublishGate> m_publishGate;
    std::unique_ptr<MenuBarPreferences> m_menuBar;
    std::unique_ptr<PanelSelection> m_panelSelection;
    std::unique_ptr<PopoverServices> m_popoverServices;
    std::unique_ptr<DashboardContext> m_dashboard;
    // The overview's speed tests, insight actions and applications' icons.
    std::unique_ptr<OverviewContext> m_overview;
    // Declared before the hub, whose screens use it, so it outlives them.
    std::unique_ptr<PowerTabServices> m_powerTab;
    // The screen recorder (made at launch, after the control engines' sound server).
    std::unique_ptr<PortalScreenCast> m_screenCast; // Wayland only
    std::unique_ptr<LinuxScreenRecordingBackend> m_recordingBackend;
    std::unique_ptr<RecorderClock> m_recorderClock;
    std::unique_ptr<ScreenRecorderEngine> m_screenRecorder;
    // The battery history window while it is open; the settings opener is made with the first.
    QPointer<QWidget> m_historyWindow;
    std::unique_ptr<NotificationSettingsOpener> m_notificationSettings;
    // The disks screen's bus inspector, and its ejects and drive-health reads
    // off the main thread; made when the screen is first opened.
    std::unique_ptr<USBThunderboltInspectorEngine> m_busInspector;
    std::unique_ptr<StorageActionQueue> m_storageActions;
    std::unique_ptr<StatusItemController> m_statusItem;
    std::unique_ptr<TrayHostWatcher> m_trayHosts;

    // The clipboard history: the vault in the shared container, and the
    // monitor that fills it from the desktop's clipboard (made at launch).
    std::unique_ptr<ClipboardVaultEngine> m_clipboardVault;
    std::unique_ptr<QtClipboardSource> m_clipboard;
    std::unique_ptr<XcbFrontmostApplicationControl> m_frontmost;
    std::unique_ptr<ClipboardMonitor> m_clipboardMonitor;

    // The cross-device relays over the shared stores, made at launch (before
    // the sync manager, which reads their entries, and gone after it).
    std::unique_ptr<BatteryMilestoneTransport> m_relayTransport;
    std::unique_ptr<BatteryMilestonePushBridge> m_pushBridge;
    std::unique_ptr<BatteryMilestoneRelay> m_milestoneRelay;
    std::unique_ptr<EcosystemSecurityAlertRelay> m_securityAlerts;

    // Screenshots (made at launch, after the clipboard).
    std::unique_ptr<ScreenshotHUD> m_screenshotHUD;
    std::unique_ptr<CaptureTool> m_captureTool;
    std::unique_ptr<FreedesktopFileRevealer> m_fileRevealer;
    std::unique_ptr<StillImageCodecs> m_stillImageCodecs;
    std::unique_ptr<ImageCompressionEngine> m_imageRecompressor;
    std::unique_ptr<MediaCompressionPreferencesStore> m_compressionPreferences;
    std::unique_ptr<ScreenshotService> m_screenshots;
    // Re-encoding finished recordings: the engine is made on first use.
    std::unique_ptr<FFmpegMovieBackend> m_movieBackend;
    std::unique_ptr<PosixMediaFileOps> m_mediaFiles;
    std::unique_ptr<BootTimeClock> m_bootClock;
    std::optional<Installed<VideoCompressionEngine>> m_videoCompressionInstalled;
    // Text and codes read from pictures and dragged screen areas.
    std::unique_ptr<TextLineRecognizer> m_textRecognizer;
    std::unique_ptr<BarcodeDetector> m_barcodeDetector;
    std::unique_ptr<OCREngine> m_ocr;

    // The cross-device sync manager, made at launch over what is above (the
    // clipboard included), so it goes first.
    // Locks the session when a remote command asks for it.
    std::unique_ptr<LogindScreenLocker> m_screenLocker;
    std::unique_ptr<CrossDeviceSyncManager> m_syncManager;
    // The device battery card's lists: the devices file, and the manager's
    // lists over it; they go before the manager.
    std::unique_ptr<DeviceListSource> m_devicesFile;
    std::unique_ptr<DeviceListSource> m_deviceList;
    // What the devices screen reads of the manager (made with the first
    // devices screen), and the screens the system information describes.
    std::unique_ptr<DevicesTabSource> m_devicesTabSource;
    std::unique_ptr<LinuxDisplayDescriptions> m_displayDescriptions;

    // The end of the X server quits in order; when it is met where the event
    // loop cannot be left, the termination steps run in place. Made by run()
    // and gone first, before anything those steps use.
    std::unique_ptr<XcbDisplayLossWatch> m_displayLoss;
};

} // namespace quorvel
