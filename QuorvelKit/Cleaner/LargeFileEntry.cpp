/*
 * Derives the short texts for a large file from its id, which holds the full path.
 */
#include "QuorvelKit/Cleaner/LargeFileEntry.h"

namespace quorvel {

QString LargeFileEntry::name() const
{
    return id.section(QLatin1Char('/'), -1);
}

QString LargeFileEntry::displayPath(const QString& home) const
{
    if (!home.isEmpty() && id.startsWith(home))
        return id.mid(home.size() + 1);
    return id;
}

} // namespace quorvel
