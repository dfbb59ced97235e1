/*
 * Works out which stored files of a duplicate group stay and how many bytes moving the others
 * frees, counting by inode and device instead of by path, and shortens paths for display.
 */
#include "QuorvelKit/Cleaner/DuplicateGroup.h"

#include "QuorvelKit/Platform/CleanerPaths.h"

namespace quorvel {

QString DuplicateFileEntry::displayPath(const QString& home) const
{
    const QString cleanHome = cleaner::cleanAbsolutePath(home);
    // Only a whole folder name counts: "/home/al" is no prefix of "/home/alice/x".
    if (!cleanHome.isEmpty() && cleanHome != QLatin1String("/") && cleaner::isInside(id, cleanHome))
        return QLatin1Char('~') + id.mid(cleanHome.size());
    return id;
}

QSet<InodeKey> DuplicateGroup::keptInodes() const
{
    QSet<InodeKey> kept;
    for (const DuplicateFileEntry& file : files) {
        if (!file.isSelected)
            kept.insert(file.inodeKey());
    }
    // An empty group passes through with an empty set, since first() needs a non-empty list.
    if (kept.isEmpty() && !files.isEmpty())
        kept.insert(files.first().inodeKey());
    return kept;
}

quint64 DuplicateGroup::reclaimableBytes() const
{
    if (alreadyHardlinked)
        return 0;
    const QSet<InodeKey> kept = keptInodes();
    QSet<InodeKey> freed;
    for (const DuplicateFileEntry& file : files) {
        if (file.isSelected && !kept.contains(file.inodeKey()))
            freed.insert(file.inodeKey());
    }
    // Two selected links to one inode plus another selected file, 100 bytes each, beside an
    // unselected copy give 200.
    return sizeBytes * static_cast<quint64>(freed.size());
}

} // namespace quorvel
