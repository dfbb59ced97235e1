/*
 * Moves one leftover to the Trash, but only after looking at it afresh on disk. A call runs
 * through ordered checks, and the first one that fails ends it with a reason: a full path,
 * present, not a link, reached through real folders, not protected. The size is settled before the
 * injected Trash callback runs, and a last look at the path decides between moved and failed.
 */
#include "QuorvelKit/Cleaner/LeftoverMove.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/AppFileFacts.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace quorvel {
namespace {

bool itemIsThere(FsOps& fs, const QString& path)
{
    struct stat status{};
    return fs.statAt(AT_FDCWD, cleaner::nameBytes(path), status, false) == 0;
}

LeftoverMoveResult refused(const char* reason)
{
    return {LeftoverMoveResult::Outcome::refused, 0, kit::tr(reason)};
}

} // namespace

// The policy and the file system are kept as references, so both must outlive this object. The
// home path is cleaned once here, in the same form that move() gives each item, so the two can be
// compared.
LeftoverMove::LeftoverMove(const CleanerSafetyPolicy& policy, FsOps& fs, TrashMove moveToTrash, double timeoutSeconds)
    : m_policy(policy)
    , m_fs(fs)
    , m_moveToTrash(std::move(moveToTrash))
    , m_timeoutSeconds(timeoutSeconds)
    , m_home(cleaner::cleanAbsolutePath(policy.profile().home))
{
}

LeftoverMoveResult LeftoverMove::move(const QString& item, quint64 knownSize) const
{
    const QString path = cleaner::cleanAbsolutePath(item);
    if (path.isEmpty())
        return refused(QT_TRANSLATE_NOOP("Quorvel", "Not a full path"));
    struct stat status{};
    if (m_fs.statAt(AT_FDCWD, cleaner::nameBytes(path), status, false) != 0)
        return {LeftoverMoveResult::Outcome::gone, 0, {}};
    if (S_ISLNK(status.st_mode))
        return refused(QT_TRANSLATE_NOOP("Quorvel", "Replaced by a link since it was found"));
    if (!m_home.isEmpty() && m_home != QLatin1String("/") && cleaner::isInside(path, m_home)) {
        // Every folder from the home folder down to the item's own folder
        // must be a real folder: a link there would lead somewhere else.
        const DirectoryHandle parent = cleaner::openDirectoryBeneath(m_fs, m_home, QFileInfo(path).path());
        if (!parent.isOpen())
            return refused(QT_TRANSLATE_NOOP("Quorvel", "Its folder is reached through a link"));
    }
    if (m_policy.isProtectedLeftover(path))
        return refused(QT_TRANSLATE_NOOP("Quorvel", "Protected"));
    quint64 size = knownSize;
    // Has to come before the move, because afterwards nothing is left at the path to measure.
    if (size == 0)
        size = AppFileFacts::measure(m_fs, cleaner::isInside(path, m_home) ? m_home : QFileInfo(path).path(), path).bytes;
    QString error;
    // An exception only supplies the text of the reason. If the callback throws but the item has
    // left its place, the result is still `moved`.
    try {
        m_moveToTrash(path, m_timeoutSeconds);
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
    }
    if (itemIsThere(m_fs, path)) {
        return {LeftoverMoveResult::Outcome::failed, 0,
                error.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Still in place after the move")) : error};
    }
    return {LeftoverMoveResult::Outcome::moved, size, {}};
}

} // namespace quorvel
