#include "QuorvelKit/Cleaner/CleanerFolders.h"

#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

#include <fcntl.h>

namespace quorvel {
namespace {

std::optional<QString> checkedHome(const CleanerSafetyPolicy& policy, FsOps& fs, const std::optional<QString>& variable,
                                   const QString& fallbackName, const std::function<bool(const QString&)>& acceptable)
{
    const QString home = policy.profile().home;
    // A full path in the variable is the folder, as for every program of
    // the session; an unset, empty or relative one is ignored and the usual
    // folder stands in. A named folder that fails the checks is not traded
    // for the usual one: that one is not where this session keeps its files.
    QString path = cleaner::cleanAbsolutePath(variable.value_or(QString()));
    if (path.isEmpty())
        path = cleaner::cleanAbsolutePath(home + QLatin1Char('/') + fallbackName);
    if (path.isEmpty() || !cleaner::isInside(path, home))
        return std::nullopt;
    if (CleanerFolders::isOwnFolderInHome(policy, fs, path) && acceptable(path))
        return path;
    return std::nullopt;
}

} // namespace

bool CleanerFolders::isUsableHome(const CleanerProfile& profile, FsOps& fs)
{
    const QString home = cleaner::cleanAbsolutePath(profile.home);
    if (home.isEmpty() || home == QLatin1String("/"))
        return false;
    const int fd = fs.openDirectoryAt(AT_FDCWD, cleaner::nameBytes(home), true);
    if (fd < 0)
        return false;
    const DirectoryHandle folder(fs, fd);
    struct stat status{};
    return fs.statDescriptor(folder.fd(), status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == profile.uid;
}

bool CleanerFolders::isOwnFolderInHome(const CleanerSafetyPolicy& policy, FsOps& fs, const QString& path)
{
    const QString home = cleaner::cleanAbsolutePath(policy.profile().home);
    if (home.isEmpty() || home == QLatin1String("/") || !cleaner::isInside(path, home))
        return false;
    const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, home, path);
    struct stat status{};
    return folder.isOpen() && fs.statDescriptor(folder.fd(), status) == 0 && status.st_uid == policy.profile().uid;
}

std::optional<QString> CleanerFolders::checkedCacheHome(const CleanerSafetyPolicy& policy, FsOps& fs)
{
    return checkedHome(policy, fs, policy.profile().cacheHomeVariable, QStringLiteral(".cache"),
                       [&policy](const QString& path) { return !policy.isProtected(path); });
}

std::optional<QString> CleanerFolders::checkedDataHome(const CleanerSafetyPolicy& policy, FsOps& fs)
{
    // The usual data home lies in ~/.local, which the policy protects as a
    // whole; the Trash in it is reached through this check instead.
    const QString usual = cleaner::cleanAbsolutePath(policy.profile().home + QStringLiteral("/.local/share"));
    return checkedHome(policy, fs, policy.profile().dataHomeVariable, QStringLiteral(".local/share"),
                       [&policy, usual](const QString& path) { return path == usual || !policy.isProtected(path); });
}

QStringList CleanerFolders::largeFileRootsOf(const CleanerSafetyPolicy& policy)
{
    const QString home = cleaner::cleanAbsolutePath(policy.profile().home);
    QStringList candidates;
    for (const char* key : {"DOCUMENTS", "DOWNLOAD", "DESKTOP", "VIDEOS", "PICTURES", "MUSIC"}) {
        const std::optional<QString> dir = policy.profile().userDir(QLatin1String(key));
        if (!dir)
            continue;
        const QString path = cleaner::cleanAbsolutePath(*dir);
        if (!path.isEmpty() && cleaner::isInside(path, home) && !candidates.contains(path))
            candidates.append(path);
    }
    QStringList roots;
    for (const QString& candidate : candidates) {
        bool nested = false;
        for (const QString& other : candidates)
            nested = nested || cleaner::isInside(candidate, other);
        if (!nested)
            roots.append(candidate);
    }
    return roots;
}

CleanerFolders CleanerFolders::resolve(const CleanerSafetyPolicy& policy, FsOps& fs)
{
    CleanerFolders folders;
    folders.cacheHome = checkedCacheHome(policy, fs);
    folders.dataHome = checkedDataHome(policy, fs);
    if (folders.dataHome) {
        const QString trash = *folders.dataHome + QStringLiteral("/Trash");
        if (isOwnFolderInHome(policy, fs, trash))
            folders.trash = trash;
    }
    folders.largeFileRoots = largeFileRootsOf(policy);
    return folders;
}

} // namespace quorvel
