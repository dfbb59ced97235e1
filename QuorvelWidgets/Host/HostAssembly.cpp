#include "QuorvelWidgets/Host/HostAssembly.h"

#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Platform/Linux/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/LinuxInterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/LinuxNetworkPathSource.h"
#include "QuorvelKit/Platform/Linux/LinuxTelemetryProviders.h"
#include "QuorvelKit/Platform/Linux/MachineFactsReader.h"
#include "QuorvelKit/Platform/Linux/PortalColorScheme.h"
#include "QuorvelKit/Platform/Linux/RtnetlinkChangeWatch.h"
#include "QuorvelKit/Platform/Linux/SysfsFans.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Telemetry/DisplayInfoProvider.h"
#include "QuorvelKit/Telemetry/FanSpeedProvider.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"
#include "QuorvelKit/Telemetry/SystemInfoProvider.h"
#include "QuorvelKit/Telemetry/SystemTelemetryClock.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelWidgets/Views/DesktopColorScheme.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"

#include <QApplication>
#include <QDBusConnection>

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
          std::make_unique<LinuxTelemetryProviders>(LinuxTelemetryProviders::Services{
              m_dbus.get(), m_addresses.get(),
              [this](const QString& name) { return m_interfaceTypes->isCellular(name); },
              [] { return DesktopApplicationIndex::shared(); }, m_fans.get()}),
          std::make_shared<SystemTelemetryClock>(), nullptr, nullptr})),
      m_engineInstalled(*m_engine),
      m_colorSchemeMaker([this] {
          auto scheme = std::make_unique<DesktopColorScheme>(
              std::make_unique<PortalColorScheme>(*m_dbus, QDBusConnection::sessionBus()));
          if (auto* instance = QCoreApplication::instance(); instance && scheme->thread() != instance->thread())
              scheme->moveToThread(instance->thread());
          return scheme;
      }),
      m_window(QStringLiteral("Quorvel Widgets"))
{
}

HostAssembly::~HostAssembly()
{
    DisplayInfoProvider::setMainDisplaySource(nullptr);
}

int HostAssembly::run()
{
    m_window.setWindowTitle(QStringLiteral("Quorvel Widgets"));
    m_window.setMinimumSize(320, 120);
    m_window.setAlignment(Qt::AlignCenter);
    m_window.show();
    return m_app.exec();
}

} // namespace quorvel
