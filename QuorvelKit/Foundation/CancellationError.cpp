/*
 * Gives a cancellation its fixed message, localized at the moment the error is constructed.
 */
#include "QuorvelKit/Foundation/CancellationError.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

CancellationError::CancellationError()
    : Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The operation was cancelled.")))
{
}

} // namespace quorvel
