/*
 * Builds the application's control objects in three separate steps (keep-awake, the control
 * engines, window snapping) and wires them to the toolkit, the settings and each other. Each step
 * makes the backends first, then the controllers that hold plain pointers or references to them,
 * all kept in members so that reverse declaration order destroys users before what they use.
 * Afterwards control arrives through callbacks: Qt's screen signals, the notification centre and
 * the module switch. Snapshots reach keep-awake through a subscription opened and dropped as its
 * need changes. The steps share no objects beyond the kit, and each expects the kit's parts to be
 * filled in when it runs.
 */
#include "Quorvel/App/ControlAssembly.h"

#include "Quorvel/WindowSnap/SnapZonePreviewWindow.h"

#include "QuorvelKit/Control/BuiltInBrightnessControl.h"
#include "QuorvelKit/Control/DualAudioShareEngine.h"
#include "QuorvelKit/Control/ExternalDisplayDDCController.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Control/MediaAndPowerController.h"
#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Control/ScreenPreviewCapture.h"
#include "QuorvelKit/Control/WindowSnapDragMonitor.h"
#include "QuorvelKit/Control/WindowSnapEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxPowerCommands.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindPowerAssertions.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindSessionEventSource.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopEntryFile.h"
#include "QuorvelKit/Platform/Linux/Desktop/MprisMediaPlayers.h"
#include "QuorvelKit/Platform/Linux/Media/PulseAudioBackend.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationMonitor.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxExternalVolumeSource.h"
#include "QuorvelKit/Platform/Linux/Sysfs/LibddcutilBus.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsBacklight.h"
#include "QuorvelKit/Platform/Linux/X11/QtScreenGrabber.h"
#include "QuorvelKit/Platform/Linux/X11/X11RandrDisplays.h"
#include "QuorvelKit/Platform/Linux/X11/X11UserActivitySource.h"
#include "QuorvelKit/Platform/Linux/X11/XInputPointerWatch.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowPlacement.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowOwnerSource.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelKit/Telemetry/ActivePathTracker.h"
#include "QuorvelKit/Telemetry/WiFiInfoTracker.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcessEnvironment>
#include <QScreen>
#include <QThread>

#include <algorithm>

#include <unistd.h>

// Debug lines trace each drag, while a failed start is logged at info level; a logging rule such
// as quorvel.app.windowsnap.debug=false silences the first and keeps the second.
Q_LOGGING_CATEGORY(lcWindowSnap, "quorvel.app.windowsnap")

namespace quorvel {
namespace {

// Keep-awake's external-display trigger: a screen other than a laptop's own
// panel is one whose connector is not a built-in one.
bool externalScreenAttached()
{
    // Works from the connector names Qt reports. A laptop panel alone gives false, the panel plus
    // one other connector gives true, and an empty screen list gives false because any_of finds
    // nothing.
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(), [](const QScreen* screen) {
        return !ScreenDisplaySource::isBuiltInConnector(screen->name());
    });
}

} // namespace

// Keeps a reference, not a copy, so the kit must outlive this object. Nothing is made yet; the
// kit's members are first read by the make steps.
ControlAssembly::ControlAssembly(const KitGraph& kit) : m_kit(kit) {}

// Defined here because the header only forward-declares the member types, and unique_ptr needs the
// complete type to delete its object.
ControlAssembly::~ControlAssembly() = default;

void ControlAssembly::makeKeepAwake()
{
    const QString proc = m_kit.readers->proc();
    m_powerAssertions = std::make_unique<LogindPowerAssertions>(*m_kit.dbus, proc);
    // logind answers on the system bus, so this source gets that connection and not the session
    // one.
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

    // The pointers put in here are not owned by the bundle. The objects behind them are members
    // declared before m_keepAwake, which keeps them alive until the controller is gone.
    KeepAwakeController::Dependencies keepAwake;
    keepAwake.assertions = m_powerAssertions.get();
    keepAwake.clock = [] { return Date::now(); };
    keepAwake.timers = qtRepeatingTimers();
    // Taken once, at this point, unlike the clock above, which is asked anew on every call.
    keepAwake.timeZone = QTimeZone::systemTimeZone();
    keepAwake.sessionEvents = m_sessionEvents.get();
    keepAwake.applications = m_runningApplications.get();
    keepAwake.userActivity = m_userActivity.get();
    keepAwake.volumes = m_kit.readers->externalVolumes();
    // The queue is captured as a plain pointer; m_driveAliveQueue is declared ahead of the
    // controller, so it is still there for as long as the controller can post work.
    keepAwake.runInBackground = [queue = m_driveAliveQueue.get()](std::function<void()> work) {
        queue->post(std::move(work));
    };
    keepAwake.installedApplications = [] { return DesktopApplicationIndex::shared()->applications(); };
    // Network state is asked for at the moment of the call, so a trigger sees the current path and
    // not the one at launch.
    keepAwake.isOnWiFi = [path = m_kit.path.get()] { return path->flags().isWiFi; };
    keepAwake.currentSSID = [wifi = m_kit.wifi] { return wifi->currentSSID(); };
    keepAwake.isExternalDisplayConnected = externalScreenAttached;
    // PATH is split at each read and empty parts are dropped: "/usr/bin::/bin" gives the two
    // folders /usr/bin and /bin. An unset PATH gives an empty list.
    keepAwake.readDesktopEntry = [](const QString& path) {
        return readDesktopEntryFile(path, qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts),
                                    kit::locale());
    };
    keepAwake.ownApplicationId = QStringLiteral("quorvel");
    keepAwake.ownProcessId = static_cast<quint32>(QCoreApplication::applicationPid());
    m_keepAwake = std::make_unique<KeepAwakeController>(*m_kit.settings, NotificationCenter::shared(), std::move(keepAwake));

    // The external-display trigger follows the screens coming and going.
    KeepAwakeController* controller = m_keepAwake.get();
    // The controller is also the context object of the connections below, so Qt drops them when it
    // is destroyed and the plain pointer is never used after that.
    const auto screensChanged = [controller] { controller->handleScreenParametersChanged(); };
    QObject::connect(m_kit.app, &QGuiApplication::screenAdded, controller, screensChanged);
    QObject::connect(m_kit.app, &QGuiApplication::screenRemoved, controller, screensChanged);
    QObject::connect(m_kit.app, &QGuiApplication::primaryScreenChanged, controller, screensChanged);

    // Fed by the engine itself while it needs snapshots; the need is asked
    // again each time keep-awake says it changed.
    const auto updateFeed = [this, controller] {
        // Three outcomes: no need replaces the held subscription with an empty one, a need already
        // served changes nothing, and a new need subscribes.
        if (!controller->needsTelemetryEvaluation()) {
            m_keepAwakeFeed = TelemetrySubscription();
            return;
        }
        // The notification can come while the need stays as it was; without this check each one
        // would replace a running subscription with a fresh one.
        if (m_keepAwakeFeed.isActive())
            return;
        // Each snapshot is judged against the time it is delivered, read here and not taken from
        // the snapshot.
        m_keepAwakeFeed = m_kit.engine->subscribe(controller, [controller](const TelemetrySnapshot& snapshot) {
            controller->evaluate(snapshot, Date::now());
        });
    };
    NotificationCenter::shared().observe(QLatin1String(KeepAwakeController::telemetryNeedsChangedNotification), controller,
                                         [updateFeed](const QVariantMap&) { updateFeed(); });
    // The controller may already need snapshots from its construction, before the observer above
    // existed, so the first state is asked for directly.
    updateFeed();
}

bool ControlAssembly::keepAwakeNeedsTelemetry() const
{
    // Before makeKeepAwake() there is no controller, and the answer is false.
    return m_keepAwake && m_keepAwake->needsTelemetryEvaluation();
}

void ControlAssembly::makeEngines()
{
    Settings& settings = *m_kit.settings;
    // One audio backend serves the microphone mute, the dual output and the media controller, so
    // it has to be made before all three.
    m_audio = std::make_unique<PulseAudioBackend>();
    m_micMute = std::make_unique<MicMuteController>(*m_audio, NotificationCenter::shared());
    // Its start removes a combined output a crashed run left and puts a real default output back.
    m_dualAudio = std::make_unique<DualAudioShareEngine>(*m_audio, settings);
    m_players = std::make_unique<MprisMediaPlayers>(*m_kit.dbus);
    m_power = std::make_unique<LinuxPowerCommands>(*m_kit.dbus, qgetenv("DISPLAY"));
    m_backlight = std::make_unique<SysfsBacklight>(m_kit.readers->sys(), *m_kit.dbus);
    // The dependencies are filled by position: audio, players, power commands, backlight.
    // Reordering the struct's fields means reordering this list.
    m_media = std::make_unique<MediaAndPowerController>(
        MediaAndPowerController::Dependencies{m_audio.get(), m_players.get(), m_power.get(), m_backlight.get()});
    m_grabber = std::make_unique<QtScreenGrabber>();
    m_preview = std::make_unique<ScreenPreviewCapture>(settings, *m_grabber);
    // Ramps a run that could not put them back are restored as this is made.
    const QString stateHome = qEnvironmentVariable("XDG_STATE_HOME", QDir::homePath() + QStringLiteral("/.local/state"));
    // With XDG_STATE_HOME unset and the home folder /home/user, the file is
    // /home/user/.local/state/quorvel/gamma-restore.json.
    m_screens = std::make_unique<X11RandrDisplays>(stateHome + QStringLiteral("/quorvel/gamma-restore.json"));
    m_ddc = std::make_unique<LibddcutilBus>();
    // A monitor that is slow to answer holds up only this queue.
    m_ddcQueue = std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.display.ddc"), "ddc");
    m_ddcQueue->endThreadWhenIdle();
    // The same screens object is passed as both the first and the last argument, so the two roles
    // work on one shared state.
    m_displays = std::make_unique<ExternalDisplayDDCController>(*m_screens, *m_ddc, *m_ddcQueue, *m_screens);
    ExternalDisplayDDCController* controller = m_displays.get();
    // Only added and removed screens cause a refresh here; unlike keep-awake, a change of primary
    // screen alone does not.
    const auto screensChanged = [controller] { controller->refreshDisplays(); };
    QObject::connect(m_kit.app, &QGuiApplication::screenAdded, controller, screensChanged);
    QObject::connect(m_kit.app, &QGuiApplication::screenRemoved, controller, screensChanged);

    // The built-in panel's backlight: logind may be slow to answer, so off the main thread.
    m_backlightQueue = std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.display.backlight"), "backlight");
    // Brightness goes through the media controller, which was given the backlight above, so both
    // it and the queue must exist by now.
    m_builtInBrightness = std::make_unique<BuiltInBrightnessControl>(*m_media, *m_backlightQueue);

    // Installing comes last, once all the engines stand, so whoever reaches a shared instance
    // finds the whole set built.
    m_micMuteInstalled.emplace(*m_micMute);
    m_dualAudioInstalled.emplace(*m_dualAudio);
    m_mediaInstalled.emplace(*m_media);
    m_previewInstalled.emplace(*m_preview);
    m_displaysInstalled.emplace(*m_displays);
}

void ControlAssembly::makeWindowSnap(FeatureVisibilityStore& visibility)
{
    const bool wayland = X11UserActivitySource::isWaylandSession(QProcessEnvironment::systemEnvironment());
    m_windowPlacement = std::make_unique<XcbWindowPlacement>(wayland);
    m_pointerWatch = std::make_unique<XInputPointerWatch>(wayland);
    FeatureVisibilityStore* switches = &visibility;
    // Reads the switch on each call instead of keeping its value, and is shared by the engine and
    // the drag monitor. The visibility store is held by plain pointer and must outlive both.
    const auto enabled = [switches] { return switches->showWindowSnap(); };
    m_windowSnap = std::make_unique<WindowSnapEngine>(WindowSnapEngine::Dependencies{
        m_windowPlacement.get(), enabled, static_cast<qint64>(QCoreApplication::applicationPid())});
    WindowSnapDragMonitor::Dependencies drag;
    drag.pointer = m_pointerWatch.get();
    drag.placement = m_windowPlacement.get();
    drag.engine = m_windowSnap.get();
    // The compositor is asked about each time a preview window is made, not once at launch.
    drag.makePreview = [placement = m_windowPlacement.get()] {
        return std::make_unique<SnapZonePreviewWindow>(placement->hasCompositor());
    };
    // Seconds since the first call, which starts the timer and returns nearly 0; 2,500,000,000 ns
    // later it returns 2.5. The timer sits behind a shared pointer so that copies of this function
    // count from the same start.
    drag.clock = [clock = std::make_shared<QElapsedTimer>()] {
        if (!clock->isValid())
            clock->start();
        return static_cast<double>(clock->nsecsElapsed()) / 1e9;
    };
    drag.isEnabled = enabled;
    m_snapMonitor = std::make_unique<WindowSnapDragMonitor>(std::move(drag));
    m_windowSnapInstalled.emplace(*m_windowSnap);

    // What the drag does, for the log.
    WindowSnapDragMonitor* monitor = m_snapMonitor.get();
    QObject::connect(monitor, &WindowSnapDragMonitor::armed, monitor,
                     [](quint32 window) { qCDebug(lcWindowSnap) << "drag armed for window" << Qt::hex << window; });
    QObject::connect(monitor, &WindowSnapDragMonitor::passed, monitor,
                     [](quint32 window) { qCDebug(lcWindowSnap) << "drag passed over window" << Qt::hex << window; });
    QObject::connect(monitor, &WindowSnapDragMonitor::released, monitor, [] { qCDebug(lcWindowSnap) << "drag released"; });
    QObject::connect(monitor, &WindowSnapDragMonitor::resizing, monitor,
                     [](quint32 window) { qCDebug(lcWindowSnap) << "drag resizes window" << Qt::hex << window; });
    // A frame at 0,0 that is 960 wide and 1080 high is logged as 0,0 960x1080; noquote keeps
    // quotation marks off the text.
    QObject::connect(monitor, &WindowSnapDragMonitor::previewShown, monitor, [](SnapZone zone, QRect frame) {
        qCDebug(lcWindowSnap).noquote() << "snap preview shown:" << rawValue(zone)
                                        << QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    });
    QObject::connect(monitor, &WindowSnapDragMonitor::previewHidden, monitor,
                     [] { qCDebug(lcWindowSnap) << "snap preview hidden"; });
    // The engine is the sender but the monitor is the context, so this logging ends with the
    // monitor, which is destroyed before the engine.
    QObject::connect(m_windowSnap.get(), &WindowSnapEngine::placed, monitor, [](quint32 window, SnapZone zone, QRect frame) {
        qCDebug(lcWindowSnap).noquote() << "window snapped:" << QString::number(window, 16) << rawValue(zone)
                                        << QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    });

    // Watching only while the module is on: off, nothing of the pointer is seen.
    const auto follow = [this, monitor](bool on) {
        // Starting can fail, and then only the reason is logged: the switch stays on, and turning
        // it off and on again makes another attempt.
        if (!on) {
            monitor->stop();
            qCDebug(lcWindowSnap) << "window snapping off";
        } else if (monitor->start()) {
            qCDebug(lcWindowSnap) << "window snapping watches the pointer";
        } else {
            qCInfo(lcWindowSnap).noquote() << "window snapping unavailable:"
                                           << m_pointerWatch->unavailableReason().value_or(QString());
        }
    };
    // The signal reports every switch of the store, so the others are filtered out.
    QObject::connect(&visibility, &FeatureVisibilityStore::switchChanged, monitor,
                     [follow](FeatureVisibilityStore::Switch which, bool on) {
                         if (which == FeatureVisibilityStore::Switch::showWindowSnap)
                             follow(on);
                     });
    // The signal tells of changes only, so a switch that is already on at launch has to be acted
    // on here.
    if (visibility.showWindowSnap())
        follow(true);
}

void ControlAssembly::restoreOutputsAndScreens()
{
    // The dual audio engine and the screens are both made in makeEngines(), so this one check
    // covers the two calls below.
    if (!m_dualAudio)
        return;
    m_dualAudio->stopDualAudio();
    m_screens->restoreAll();
}

} // namespace quorvel
