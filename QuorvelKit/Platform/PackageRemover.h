#pragma once

#include "QuorvelKit/Platform/InstalledAppEntry.h"

#include <QString>

namespace quorvel {

// How a package manager answered a removal.
enum class PackageRemovalResult {
    removed,     // the manager reports the program removed
    declined,    // the user or the system's policy refused the authorization
    failed,      // the manager ran and failed (dependencies, a broken package)
    unavailable, // no manager for this kind of program could be reached
};

// Removes a program through the package manager that installed it: the
// distribution's packages through PackageKit, Flatpaks through flatpak, snaps
// through snapd. The manager asks for the authorization it needs; nothing is
// deleted by hand. Blocks until the manager has finished (or its deadline
// passed): call it off the main thread.
class PackageRemover {
public:
    virtual ~PackageRemover() = default;

    virtual PackageRemovalResult remove(const InstalledAppEntry& application) = 0;
};

} // namespace quorvel
