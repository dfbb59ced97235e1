/*
 * Thin helpers for showing a startup item, plus the edit rule, which names one scope so that a
 * scope added later starts out read-only.
 */
#include "QuorvelKit/Cleaner/StartupLaunchItem.h"

#include "QuorvelKit/Platform/CleanerPaths.h"

namespace quorvel {

QString localizedTitle(StartupItemScope scope)
{
    return displayName(scope);
}

bool isUserEditable(StartupItemScope scope)
{
    return scope == StartupItemScope::userAgent;
}

QString StartupLaunchItem::displayPath(const QString& home) const
{
    return cleaner::tildePath(entryPath, home);
}

} // namespace quorvel
