#pragma once

#include <QString>

namespace quorvel {

class Settings;

// This computer's identity as the user's other devices see it: a stable
// identifier and a device type (the display name comes with the ThisMachine
// value). Every record this computer publishes or keeps per device carries them.
class LocalDeviceIdentity {
public:
    LocalDeviceIdentity() = delete;

    static constexpr const char* deviceIDKey = "quorvelLocalDeviceUUID";

    // Upper-case UUID (36 characters) kept in the settings that both programs
    // share and in the identity file beside them (IdentityFile), so damage to
    // the settings never makes this computer a new device. Made on the first
    // read, under a file lock and after reading both again, so two threads or
    // two processes asking at once never make two. An empty stored value
    // counts as none. Not cached: every read asks the settings and the file.
    static QString deviceID();
    static QString deviceID(Settings& settings);

    // The device type peers use to group computers: always "mac", the value
    // the user's other devices already know for a computer.
    static QString deviceType();
};

} // namespace quorvel
