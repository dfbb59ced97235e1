#pragma once

#include <memory>

namespace quorvel {

class PreferencesWindowController;
class ScreenFactory;
struct KitGraph;

// The settings window's part of the program: its controller over the
// settings store, the update check, the desktop's colour scheme and mail
// program, and the popover's dismissal guard. The tray menu's
// "Preferences…" and the popover's gear open it from the moment it is made.
// Made with the root after the screens; gone before them.
class PreferencesAssembly {
public:
    PreferencesAssembly(const KitGraph& kit, ScreenFactory& screens);
    ~PreferencesAssembly();
    PreferencesAssembly(const PreferencesAssembly&) = delete;
    PreferencesAssembly& operator=(const PreferencesAssembly&) = delete;

    PreferencesWindowController& controller() const { return *m_controller; }

private:
    ScreenFactory& m_screens;
    std::unique_ptr<PreferencesWindowController> m_controller;
};

} // namespace quorvel
