/*
 * Words the error for a tool stopped at its deadline.
 */
#include "QuorvelKit/Foundation/ProcessTimedOutError.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

// Base first, then member: the name must still be whole when the message is built.
ProcessTimedOutError::ProcessTimedOutError(QString executableName)
    : Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "\"%@\" did not finish within the timeout."), {executableName}))
    , m_executableName(std::move(executableName))
{
}

} // namespace quorvel
