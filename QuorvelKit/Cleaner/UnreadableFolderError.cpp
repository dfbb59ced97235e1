/*
 * Builds the error for a folder that cannot be read, with its path kept beside the translated
 * message.
 */
#include "QuorvelKit/Cleaner/UnreadableFolderError.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

UnreadableFolderError::UnreadableFolderError(QString path)
    : Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cannot read this folder"))), m_path(std::move(path))
{
}

} // namespace quorvel
