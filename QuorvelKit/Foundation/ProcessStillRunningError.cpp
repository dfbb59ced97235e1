/*
 * Words the error for a tool left running past its deadline.
 */
#include "QuorvelKit/Foundation/ProcessStillRunningError.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

// The message takes its copy of the name before the member moves it away.
ProcessStillRunningError::ProcessStillRunningError(QString executableName)
    : Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "\"%@\" is still running after the timeout."), {executableName}))
    , m_executableName(std::move(executableName))
{
}

} // namespace quorvel
