#pragma once

#include "Quorvel/App/KitGraph.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class ControlAssembly;
class GlobalHotKeyManager;
class GlobalShortcutsController;
class HeadsUpPresenter;
class KeyNameTranslator;
class MicMuteFeature;
class XcbHotKeyBackend;

// The application's system-wide shortcuts: the X server's key grabs, the
// registry over them, the microphone mute feature with its badge (over the
// control engines' mute) and then the shortcuts controller, in that order,
// so the controller's binding of identifier 1 replaces the feature's. Made
// in the launch sequence after the control and privacy engines and before
// the tray hub, whose menu shows the combinations. Owned by the root, which
// takes it down before the parts it uses.
class ShortcutsAssembly {
public:
    // What the actions run that other parts own (made later in the launch).
    struct Actions {
        std::function<void()> takeScreenshot;
        std::function<void()> extractText;
        std::function<void()> captureAreaAndEdit;
        std::function<void()> pinToScreen;
        std::function<HeadsUpPresenter*()> headsUp;
        // Starts a recording of the whole display or stops the one under way.
        std::function<void()> recordScreen;
    };

    ShortcutsAssembly(const KitGraph& kit, const ControlAssembly& control);
    ~ShortcutsAssembly();
    ShortcutsAssembly(const ShortcutsAssembly&) = delete;
    ShortcutsAssembly& operator=(const ShortcutsAssembly&) = delete;

    void make(Actions actions);

    // Empty before make().
    MicMuteFeature* micMute() const { return m_micMute.get(); }
    GlobalShortcutsController* shortcuts() const { return m_shortcuts.get(); }

private:
    const KitGraph& m_kit;
    const ControlAssembly& m_control;
    std::unique_ptr<KeyNameTranslator> m_keyNames;
    std::unique_ptr<XcbHotKeyBackend> m_backend;
    std::unique_ptr<GlobalHotKeyManager> m_hotKeys;
    std::unique_ptr<MicMuteFeature> m_micMute;
    std::unique_ptr<GlobalShortcutsController> m_shortcuts;
    std::optional<Installed<GlobalHotKeyManager>> m_hotKeysInstalled;
    std::optional<Installed<GlobalShortcutsController>> m_shortcutsInstalled;
};

} // namespace quorvel
