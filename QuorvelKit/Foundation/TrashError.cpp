/*
 * Words a refused move with the item's file name and the given reason, and keeps the full path for
 * callers.
 */
#include "QuorvelKit/Foundation/TrashError.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFileInfo>

namespace quorvel {

TrashError::TrashError(QString path, const QString& reason)
    : Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "\"%@\" could not be moved to the Trash: %@"),
                    {QFileInfo(path).fileName(), reason}))
    , m_path(std::move(path))
{
}

} // namespace quorvel
