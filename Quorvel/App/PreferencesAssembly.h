#pragma once

#include <memory>

namespace quorvel {

class AppLanguageStore;
class CaptureAssembly;
class PreferencesWindowController;
class PrivacyAssembly;
class ScreenFactory;
class ShortcutsAssembly;
struct KitGraph;

// The settings window's part of the program: its controller over the
// settings store, the update check, the desktop's colour scheme and mail
// program, the popover's dismissal guard, and the engines its sections edit
// (the login item, the interface language, the tray title and extras, the
// modules, the cards' looks, the screenshot folder, presentation mode, the
// shortcuts, the re-encoding choices) and the session's permission probe. The tray menu's
// "Preferences…" and the popover's gear open it from the moment it is made;
// the engines made later in the launch are taken when the window is first
// made. Made with the root after the screens; gone before them.
class PreferencesAssembly {
public:
    PreferencesAssembly(const KitGraph& kit, ScreenFactory& screens, CaptureAssembly& capture,
                        AppLanguageStore& language, PrivacyAssembly& privacy, ShortcutsAssembly& shortcuts);
    ~PreferencesAssembly();
    PreferencesAssembly(const PreferencesAssembly&) = delete;
    PreferencesAssembly& operator=(const PreferencesAssembly&) = delete;

    PreferencesWindowController& controller() const { return *m_controller; }

private:
    ScreenFactory& m_screens;
    std::unique_ptr<PreferencesWindowController> m_controller;
};

} // namespace quorvel
