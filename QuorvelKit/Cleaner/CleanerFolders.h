#pragma once

#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

class CleanerSafetyPolicy;

// The folders the cleaners work in, found the way QStandardPaths finds them
// and checked before use. A full path in an XDG variable names the folder; an
// unset, empty or relative variable leaves the usual folder (~/.cache,
// ~/.local/share). The folder is taken only when it lies strictly inside the
// home folder, is reached from the home folder through real folders (no
// symbolic link), is owned by the user and is not protected. A folder that
// fails them is absent (the usual folder does not stand in for a named one),
// and nothing is measured or removed there.
struct CleanerFolders {
    std::optional<QString> cacheHome;
    std::optional<QString> dataHome;
    std::optional<QString> trash; // the data home's "Trash"
    // The user's documents, downloads, desktop, videos, pictures and music
    // folders, in that order, inside the home folder, without repeats and
    // without one that lies inside another.
    QStringList largeFileRoots;

    static CleanerFolders resolve(const CleanerSafetyPolicy& policy, FsOps& fs);

    // Whether the profile's home folder may be worked in: a full path other
    // than "/", a folder (reached through links if need be) owned by the user.
    static bool isUsableHome(const CleanerProfile& profile, FsOps& fs);

    static std::optional<QString> checkedCacheHome(const CleanerSafetyPolicy& policy, FsOps& fs);
    static std::optional<QString> checkedDataHome(const CleanerSafetyPolicy& policy, FsOps& fs);
    static QStringList largeFileRootsOf(const CleanerSafetyPolicy& policy);
    // Whether `path` is a real folder (no link from the home folder down)
    // inside the home folder and owned by the user.
    static bool isOwnFolderInHome(const CleanerSafetyPolicy& policy, FsOps& fs, const QString& path);
};

} // namespace quorvel
