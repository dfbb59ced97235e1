/*
 * Turns what a folder handle met into a SyncFolderTrouble, and a trouble into one sentence for the
 * user. ofFolder() translates the problem of a folder that did not open; ofFailedWrite() falls
 * back on it, and for an open folder tells trouble with one file from trouble with the whole
 * folder. That choice sets the answer of stopsSync(), so ofFailedWrite() needs the handle as the
 * failed write left it.
 */
#include "QuorvelKit/Platform/SyncFolderTrouble.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/PrivateFolder.h"

#include <fcntl.h>
#include <unistd.h>

namespace quorvel {

QString SyncFolderTrouble::description() const
{
    // There is no default, so a compiler that warns about unhandled enumerators points here when a
    // kind is added.
    switch (kind) {
    case Kind::link:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is a symbolic link, which Quorvel does not follow in the sync "
                                                    "folder."),
                       {path});
    case Kind::notAFolder:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is not a folder."), {path});
    case Kind::foreign:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ belongs to another user."), {path});
    case Kind::missing:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is gone and cannot be made again."), {path});
    case Kind::unwritable:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel cannot write in %@."), {path});
    case Kind::refused:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ cannot be opened."), {path});
    // For this kind and writeFailed the path is the file's own; the kinds above name a folder.
    case Kind::blockedFile:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A symbolic link or a folder stands where Quorvel's file %@ "
                                                    "belongs; what that file holds is not shared."),
                       {path});
    case Kind::writeFailed:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel could not write %@."), {path});
    }
    return {};
}

std::optional<SyncFolderTrouble> SyncFolderTrouble::ofFolder(const files::PrivateFolder& folder)
{
    using Problem = files::PrivateFolder::Problem;
    switch (folder.problem()) {
    case Problem::none:
        return std::nullopt;
    case Problem::missing:
        return SyncFolderTrouble{Kind::missing, folder.path()};
    case Problem::link:
        return SyncFolderTrouble{Kind::link, folder.path()};
    case Problem::wrongKind:
        return SyncFolderTrouble{Kind::notAFolder, folder.path()};
    case Problem::foreign:
        return SyncFolderTrouble{Kind::foreign, folder.path()};
    // Leaves the switch for the shared return, so a problem without a closer kind still counts as
    // trouble and not as none.
    case Problem::failed:
        break;
    }
    return SyncFolderTrouble{Kind::refused, folder.path()};
}

// Works from the folder inward. The access test asks about "." through the open descriptor, so it
// judges the folder that was written to even if its path now leads elsewhere, and with the
// effective user's rights.
SyncFolderTrouble SyncFolderTrouble::ofFailedWrite(const files::PrivateFolder& folder, const QString& name)
{
    using Problem = files::PrivateFolder::Problem;
    // A folder that did not open says so; an open one failed at the file.
    if (!folder.isOpen())
        return ofFolder(folder).value_or(SyncFolderTrouble{Kind::refused, folder.path()});
    const QString path = folder.path() + QLatin1Char('/') + name;
    // With the folder open, these two problems concern the file's name, so the path is the file's
    // and other files go on being shared.
    if (folder.problem() == Problem::link || folder.problem() == Problem::wrongKind)
        return {Kind::blockedFile, path};
    // A folder made read-only (or on a read-only mount) is the folder's trouble.
    if (::faccessat(folder.descriptor(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return {Kind::unwritable, folder.path()};
    return {Kind::writeFailed, path};
}

} // namespace quorvel
