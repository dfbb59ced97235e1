#pragma once

#include "Quorvel/App/KitGraph.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class CaptureAssembly;
class ControlAssembly;
class DBusScreenSaverSource;
class GlobalHotKeyManager;
class GlobalShortcutsController;
class HeadsUpPresenter;
class KeyboardLockController;
class KeyNameTranslator;
class LogindScreenLocker;
class LogindSessionEventSource;
class MicMuteFeature;
class ShortcutActionHandlers;
class XcbHotKeyBackend;
class XcbKeyboardGrabber;

// The application's system-wide shortcuts: the X server's key grabs, the
// registry over them, the microphone mute feature with its badge (over the
// control engines' mute), the keyboard cleaning lock (so it listens for
// "ActivateKeyboardCleanMode" before any screen can post it), the flows the
// actions run (the capture part's flows for screenshots, text reading, the
// Studio, pins and the recording of the whole display; the
// guard, presentation mode, the session's lock, the clipboard vault, window
// snapping through the control engines' snap engine) and then
// the shortcuts controller, in that order, so the controller's binding of
// identifier 1 replaces the feature's. Made in the launch sequence after the
// control and privacy engines and before the tray hub, whose menu shows the
// combinations and runs the same flows. Owned by the root, which takes it
// down before the parts it uses.
class ShortcutsAssembly {
public:
    // What the actions run that other parts own (made later in the launch).
    struct Actions {
        std::function<HeadsUpPresenter*()> headsUp;
        // Shows the clipboard vault, or hides it while it shows.
        std::function<void()> toggleClipboardVault;
    };

    ShortcutsAssembly(const KitGraph& kit, const ControlAssembly& control, CaptureAssembly& capture);
    ~ShortcutsAssembly();
    ShortcutsAssembly(const ShortcutsAssembly&) = delete;
    ShortcutsAssembly& operator=(const ShortcutsAssembly&) = delete;

    void make(Actions actions);
    // Quitting gives the keyboard back.
    void endKeyboardLock();

    // Empty before make().
    MicMuteFeature* micMute() const { return m_micMute.get(); }
    GlobalShortcutsController* shortcuts() const { return m_shortcuts.get(); }
    ShortcutActionHandlers* flows() const { return m_flows.get(); }
    KeyboardLockController* keyboardLock() const { return m_keyboardLock.get(); }

private:
    const KitGraph& m_kit;
    const ControlAssembly& m_control;
    CaptureAssembly& m_capture;
    std::unique_ptr<KeyNameTranslator> m_keyNames;
    std::unique_ptr<XcbHotKeyBackend> m_backend;
    std::unique_ptr<GlobalHotKeyManager> m_hotKeys;
    std::unique_ptr<MicMuteFeature> m_micMute;
    // Keyboard cleaning mode over its own keyboard grab, sleep and lock notices and the screen saver.
    std::unique_ptr<XcbKeyboardGrabber> m_keyboardGrabber;
    std::unique_ptr<LogindSessionEventSource> m_lockSession;
    std::unique_ptr<DBusScreenSaverSource> m_screenSaver;
    std::unique_ptr<KeyboardLockController> m_keyboardLock;
    std::unique_ptr<LogindScreenLocker> m_locker;
    std::unique_ptr<ShortcutActionHandlers> m_flows;
    std::unique_ptr<GlobalShortcutsController> m_shortcuts;
    std::optional<Installed<GlobalHotKeyManager>> m_hotKeysInstalled;
    std::optional<Installed<GlobalShortcutsController>> m_shortcutsInstalled;
};

} // namespace quorvel
