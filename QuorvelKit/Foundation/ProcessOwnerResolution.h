#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// Which application owns a process and under which name the process is shown.
struct ProcessOwnerResolution {
    QString processName;
    // Display name of the owning application; absent when the process is that
    // application itself or no owner is known.
    std::optional<QString> ownerAppName;
    // The owner's desktop-file id, or that of the process's own application.
    std::optional<QString> bundleIdentifier;

    bool operator==(const ProcessOwnerResolution&) const = default;
};

} // namespace quorvel
