/*
 * Turns a refusal's reason and path into its message before the base class is built, so the error
 * carries a finished text with the reason beside it for callers to test.
 */
#include "QuorvelKit/Cleaner/CleanerError.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {
namespace {

QString describe(CleanerError::Reason reason, const QString& path)
{
    // The part after the last slash: "/home/u/a.txt" gives "a.txt", and an empty path gives an
    // empty name.
    const QString name = path.section(QLatin1Char('/'), -1);
    switch (reason) {
    case CleanerError::Reason::runningAsRoot:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cleaning is turned off while Quorvel runs as root."));
    case CleanerError::Reason::notInUserFolders:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "\"%@\" is not a file in your folders."), {name});
    case CleanerError::Reason::itemChanged:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "\"%@\" changed since it was found and was left in place."), {name});
    case CleanerError::Reason::homeUnusable:
        // This reason has two texts: without a path there is no folder to name, and with one the
        // full path is shown.
        if (path.isEmpty())
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "HOME is not set to a full path, so the cleaners do not know your home folder."));
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The home folder \"%@\" (HOME) is not a folder of yours, so the cleaners do not use it."), {path});
    }
    return {};
}

} // namespace

CleanerError::CleanerError(Reason reason, const QString& path)
    : Error(describe(reason, path))
    , m_reason(reason)
{
}

} // namespace quorvel
