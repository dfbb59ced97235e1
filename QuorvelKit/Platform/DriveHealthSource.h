#pragma once

namespace quorvel {

// What the drive holding the startup volume says of its own health.
enum class DriveHealthVerdict {
    unknown, // no health reading (no SMART, not readable without privileges, no service)
    good,    // the drive's self-assessment passes
    failing, // the drive's self-assessment fails
};

// Reads the startup drive's health. May block on the system's services and
// the device: never call from the main thread.
class DriveHealthSource {
public:
    virtual ~DriveHealthSource() = default;
    virtual DriveHealthVerdict startupDriveHealth() = 0;
};

} // namespace quorvel
