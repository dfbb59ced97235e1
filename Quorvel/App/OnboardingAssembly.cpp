#include "Quorvel/App/OnboardingAssembly.h"

#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/App/KitGraph.h"
#include "Quorvel/App/LanAssembly.h"
#include "Quorvel/App/ScreenFactory.h"
#include "Quorvel/Dashboard/DesktopMotionPreference.h"
#include "Quorvel/Onboarding/OnboardingWindowController.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopPrivacySettings.h"
#include "QuorvelKit/Platform/Linux/LinuxPermissionProbe.h"
#include "QuorvelKit/Platform/Linux/Media/PulseAudioBackend.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalSetting.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyRegistry.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowStates.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelKit/Stores/LaunchAtLoginPreference.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace quorvel {

namespace {

DesktopPrivacySettings::Pane paneOf(OnboardingSettingsPane pane)
{
    return pane == OnboardingSettingsPane::camera ? DesktopPrivacySettings::Pane::camera
                                                  : DesktopPrivacySettings::Pane::microphone;
}

} // namespace

OnboardingAssembly::OnboardingAssembly(const KitGraph& kit, ScreenFactory& screens, const ControlAssembly& control)
    : m_screens(screens)
{
    // The desktop's animation switch; without it, the program's own setting.
    m_motion = std::make_unique<DesktopMotionPreference>(
        std::make_unique<PortalSetting>(*kit.dbus, QDBusConnection::sessionBus(), QStringLiteral("org.gnome.desktop.interface"),
                                        QStringLiteral("enable-animations")),
        *kit.settings);
    m_panes = std::make_unique<DesktopPrivacySettings>();
    // The sound server's calls wait up to two seconds each: the probe runs on a queue of its own.
    m_probeQueue = std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.onboarding.probe"), "onboard-probe");
    LinuxPermissionProbe::Dependencies probe;
    probe.session = LinuxPermissionProbe::Session::ofThisProcess();
    // The control part makes the sound server's backend at launch.
    const ControlAssembly* controls = &control;
    probe.audio = [controls]() -> AudioBackend* { return controls->audio(); };
    m_probe = std::make_shared<LinuxPermissionProbe>(std::move(probe));

    OnboardingWindowController::Dependencies window;
    window.notifications = &NotificationCenter::shared();
    window.wizard = [this, settings = kit.settings] {
        OnboardingWizardView::Dependencies wizard;
        wizard.visibility = &FeatureVisibilityStore::shared();
        wizard.motion = m_motion.get();
        wizard.notifications = &NotificationCenter::shared();
        wizard.permissions.probe = [queue = m_probeQueue.get(), probe = m_probe] {
            return queue->submit([probe] { return probe->probe(); });
        };
        wizard.permissions.later = [](int delayMs, QObject* context, std::function<void()> call) {
            QTimer::singleShot(delayMs, context, std::move(call));
        };
        wizard.hasPane = [panes = m_panes.get()](OnboardingSettingsPane pane) { return panes->isAvailable(paneOf(pane)); };
        wizard.openPane = [panes = m_panes.get()](OnboardingSettingsPane pane) { return panes->open(paneOf(pane)); };
        wizard.phonePaired = [settings] { return settings->boolValue(QString::fromLatin1(LanAssembly::pairedRequesterKey)); };
        // The machine's own battery, straight from sysfs (no bus call).
        wizard.hasBattery = PowerSupplyRegistry(QStringLiteral("/"), nullptr).read().has_value();
        // On the first run, on as the first-start default is; asked again
        // later, as it is now.
        LaunchAtLoginPreference& login = LaunchAtLoginPreference::shared();
        wizard.launchAtLogin = login.isFirstStartPending() || login.isEnabled();
        wizard.applyLaunchAtLogin = [login = &login](bool on) { login->applyFirstRunChoice(on); };
        return wizard;
    };
    // On every workspace through the X server, over the connection Qt makes
    // the window on; elsewhere it is an ordinary window.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        auto sticky = std::make_shared<const XcbWindowStates>(
            x11->connection(), std::initializer_list<const char*>{"_NET_WM_STATE_STICKY"}, XcbWindowStates::Desktops::Every);
        window.keepOnAllWorkspaces = [sticky](QWidget* w) { sticky->add(w->winId()); };
    }
    m_controller = std::make_unique<OnboardingWindowController>(std::move(window));
    // The popover asks while it is being shown: the window comes once the
    // popover is up, so it ends in front of it.
    screens.useOnboarding([controller = m_controller.get()] {
        QTimer::singleShot(0, controller, [controller] { controller->show(); });
    });
}

OnboardingAssembly::~OnboardingAssembly()
{
    // The popover no longer asks; the window goes, then the queue, which lets
    // a probe under way finish (it uses the sound server the control part
    // still holds).
    m_screens.useOnboarding({});
    m_controller.reset();
    m_probeQueue.reset();
}

void OnboardingAssembly::showIfNeeded()
{
    if (FeatureVisibilityStore::shared().hasCompletedOnboarding())
        return;
    // Once the launch has run to its end, as its last step.
    QTimer::singleShot(0, m_controller.get(), [controller = m_controller.get()] { controller->show(); });
}

} // namespace quorvel
