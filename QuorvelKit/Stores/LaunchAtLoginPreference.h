#pragma once

#include <QString>

namespace quorvel {

class LoginItemService;
class Settings;

// Whether the application starts at login. On by default after the first
// start, or, where the first-run wizard asks, as the user answered it; every
// later start puts back a login item the user's wish still asks for. The wish is stored whether or not the desktop accepted the change, so a
// refused registration is tried again at the next start. Main thread.
class LaunchAtLoginPreference {
public:
    static constexpr const char* configuredKey = "hasConfiguredInitialLaunchAtLogin";
    static constexpr const char* enabledKey = "launchAtLoginEnabled";

    LaunchAtLoginPreference(LoginItemService& service, Settings& settings);
    // The instance the program's assembly installed; the program stops when
    // there is none.
    static LaunchAtLoginPreference& shared();

    // True exactly when the login item is registered and enabled.
    bool isEnabled() const;
    // Switching on renews an existing registration (unregister, register);
    // switching off unregisters an enabled item. Errors are dropped; the wish
    // is stored in every case.
    void setEnabled(bool on);
    // Run once when the application has finished launching.
    void setupDefaultIfNeeded();
    // Run instead while the first-run wizard is still to be answered: the
    // first-start default waits for its answer, and only a lost registration
    // the stored wish asks for is put back.
    void repairIfNeeded();
    // Whether the first-start default is still to be applied.
    bool isFirstStartPending() const;
    // The first-run wizard's answer, given when it is finished or skipped:
    // the first-start default is applied as the user chose it.
    void applyFirstRunChoice(bool on);

private:
    LoginItemService& m_service;
    Settings& m_settings;
};

} // namespace quorvel
