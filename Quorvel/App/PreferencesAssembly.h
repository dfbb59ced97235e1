#pragma once

#include <functional>
#include <memory>

namespace quorvel {

class AppLanguageStore;
class CaptureAssembly;
class ControlAssembly;
class LanAssembly;
class NotificationSettingsOpener;
class PreferencesWindowController;
class PrivacyAssembly;
class ScreenFactory;
class ShortcutsAssembly;
class SyncAssembly;
struct KitGraph;

// The settings window's part of the program: its controller over the
// settings store, the update check, the desktop's colour scheme and mail
// program, the popover's dismissal guard, and the engines its sections edit
// (the login item, the interface language, the tray title and extras, the
// modules, the cards' looks, the screenshot folder, the alerts and their
// notification check, the milestone relay and its push bridge, the screen
// preview, the LAN channel, the sync folder's account, presentation mode,
// the shortcuts, the re-encoding choices) and the session's permission
// probe. The tray menu's
// "Preferences…" and the popover's gear open it from the moment it is made;
// the engines made later in the launch are taken when the window is first
// made. Made with the root after the screens; gone before them.
class PreferencesAssembly {
public:
    // The parts whose engines the window edits.
    struct Parts {
        ScreenFactory& screens;
        CaptureAssembly& capture;
        const ControlAssembly& control;
        const SyncAssembly& sync;
        const LanAssembly& lan;
        const PrivacyAssembly& privacy;
        const ShortcutsAssembly& shortcuts;
    };

    PreferencesAssembly(const KitGraph& kit, Parts parts, AppLanguageStore& language);
    ~PreferencesAssembly();
    PreferencesAssembly(const PreferencesAssembly&) = delete;
    PreferencesAssembly& operator=(const PreferencesAssembly&) = delete;

    PreferencesWindowController& controller() const { return *m_controller; }

    // Stops the program, naming the section, when a settings section was
    // given no engine: asked once the launch has made them all.
    void requireEverySection();

    // What "Run Setup & Permission Wizard…" opens (the first-run window, made after this).
    void useSetupWizard(std::function<void()> show) { m_showSetup = std::move(show); }

private:
    ScreenFactory& m_screens;
    std::function<void()> m_showSetup;
    std::unique_ptr<NotificationSettingsOpener> m_notificationSettings;
    std::unique_ptr<PreferencesWindowController> m_controller;
};

} // namespace quorvel
