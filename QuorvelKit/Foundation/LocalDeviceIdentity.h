#pragma once

#include <QString>

namespace quorvel {

class HostnameSource;
class Settings;

// This computer's identity as the user's other devices see it: a stable
// identifier, a display name and a device type. Every record this computer
// publishes or keeps per device carries them.
class LocalDeviceIdentity {
public:
    LocalDeviceIdentity() = delete;

    static constexpr const char* deviceIDKey = "quorvelLocalDeviceUUID";

    // Upper-case UUID (36 characters) kept in the settings that both programs
    // share. Made on the first read, under a file lock and after re-reading the
    // settings, so two threads or two processes asking at once never make two.
    // An empty stored value counts as none. Not cached: every read asks the settings.
    static QString deviceID();
    static QString deviceID(Settings& settings);

    // The computer's name as the desktop shows it (hostnamed's pretty name,
    // else the host name). The shared variant remembers the answer for a
    // minute, so callers on the main thread do not wait on D-Bus each time.
    static QString displayName();
    static QString displayName(const HostnameSource& source);
    // The same, for callers off the main thread.
    static QString nonisolatedDisplayName();

    // The device type peers use to group computers: always "mac", the value
    // the user's other devices already know for a computer.
    static QString deviceType();
};

} // namespace quorvel
