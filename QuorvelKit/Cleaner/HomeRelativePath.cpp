/*
 * Swaps a leading home folder for "~" only at a folder boundary: with home /home/al, /home/al/x
 * becomes ~/x.
 */
#include "QuorvelKit/Cleaner/HomeRelativePath.h"

namespace quorvel::cleaner {

QString homeRelativePath(const QString& path, const QString& home)
{
    if (!home.isEmpty() && path.startsWith(home) && (path.size() == home.size() || path.at(home.size()) == QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

} // namespace quorvel::cleaner
