#pragma once

#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Foundation/SystemInfo.h"

#include <memory>

class QApplication;

namespace quorvel {

class AppGroupContainer;
class DesktopColorScheme;
class DesktopWidgetWindows;
class LoginItemService;
class DeviceListSource;
class WidgetCatalog;
class WidgetLiveSampler;
class WidgetHost;
class WidgetPlacementStore;
class WidgetLanguage;
class WidgetReloadWatcher;
class WidgetTimelineScheduler;
class WidgetWorker;
class FanSpeedProvider;
class LinuxDBusClient;
class LinuxInterfaceAddressSource;
class NetworkInterfaceTypeMonitor;
class ScreenDisplaySource;
class Settings;
class TelemetryEngine;
class XcbDisplayLossWatch;

// The widget program's composition root: builds its object graph once, in
// the order the members are declared, owns it, installs what the kit's
// shared() accessors hand out and tears it down in reverse. The only code of
// the widget program that names a Linux backend.
//
// The widget program samples for display only: its engine has no pass
// recorder, it holds no writer of the shared container (so it can neither
// write a shared file nor ask for reloads) and never notifies.
class HostAssembly {
public:
    explicit HostAssembly(QApplication& app);
    ~HostAssembly();
    HostAssembly(const HostAssembly&) = delete;
    HostAssembly& operator=(const HostAssembly&) = delete;

    // Takes over the termination signals and the loss of the X server (both
    // quit the event loop in order), shows the placed widgets (or the gallery)
    // and runs the event loop; answers the exit code.
    int run();

    // The program as started from its command line: picks the window system,
    // makes sure the display answers, makes the application object and runs
    // the widgets. Answers the exit code.
    static int runProgram(int& argc, char** argv);

private:
    template <typename T>
    using Installed = typename SharedInstance<T>::Installation;

    QApplication& m_app;

    // The screen facts come first: the system facts are gathered over them.
    std::unique_ptr<ScreenDisplaySource> m_display;
    Installed<SystemInfo> m_systemInfoMaker;

    std::unique_ptr<LinuxDBusClient> m_dbus;
    Installed<LinuxDBusClient> m_dbusInstalled;
    std::unique_ptr<Settings> m_settings;
    Installed<Settings> m_settingsInstalled;
    std::unique_ptr<WidgetLanguage> m_language;
    std::unique_ptr<AppGroupContainer> m_container;
    Installed<AppGroupContainer> m_containerInstalled;

    std::unique_ptr<LinuxInterfaceAddressSource> m_addresses;
    std::unique_ptr<NetworkInterfaceTypeMonitor> m_interfaceTypes;
    Installed<NetworkInterfaceTypeMonitor> m_interfaceTypesInstalled;
    std::unique_ptr<FanSpeedProvider> m_fans;
    Installed<FanSpeedProvider> m_fansInstalled;

    std::unique_ptr<TelemetryEngine> m_engine;
    Installed<TelemetryEngine> m_engineInstalled;

    Installed<DesktopColorScheme> m_colorSchemeMaker;

    // The widgets and their host, torn down before the engine they sample.
    std::unique_ptr<WidgetLiveSampler> m_sampler;
    std::unique_ptr<DeviceListSource> m_devices;
    std::unique_ptr<WidgetCatalog> m_catalog;
    std::unique_ptr<WidgetWorker> m_worker;
    std::unique_ptr<WidgetTimelineScheduler> m_scheduler;
    std::unique_ptr<WidgetPlacementStore> m_placements;
    std::unique_ptr<WidgetReloadWatcher> m_reloads;
    std::unique_ptr<LoginItemService> m_autostart;
    std::unique_ptr<DesktopWidgetWindows> m_desktop;
    std::unique_ptr<WidgetHost> m_host;

    // The end of the X server quits in order; made by run().
    std::unique_ptr<XcbDisplayLossWatch> m_displayLoss;
};

} // namespace quorvel
