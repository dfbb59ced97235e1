/*
 * Builds the system-wide shortcuts in a single pass and takes them down in nearly the reverse
 * order. Construction only stores references; make() creates the key grab backend and its registry
 * first, then the microphone mute feature, the keyboard lock and the action flows, and last the
 * controller that ties key combinations to handlers. The pieces hold raw pointers to one another,
 * so each has to be made after what it borrows and released before it. A key press ends in a
 * handler from one map, which joins the capture and privacy flows with the window snap actions.
 */
#include "Quorvel/App/ShortcutsAssembly.h"

#include "Quorvel/App/CaptureAssembly.h"
#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"
#include "Quorvel/Shortcuts/HotKeyRecorderField.h"
#include "Quorvel/Shortcuts/KeyNameTranslator.h"
#include "Quorvel/Shortcuts/KeyboardLockController.h"
#include "Quorvel/Shortcuts/MicMuteFeature.h"
#include "Quorvel/Shortcuts/ShortcutActionHandlers.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Control/SnapZone.h"
#include "QuorvelKit/Control/WindowSnapEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Linux/DBus/DBusScreenSaverSource.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindScreenLocker.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindSessionEventSource.h"
#include "QuorvelKit/Platform/Linux/Media/PulseAudioBackend.h"
#include "QuorvelKit/Platform/Linux/X11/X11UserActivitySource.h"
#include "QuorvelKit/Platform/Linux/X11/XcbHotKeyBackend.h"
#include "QuorvelKit/Platform/Linux/X11/XcbKeyboardGrabber.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcessEnvironment>

#include <stdexcept>

namespace quorvel {

// Keeps references and creates nothing, so the three arguments must outlive this object and the
// accessors return null until make() has run.
ShortcutsAssembly::ShortcutsAssembly(const KitGraph& kit, const ControlAssembly& control, CaptureAssembly& capture)
    : m_kit(kit), m_control(control), m_capture(capture)
{
}

// Releases borrowers before lenders. Resetting an empty member does nothing, so this also holds
// when make() never ran or threw halfway.
ShortcutsAssembly::~ShortcutsAssembly()
{
    // The controller and the feature let their bindings go before the registry goes.
    m_shortcutsInstalled.reset();
    m_shortcuts.reset();
    m_flows.reset();
    // Freed after m_flows, which was given a raw pointer to it.
    m_locker.reset();
    // Goes before the screen saver source, the session source and the grabber, all three of which
    // it borrows.
    m_keyboardLock.reset();
    m_screenSaver.reset();
    m_lockSession.reset();
    m_keyboardGrabber.reset();
    m_micMute.reset();
    m_hotKeysInstalled.reset();
    m_hotKeys.reset();
    // Null if make() never ran. The translator is taken out of the application while it still
    // exists. m_backend is left to member destruction, by which time the registry that refers to
    // it is gone.
    if (m_keyNames)
        QCoreApplication::removeTranslator(m_keyNames.get());
}

// Needs the control part's snap engine to exist already and throws std::logic_error otherwise.
// What was made up to that point stays in the members for the destructor, and shortcuts() stays
// null.
void ShortcutsAssembly::make(Actions actions)
{
    // The tray menu shows the combinations with the names the fields use.
    m_keyNames = std::make_unique<KeyNameTranslator>();
    QCoreApplication::installTranslator(m_keyNames.get());
    m_backend = std::make_unique<XcbHotKeyBackend>(
        X11UserActivitySource::isWaylandSession(QProcessEnvironment::systemEnvironment()));
    m_hotKeys = std::make_unique<GlobalHotKeyManager>(*m_backend);
    m_hotKeysInstalled.emplace(*m_hotKeys);

    MicMuteFeature::Dependencies mic;
    mic.controller = m_control.micMute();
    mic.settings = m_kit.settings;
    mic.hotKeys = m_hotKeys.get();
    // The audio pointer is fetched once, here, but the reason is asked for at each call, so the
    // answer follows the sound server's present state.
    mic.soundServerProblem = [audio = m_control.audio()] { return audio->unavailableReason(); };
    m_micMute = std::make_unique<MicMuteFeature>(std::move(mic));

    // Keyboard cleaning mode listens from now on; sleep and the session's
    // lock come from a second logind listener (keep-awake has the first).
    const bool wayland = X11UserActivitySource::isWaylandSession(QProcessEnvironment::systemEnvironment());
    m_keyboardGrabber = std::make_unique<XcbKeyboardGrabber>(QByteArray(), wayland);
    m_lockSession =
        std::make_unique<LogindSessionEventSource>(QDBusConnection::systemBus(), QCoreApplication::applicationPid());
    m_screenSaver = std::make_unique<DBusScreenSaverSource>(QDBusConnection::sessionBus());
    KeyboardLockController::Dependencies lock;
    lock.grabber = m_keyboardGrabber.get();
    lock.notifications = &NotificationCenter::shared();
    lock.session = m_lockSession.get();
    lock.screenSaver = m_screenSaver.get();
    m_keyboardLock = std::make_unique<KeyboardLockController>(std::move(lock));

    // The shortcut actions; the capture ones run the capture part's flows,
    // the same the tray entries and quick toggles run.
    m_locker = std::make_unique<LogindScreenLocker>(*m_kit.dbus, QCoreApplication::applicationPid());
    ShortcutActionHandlers::Services flows;
    // This and the vault toggle are passed on as functions and not called here, since their owners
    // are made later in the launch.
    flows.headsUp = actions.headsUp;
    flows.isGuardArmed = [] { return CameraMicGuardEngine::shared().isArmed(); };
    flows.setGuardArmed = [](bool armed) { CameraMicGuardEngine::shared().setArmed(armed); };
    flows.togglePresentation = [] { PresentationPrivacyEngine::shared().togglePresentationMode(); };
    flows.locker = m_locker.get();
    flows.toggleClipboardVault = actions.toggleClipboardVault;
    m_flows = std::make_unique<ShortcutActionHandlers>(m_capture.flows(), std::move(flows));

    // The snap actions move the focused window into the zone of the same
    // name; a window that cannot be snapped is left where it is.
    WindowSnapEngine* snap = m_control.windowSnap();
    // Checked now because the handlers below keep this pointer: a null one would otherwise show
    // only when a snap combination is pressed.
    if (!snap)
        throw std::logic_error("ShortcutsAssembly: window snapping is made before the shortcuts");
    QMap<HotKeyAction, std::function<void()>> handlers = m_flows->handlers();
    const struct {
        HotKeyAction action;
        SnapZone zone;
    } snaps[] = {
        {HotKeyAction::snapLeftHalf, SnapZone::leftHalf},
        {HotKeyAction::snapRightHalf, SnapZone::rightHalf},
        {HotKeyAction::snapTopHalf, SnapZone::topHalf},
        {HotKeyAction::snapBottomHalf, SnapZone::bottomHalf},
        {HotKeyAction::snapTopLeftQuarter, SnapZone::topLeftQuarter},
        {HotKeyAction::snapTopRightQuarter, SnapZone::topRightQuarter},
        {HotKeyAction::snapBottomLeftQuarter, SnapZone::bottomLeftQuarter},
        {HotKeyAction::snapBottomRightQuarter, SnapZone::bottomRightQuarter},
        {HotKeyAction::snapMaximize, SnapZone::maximize},
    };
    // The zone is copied into each handler because the table is gone once make() returns. Pressing
    // the snapLeftHalf combination, for instance, calls snapFocusedWindow(SnapZone::leftHalf).
    // insert() replaces a handler the flows may already have for the same action.
    for (const auto& entry : snaps)
        handlers.insert(entry.action, [snap, zone = entry.zone] { snap->snapFocusedWindow(zone); });

    GlobalShortcutsController::Dependencies shortcuts;
    shortcuts.settings = m_kit.settings;
    shortcuts.hotKeys = m_hotKeys.get();
    shortcuts.micMute = m_micMute.get();
    shortcuts.handlers = std::move(handlers);
    m_shortcuts = std::make_unique<GlobalShortcutsController>(std::move(shortcuts));
    m_shortcutsInstalled.emplace(*m_shortcuts);
    // The feature and the controller need each other: the controller takes the feature when it is
    // made, so the feature gets its field maker only afterwards.
    m_micMute->useShortcutField([controller = m_shortcuts.get()](QWidget* parent) -> QWidget* {
        return controller->makeRecorderField(HotKeyAction::micMute, parent);
    });
}

void ShortcutsAssembly::endKeyboardLock()
{
    // Null before make(), when there is no lock to end. The controller itself stays until the
    // destructor.
    if (m_keyboardLock)
        m_keyboardLock->deactivate();
}

} // namespace quorvel
