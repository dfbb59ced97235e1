#pragma once

#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Foundation/ThisMachine.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>

#include <memory>
#include <optional>

class QApplication;

namespace quorvel {

class ActivePathTracker;
class AirPodsBatteryProvider;
class AlertRulesController;
class AppEnergyFootprintTracker;
class AppGroupContainer;
class AppGroupWriter;
class BatteryChargeSessionStore;
class BatteryHealthPreference;
class BlueZDevices;
class BluetoothBatteryProvider;
class ChargeLimitController;
class AccountPairing;
class CloudAccount;
class CloudKeyStorage;
class CloudKeyValueStore;
class CloudRecordStore;
class ConnectedDeviceProvider;
class CrossDevicePublishGate;
class DBusBluetoothBatteryWatch;
class DesktopColorScheme;
class DeviceIdentityProvider;
class DiskAlertController;
class FanSpeedProvider;
class FeatureVisibilityStore;
class HostnameSource;
class LaunchAtLoginPreference;
class LifecycleObserver;
class LinuxDBusClient;
class LinuxInterfaceAddressSource;
class LinuxMachineReaders;
class LinuxWiFiSource;
class WiFiInfoTracker;
class MetricHistoryStore;
class MobileDeviceBridge;
class NetworkInterfaceTypeMonitor;
class NetworkSecurityRule;
class NetworkSessionStore;
class PassRecorder;
class PersistentDeviceCache;
class ProcessManager;
class PublicIPLookup;
class QtClipboardSource;
class RelayedMilestoneReadings;
class ScreenDisplaySource;
class Settings;
class TelemetryEngine;
class UPowerAccessoryBatteries;
class UserNotifier;
class WidgetReloadService;
class XdgAutostartLoginItem;

template <typename T>
using Installed = typename SharedInstance<T>::Installation;

// The kit's object graph of the application: the machine's facts, the
// buses, the shared container, the cloud, the network's state, the stores,
// the checks and the engine, each installed as its shared instance where the
// kit reads one. The application's root (AppAssembly) builds it, in the order
// its constructor writes down, and the parts of the program (control,
// privacy, LAN, sync, capture, screens) are made over it.
//
// The members are declared in the order the root makes them, so they go in
// reverse: everything after what it uses.
struct KitGraph {
    // Held by the root beside the graph, before it.
    QApplication* app = nullptr;
    Settings* settings = nullptr;

    // Every reader of the machine's files, below the configured root (a
    // fixture tree when `$QUORVEL_SYSTEM_ROOT` names one): the parts take
    // theirs from here.
    std::unique_ptr<LinuxMachineReaders> readers;

    std::unique_ptr<ScreenDisplaySource> display;
    SystemInfo systemInfo;
    std::optional<Installed<SystemInfo>> systemInfoInstalled;

    std::unique_ptr<LinuxDBusClient> dbus;
    std::optional<Installed<LinuxDBusClient>> dbusInstalled;
    std::unique_ptr<AppGroupContainer> container;
    std::optional<Installed<AppGroupContainer>> containerInstalled;
    // The application is the one program that writes the shared container.
    std::shared_ptr<const AppGroupWriter> writer;
    // The widget program's reload requests, as files of the shared container
    // it watches: one service for the recorder, the sync manager and the data plan.
    std::shared_ptr<WidgetReloadService> widgets;
    std::unique_ptr<HostnameSource> hostname;
    ThisMachine machine;

    // The sync folder standing in for the user's cloud.
    std::unique_ptr<CloudKeyStorage> secretService;
    std::unique_ptr<CloudKeyStorage> keyFile;
    std::unique_ptr<CloudKeyStorage> keyStorage;
    std::unique_ptr<CloudAccount> cloudAccount;
    std::optional<Installed<CloudAccount>> cloudAccountInstalled;
    // The pairing codes this computer shows and takes (after the key file's watch).
    std::unique_ptr<AccountPairing> pairing;
    std::unique_ptr<CloudKeyValueStore> cloud;
    std::optional<Installed<CloudKeyValueStore>> cloudInstalled;

    // Alerts reach the desktop's notification server through this notifier.
    std::shared_ptr<UserNotifier> notifier;

    // What the machine's network is: interfaces, their kinds, the Wi-Fi.
    std::unique_ptr<LinuxInterfaceAddressSource> addresses;
    std::unique_ptr<NetworkInterfaceTypeMonitor> interfaceTypes;
    std::optional<Installed<NetworkInterfaceTypeMonitor>> interfaceTypesInstalled;
    std::unique_ptr<ActivePathTracker> path;
    std::optional<Installed<ActivePathTracker>> pathInstalled;
    std::shared_ptr<LinuxWiFiSource> wifiSource;
    std::shared_ptr<WiFiInfoTracker> wifi;
    std::optional<Installed<WiFiInfoTracker>> wifiInstalled;
    std::unique_ptr<FanSpeedProvider> fans;
    std::optional<Installed<FanSpeedProvider>> fansInstalled;

    // The stores every pass records into.
    std::unique_ptr<MetricHistoryStore> metricHistory;
    std::optional<Installed<MetricHistoryStore>> metricHistoryInstalled;
    std::unique_ptr<NetworkSessionStore> networkSessions;
    std::optional<Installed<NetworkSessionStore>> networkSessionsInstalled;
    std::unique_ptr<PersistentDeviceCache> deviceCache;
    std::optional<Installed<PersistentDeviceCache>> deviceCacheInstalled;
    std::unique_ptr<BatteryChargeSessionStore> chargeSessions;
    std::optional<Installed<BatteryChargeSessionStore>> chargeSessionsInstalled;

    // The checks the passes and the alert rules feed.
    std::unique_ptr<ChargeLimitController> chargeLimit;
    std::optional<Installed<ChargeLimitController>> chargeLimitInstalled;
    std::unique_ptr<DiskAlertController> diskAlerts;
    std::optional<Installed<DiskAlertController>> diskAlertsInstalled;
    std::unique_ptr<PublicIPLookup> publicAddress;
    std::optional<Installed<PublicIPLookup>> publicAddressInstalled;
    std::unique_ptr<NetworkSecurityRule> networkRule;
    std::optional<Installed<NetworkSecurityRule>> networkRuleInstalled;

    // The battery readings of every pass, for the milestone relay made at launch.
    std::shared_ptr<RelayedMilestoneReadings> milestoneReadings;
    // The engine samples; the recorder records each of its passes.
    std::shared_ptr<PassRecorder> recorder;
    std::unique_ptr<TelemetryEngine> engine;
    std::optional<Installed<TelemetryEngine>> engineInstalled;
    std::unique_ptr<AlertRulesController> alertRules;
    std::optional<Installed<AlertRulesController>> alertRulesInstalled;
    // Sleep, wake, a locked session and screens off suspend and resume sampling.
    std::unique_ptr<LifecycleObserver> lifecycle;

    // Parts no screen uses yet: made on first use through their accessors.
    std::unique_ptr<XdgAutostartLoginItem> loginItem;
    std::optional<Installed<CloudRecordStore>> cloudRecordsMaker;
    std::optional<Installed<BatteryHealthPreference>> batteryHealthMaker;
    std::optional<Installed<FeatureVisibilityStore>> featureVisibilityMaker;
    std::optional<Installed<LaunchAtLoginPreference>> launchAtLoginMaker;
    std::optional<Installed<DeviceIdentityProvider>> deviceIdentityMaker;
    std::optional<Installed<AppEnergyFootprintTracker>> appEnergyMaker;
    std::optional<Installed<DesktopColorScheme>> colorSchemeMaker;
    std::optional<Installed<ProcessManager>> processManagerMaker;

    // Phones and tablets attached by USB; their battery readings go to battery care.
    std::unique_ptr<MobileDeviceBridge> mobileDevices;
    std::unique_ptr<ConnectedDeviceProvider> connectedDevices;
    // The one door through which every telemetry store publishes this
    // computer's summary; the sync manager becomes its publisher at launch.
    std::unique_ptr<CrossDevicePublishGate> publishGate;

    // Made in the launch sequence: the Bluetooth batteries' readers and the
    // system bus's change signals (the Bluetooth tray icon and the sync
    // manager read them), and the desktop's clipboard (the sync manager, the
    // clipboard monitor and the screenshots use it).
    std::unique_ptr<UPowerAccessoryBatteries> accessoryBatteries;
    std::unique_ptr<BlueZDevices> bluetoothDevices;
    std::unique_ptr<BluetoothBatteryProvider> bluetoothBatteries;
    std::unique_ptr<AirPodsBatteryProvider> earphoneBatteries;
    std::unique_ptr<DBusBluetoothBatteryWatch> bluetoothWatch;
    std::unique_ptr<QtClipboardSource> clipboard;

    KitGraph();
    ~KitGraph();
    KitGraph(const KitGraph&) = delete;
    KitGraph& operator=(const KitGraph&) = delete;
};

// The application's start-up and termination messages; debug messages (the
// skipped steps, the sequences' ends) are off unless the logging rules ask.
Q_DECLARE_LOGGING_CATEGORY(appLog)

// The folder of the application's own files (the cloud account, the LAN token).
QString appConfigFolder();

// Installs the parts no screen needs at launch, each made on first use
// through its accessor: the login item, the cloud's records, battery health,
// the modules' visibility, launch at login, the identity reader, this
// program's energy use, the colour scheme and the process manager. After the
// cloud, the D-Bus client and the Wi-Fi source they read.
void installOnDemandParts(KitGraph& kit);

// The Bluetooth batteries' readers and the system bus's change signals, in
// the launch sequence.
void makeBluetoothReaders(KitGraph& kit);

// The display name of the network this machine uses now.
QString currentNetworkName(const KitGraph& kit);

// Made wherever first asked for, kept on the main thread like everything the
// assembly makes there itself.
template <typename T>
std::unique_ptr<T> onMainThread(std::unique_ptr<T> made)
{
    if (auto* app = QCoreApplication::instance(); app && made->thread() != app->thread())
        made->moveToThread(app->thread());
    return made;
}

} // namespace quorvel
