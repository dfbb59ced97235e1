#pragma once

#include "QuorvelKit/Platform/CleanerProfile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// Gathers the cleaners' profile of this machine from the environment the
// program was given, as QStandardPaths reads it: the home folder from $HOME
// (empty when unset: the cleaners then refuse to work), the XDG folder
// variables, the temporary folder ($TMPDIR, else /tmp), the named folders of
// user-dirs.dirs and the mount points of /proc/self/mountinfo. Running as
// root marks the profile privileged, and the cleaners then refuse to remove
// anything.
class LinuxCleanerProfile {
public:
    using Environment = std::function<std::optional<QString>(const char* name)>;
    using FileReader = std::function<std::optional<QByteArray>(const QString& path)>;

    LinuxCleanerProfile() = delete;

    static CleanerProfile read();
    // The same from given sources.
    static CleanerProfile make(const QString& home, uid_t uid, bool privileged, const Environment& environment,
                               const FileReader& readFile);
};

} // namespace quorvel
