/*
 * Fills in the parts of the kit graph that are made apart from its constructor, and answers two
 * small questions about folder and network name. installOnDemandParts() mostly stores factories
 * that read the graph when they run, not when they are installed, so what they dereference must
 * exist by first use. makeBluetoothReaders() makes its objects at once, in the order they depend
 * on each other. Parts that must live on the main thread pass through onMainThread(), as a factory
 * may run on whichever thread asks first.
 */
#include "Quorvel/App/KitGraph.h"

#include "QuorvelKit/Care/BatteryHealthPreference.h"
#include "QuorvelKit/Care/ProcessManager.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Platform/FolderCloudRecordStore.h"
#include "QuorvelKit/Platform/Linux/DBus/BlueZDevices.h"
#include "QuorvelKit/Platform/Linux/DBus/DBusBluetoothBatteryWatch.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/UPowerAccessoryBatteries.h"
#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"
#include "QuorvelKit/Platform/Linux/DBus/LowPowerModeMonitor.h"
#include "QuorvelKit/Platform/Linux/Desktop/XdgAutostartLoginItem.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxWiFiSource.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalColorScheme.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcSelfUsage.h"
#include "QuorvelKit/Platform/Linux/Sysfs/LinuxDeviceIdentitySource.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PciDevices.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelKit/Stores/LaunchAtLoginPreference.h"
#include "QuorvelKit/Telemetry/ActiveNetworkIdentifier.h"
#include "QuorvelKit/Telemetry/AirPodsBatteryProvider.h"
#include "QuorvelKit/Telemetry/AppEnergyFootprintTracker.h"
#include "QuorvelKit/Telemetry/BluetoothBatteryProvider.h"
#include "QuorvelKit/Telemetry/DeviceIdentityProvider.h"
#include "QuorvelWidgets/Views/DesktopColorScheme.h"

#include <QDBusConnection>
#include <QStandardPaths>

namespace quorvel {
namespace {

// The program's own processor share is measured over two seconds (the kernel
// counts CPU time in 10 ms ticks, so the share is good to half a point), after
// a pause of one second that lets the screen asking for it finish drawing.
constexpr int appEnergyWindowMs = 2000;
constexpr int appEnergySettleMs = 1000;

} // namespace

QString appConfigFolder()
{
    // The generic location is used, so the path does not depend on the application's name as set
    // in Qt: with the usual ~/.config it is ~/.config/quorvel. The folder is not created here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/quorvel");
}

QString currentNetworkName(const KitGraph& kit)
{
    // Dereferences the path tracker and the Wi-Fi tracker, so both must have been made.
    return ActiveNetworkIdentifier::currentConnection(*kit.path, *kit.wifi).displayName;
}

// The factories capture the graph by reference. KitGraph cannot be copied or moved, so its address
// holds for as long as it lives.
void installOnDemandParts(KitGraph& k)
{
    // Made at once, unlike the rest, because the launch-at-login factory below dereferences it. It
    // is declared before that factory's holder in the graph, so it is destroyed after it.
    k.loginItem = std::make_unique<XdgAutostartLoginItem>(XdgAutostartLoginItem::defaultAutostartFolder(),
                                                          QCoreApplication::applicationFilePath());
    // The return type is spelled out because the lambda makes a FolderCloudRecordStore but must
    // hand it over as the base class. The sync folder and writer ID are read from the settings on
    // first use.
    k.cloudRecordsMaker.emplace([&k]() -> std::unique_ptr<CloudRecordStore> {
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        // writableLocation() gives an empty string when it finds no place; without the fallback
        // the path would become /quorvel/cloud-assets, at the root of the file system. With
        // /run/user/1000 it is /run/user/1000/quorvel/cloud-assets.
        if (runtime.isEmpty())
            runtime = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        return std::make_unique<FolderCloudRecordStore>(*k.cloudAccount, SyncFolder::configuredRoot(*k.settings),
                                                        SyncFolder::writerIDForThisProgram(*k.settings),
                                                        runtime + QStringLiteral("/quorvel/cloud-assets"));
    });
    k.batteryHealthMaker.emplace([&k] {
        return onMainThread(std::make_unique<BatteryHealthPreference>(*k.settings, *k.cloud, NotificationCenter::shared()));
    });
    k.featureVisibilityMaker.emplace([&k] { return onMainThread(std::make_unique<FeatureVisibilityStore>(*k.settings)); });
    k.launchAtLoginMaker.emplace([&k] { return std::make_unique<LaunchAtLoginPreference>(*k.loginItem, *k.settings); });
    k.deviceIdentityMaker.emplace([&k] {
        LinuxDeviceIdentitySource::Sources sources;
        // Plain pointers borrowed from the graph, taken when the provider is first made: the graph
        // keeps ownership.
        sources.dbus = k.dbus.get();
        sources.wifi = k.wifiSource.get();
        sources.graphicsAdapterName = primaryGraphicsAdapterName;
        return std::make_unique<DeviceIdentityProvider>(std::make_shared<LinuxDeviceIdentitySource>(sources));
    });
    k.appEnergyMaker.emplace([&k] {
        // A low-power state that cannot be read counts as off. The window and the pause are both
        // plain ints, so swapping them would still compile.
        return std::make_unique<AppEnergyFootprintTracker>(
            [] { return ProcSelfUsage::readLive(); }, [&k] { return LowPowerModeMonitor::read(*k.dbus).value_or(false); },
            appEnergyWindowMs, appEnergySettleMs, AppEnergyFootprintTracker::Clock::steady());
    });
    k.colorSchemeMaker.emplace([&k] {
        // The portal is reached on the session bus, whereas the Bluetooth watch below listens on
        // the system bus.
        return onMainThread(std::make_unique<DesktopColorScheme>(
            std::make_unique<PortalColorScheme>(*k.dbus, QDBusConnection::sessionBus())));
    });
    // The frozen set lives in the runtime folder: it goes with the session,
    // as the processes it names do.
    k.processManagerMaker.emplace([] {
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (runtime.isEmpty())
            runtime = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        // The only factory here that captures nothing: it needs no other part of the graph.
        return onMainThread(std::make_unique<ProcessManager>(std::make_shared<PidfdProcessControl>(),
                                                             runtime + QStringLiteral("/quorvel/frozen-processes.json")));
    });
}

// Needs the D-Bus client and the machine readers to be there already. The two sources come first
// because the battery providers are given references to them; the graph declares them in the same
// order, so the providers are destroyed before their sources.
void makeBluetoothReaders(KitGraph& kit)
{
    // Both readers block for at most their deadline: they are read off the main thread.
    kit.accessoryBatteries = std::make_unique<UPowerAccessoryBatteries>(*kit.dbus, kit.readers->root());
    kit.bluetoothDevices = std::make_unique<BlueZDevices>(*kit.dbus);
    kit.bluetoothBatteries = std::make_unique<BluetoothBatteryProvider>(*kit.accessoryBatteries, *kit.bluetoothDevices);
    kit.earphoneBatteries = std::make_unique<AirPodsBatteryProvider>(*kit.bluetoothDevices);
    kit.bluetoothWatch = std::make_unique<DBusBluetoothBatteryWatch>(QDBusConnection::systemBus());
}

} // namespace quorvel
