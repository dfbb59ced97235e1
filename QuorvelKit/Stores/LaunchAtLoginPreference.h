#pragma once

#include <QString>

namespace quorvel {

class LoginItemService;
class Settings;

// Whether the application starts at login. On by default after the first
// start; every later start puts back a login item the user's wish still asks
// for. The wish is stored whether or not the desktop accepted the change, so a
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

private:
    LoginItemService& m_service;
    Settings& m_settings;
};

} // namespace quorvel
