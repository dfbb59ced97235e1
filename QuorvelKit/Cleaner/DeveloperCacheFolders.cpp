/*
 * Finds the cache folders of package managers and build tools, sizes them and empties them.
 * locate() supplies paths that measure(), children() and empty() take back, and each of those
 * three checks and opens its path again through openOwnFolder(), so no handle outlives a call.
 * From there they work by name relative to the open descriptor. Nothing is stored here between
 * calls; the running total of freed bytes lives in the TreeRemover the caller passes in.
 */
#include "QuorvelKit/Cleaner/DeveloperCacheFolders.h"

#include "QuorvelKit/Cleaner/CleanerFolders.h"
#include "QuorvelKit/Cleaner/TreeRemover.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/FileTreeWalker.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace quorvel {
namespace {

using Tool = DeveloperCacheFolder::Tool;

// The folder, opened, when it is a real folder of the user's in the home folder.
DirectoryHandle openOwnFolder(const CleanerSafetyPolicy& policy, FsOps& fs, const QString& path)
{
    if (!CleanerFolders::isOwnFolderInHome(policy, fs, path))
        return {};
    return cleaner::openDirectoryBeneath(fs, cleaner::cleanAbsolutePath(policy.profile().home), path);
}

// The cap holds per walk, not per folder listing: ten child folders may cost up to 150,000
// entries, and their sizes can add up to more than a capped measure() of the parent.
quint64 walkBytes(FsOps& fs, int folderFd)
{
    WalkOptions options;
    // Hidden entries count because empty() does not spare them either.
    options.skipHidden = false;
    options.itemCap = DeveloperCacheFolders::measureItemCap;
    return FileTreeWalker(fs).walk(folderFd, options).bytes;
}

// One child of an open folder: a regular file by its size, a folder on the
// same file system by what lies below it, anything else (a link) as 0.
quint64 measureChild(FsOps& fs, int parentFd, const QByteArray& name)
{
    struct stat status{};
    if (fs.statAt(parentFd, name, status, false) != 0)
        return 0;
    // st_size is signed, so it is raised to 0 before the cast, which would turn -1 into
    // 18446744073709551615.
    if (S_ISREG(status.st_mode))
        return static_cast<quint64>(std::max<off_t>(status.st_size, 0));
    // Another st_dev means a different file system is mounted there; the remover does not cross
    // into it, so its bytes could not be freed.
    struct stat parent{};
    if (!S_ISDIR(status.st_mode) || fs.statDescriptor(parentFd, parent) != 0 || parent.st_dev != status.st_dev)
        return 0;
    // The status goes in with the name, since the name alone could by now lead to a different
    // folder.
    const DirectoryHandle folder = cleaner::openSameDirectoryAt(fs, parentFd, name, status);
    return folder.isOpen() ? walkBytes(fs, folder.fd()) : 0;
}

// A failed read drops any entries already filled in: children() then lists nothing and empty()
// removes nothing.
QList<DirectoryEntry> cacheFolderListing(FsOps& fs, int fd)
{
    QList<DirectoryEntry> entries;
    if (fs.readDirectory(fd, entries, 0) != 0)
        entries.clear();
    return entries;
}

} // namespace

// Builds paths without testing that the cache folders exist; an absent one simply measures as 0
// later.
QList<DeveloperCacheFolder> DeveloperCacheFolders::locate(const CleanerSafetyPolicy& policy, FsOps& fs)
{
    const QString home = cleaner::cleanAbsolutePath(policy.profile().home);
    const std::optional<QString> cacheHome = CleanerFolders::checkedCacheHome(policy, fs);
    const std::optional<QString> dataHome = CleanerFolders::checkedDataHome(policy, fs);
    QList<DeveloperCacheFolder> folders;
    // A base without a value skips its tools, so positions in the list can shift; look a tool up
    // with find(), not by index.
    auto add = [&folders](Tool tool, const std::optional<QString>& base, const char* relative, bool confined) {
        if (base)
            folders.append({tool, *base + QLatin1Char('/') + QLatin1String(relative), confined});
    };
    // An empty or root home gives no base, as joining would yield /.npm/_cacache or
    // //.npm/_cacache, outside a home folder.
    const std::optional<QString> inHome = home.isEmpty() || home == QLatin1String("/") ? std::nullopt
                                                                                        : std::optional<QString>(home);
    add(Tool::homebrew, cacheHome, "Homebrew", false);
    add(Tool::swiftPM, cacheHome, "org.swift.swiftpm", false);
    add(Tool::cocoaPods, cacheHome, "CocoaPods", false);
    add(Tool::npm, inHome, ".npm/_cacache", true);
    add(Tool::yarn, cacheHome, "yarn", false);
    // Only the store: the rest of pnpm's folder holds its own program and the
    // globally installed packages.
    add(Tool::pnpm, dataHome, "pnpm/store", true);
    add(Tool::bun, inHome, ".bun/install/cache", true);
    add(Tool::cargo, inHome, ".cargo/registry/cache", true);
    add(Tool::gradle, inHome, ".gradle/caches", true);
    return folders;
}

// There is no default case, so compilers that warn about unhandled enum values can point out a new
// Tool without a name.
QString DeveloperCacheFolders::name(Tool tool)
{
    switch (tool) {
    case Tool::homebrew: return QStringLiteral("Homebrew Bottle Cache");
    case Tool::swiftPM: return QStringLiteral("Swift Package Manager Cache");
    case Tool::cocoaPods: return QStringLiteral("CocoaPods Cache");
    case Tool::npm: return QStringLiteral("npm Cache");
    case Tool::yarn: return QStringLiteral("Yarn Cache");
    case Tool::pnpm: return QStringLiteral("pnpm Store");
    case Tool::bun: return QStringLiteral("Bun Install Cache");
    case Tool::cargo: return QStringLiteral("Rust Cargo Registry Cache");
    case Tool::gradle: return QStringLiteral("Gradle Build Cache");
    }
    return {};
}

// The pointer refers into the caller's list, so it must not outlive or survive changes to that
// list. Null means the tool has no entry.
const DeveloperCacheFolder* DeveloperCacheFolders::find(const QList<DeveloperCacheFolder>& folders, Tool tool)
{
    const auto it = std::find_if(folders.cbegin(), folders.cend(),
                                 [tool](const DeveloperCacheFolder& folder) { return folder.tool == tool; });
    return it == folders.cend() ? nullptr : &*it;
}

// 0 stands for a folder that could not be opened as well as for an empty one.
quint64 DeveloperCacheFolders::measure(const CleanerSafetyPolicy& policy, FsOps& fs, const QString& path)
{
    const DirectoryHandle folder = openOwnFolder(policy, fs, path);
    return folder.isOpen() ? walkBytes(fs, folder.fd()) : 0;
}

QList<DeveloperCacheFolders::Child> DeveloperCacheFolders::children(const CleanerSafetyPolicy& policy, FsOps& fs,
                                                                   const QString& path)
{
    const DirectoryHandle folder = openOwnFolder(policy, fs, path);
    if (!folder.isOpen())
        return {};
    QList<Child> result;
    for (const DirectoryEntry& entry : cacheFolderListing(fs, folder.fd())) {
        // measure() does count these, so the rows can add up to less than the folder's total.
        if (entry.name.startsWith('.'))
            continue;
        const quint64 size = measureChild(fs, folder.fd(), entry.name);
        if (size == 0)
            continue;
        const QString name = cleaner::nameText(entry.name);
        result.append({path + QLatin1Char('/') + name, name, size});
    }
    // Stable, so children of equal size keep their listing order.
    std::stable_sort(result.begin(), result.end(), [](const Child& a, const Child& b) { return a.sizeBytes > b.sizeBytes; });
    return result;
}

DeveloperCacheFolders::Emptying DeveloperCacheFolders::empty(const CleanerSafetyPolicy& policy, FsOps& fs,
                                                             TreeRemover& remover, const DeveloperCacheFolder& folder,
                                                             const std::function<bool(const QString&)>& wanted)
{
    Emptying result;
    const QString home = cleaner::cleanAbsolutePath(policy.profile().home);
    // This return carries no problem line; only isRefused() tells it apart from a folder with
    // nothing to delete.
    if (remover.isRefused())
        return result;
    const DirectoryHandle root = openOwnFolder(policy, fs, folder.path);
    if (!root.isOpen()) {
        struct stat status{};
        // An absent cache is normal and stays silent; only an existing path the caller wanted
        // earns a line.
        const bool exists = fs.statAt(AT_FDCWD, cleaner::nameBytes(folder.path), status, false) == 0;
        if (exists && (!wanted || wanted(folder.path)))
            result.problems.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Left %@ alone: it is not a folder of yours reached without links."),
                                           {cleaner::tildePath(folder.path, home)}));
        return result;
    }
    // The remover's totals may include earlier work, so the result is a difference: 500 before and
    // 800 after gives 300.
    const quint64 freedBefore = remover.totals().bytesFreed;
    for (const DirectoryEntry& entry : cacheFolderListing(fs, root.fd())) {
        const QString path = folder.path + QLatin1Char('/') + cleaner::nameText(entry.name);
        if (wanted && !wanted(path))
            continue;
        // Asked after the filter, so a protected child the caller did not want adds no line.
        if (!folder.confined && policy.isProtected(path)) {
            result.problems.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Left %@ alone: it is protected."),
                                           {cleaner::tildePath(path, home)}));
            continue;
        }
        struct stat status{};
        if (fs.statAt(root.fd(), entry.name, status, false) != 0)
            continue; // gone meanwhile
        // A failed removal is reported only if the name is still there; an entry that vanished
        // meanwhile needs no message.
        if (!remover.removeEntry(root.fd(), entry.name, status)) {
            struct stat still{};
            if (fs.statAt(root.fd(), entry.name, still, false) == 0)
                result.problems.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not delete %@."),
                                               {cleaner::tildePath(path, home)}));
        }
    }
    result.freedBytes = remover.totals().bytesFreed - freedBefore;
    return result;
}

} // namespace quorvel
