#pragma once

#include "QuorvelKit/Cleaner/FsOps.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

class CleanerSafetyPolicy;

// The folders the cleaners work in, each checked before use. A folder named by
// an XDG variable is taken only when it is a full path strictly inside the home
// folder, reached from the home folder through real folders (no symbolic
// link), owned by the user and not protected; otherwise the usual folder
// (~/.cache, ~/.local/share) stands in, under the same checks. A folder that
// fails them is absent, and nothing is measured or removed there.
struct CleanerFolders {
    std::optional<QString> cacheHome;
    std::optional<QString> dataHome;
    std::optional<QString> trash; // the data home's "Trash"
    // The user's documents, downloads, desktop, videos, pictures and music
    // folders, in that order, inside the home folder, without repeats and
    // without one that lies inside another.
    QStringList largeFileRoots;

    static CleanerFolders resolve(const CleanerSafetyPolicy& policy, FsOps& fs);

    static std::optional<QString> checkedCacheHome(const CleanerSafetyPolicy& policy, FsOps& fs);
    static std::optional<QString> checkedDataHome(const CleanerSafetyPolicy& policy, FsOps& fs);
    static QStringList largeFileRootsOf(const CleanerSafetyPolicy& policy);
    // Whether `path` is a real folder (no link from the home folder down)
    // inside the home folder and owned by the user.
    static bool isOwnFolderInHome(const CleanerSafetyPolicy& policy, FsOps& fs, const QString& path);
};

} // namespace quorvel
