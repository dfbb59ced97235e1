#pragma once

#include "QuorvelKit/Platform/InstalledAppEntry.h"

#include <QList>
#include <QStringList>

#include <functional>

#include <optional>

namespace quorvel {

// The installed applications and what the package managers hold.
struct ApplicationCatalogue {
    // Every application, in no particular order, not yet marked as running.
    QList<InstalledAppEntry> applications;
    QStringList packageNames; // installed packages of the distribution
    QStringList flatpakIds;   // installed Flatpak applications
    QStringList snapNames;    // installed snaps

    bool operator==(const ApplicationCatalogue&) const = default;
};

// Reads the catalogue of this machine. Blocks while it reads files: call it
// off the main thread.
class ApplicationCatalogueSource {
public:
    virtual ~ApplicationCatalogueSource() = default;

    // Absent when a record the catalogue relies on exists but cannot be read
    // (the package database, a Flatpak installation): then nobody can tell
    // what is installed, and nothing may be judged left behind.
    virtual std::optional<ApplicationCatalogue> read() = 0;

    // The same, telling `listed` (on the reading thread) how many
    // applications it has listed so far; a source that lists them all at
    // once tells nothing.
    using ListingProgress = std::function<void(int listed)>;
    virtual std::optional<ApplicationCatalogue> readCounting(const ListingProgress& listed)
    {
        Q_UNUSED(listed);
        return read();
    }
};

} // namespace quorvel
