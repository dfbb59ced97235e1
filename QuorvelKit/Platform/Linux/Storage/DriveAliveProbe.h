#pragma once

#include <QString>

namespace quorvel {

// Keeps an external drive from idling: a tiny file is written to the drive
// and removed again at once.
class DriveAliveProbe {
public:
    DriveAliveProbe() = delete;

    static constexpr const char* fileNamePrefix = ".quorvel-drive-alive-";
    static constexpr const char* content = "quorvel\n";

    // Creates a new file under a unique name (never one that exists) in the
    // folder itself (a link in its place is not followed), writes the content,
    // flushes it to the drive and removes exactly that file. Read-only file
    // systems are left alone. False when any step fails.
    static bool touch(const QString& folder);
};

} // namespace quorvel
