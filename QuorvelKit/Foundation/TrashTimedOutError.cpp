/*
 * Words a move that missed its deadline with the item's file name alone, and keeps the full path
 * for callers.
 */
#include "QuorvelKit/Foundation/TrashTimedOutError.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFileInfo>

namespace quorvel {

TrashTimedOutError::TrashTimedOutError(QString path)
    : Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Moving \"%@\" to the Trash did not respond in time."),
                    {QFileInfo(path).fileName()}))
    , m_path(std::move(path))
{
}

} // namespace quorvel
