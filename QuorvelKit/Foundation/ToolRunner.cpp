/*
 * Runs tools as real processes by passing the executable, arguments and timeout unchanged to the
 * matching process helper and returning its result as it stands; the runner keeps no state between
 * calls.
 */
#include "QuorvelKit/Foundation/ToolRunner.h"

#include "QuorvelKit/Foundation/ProcessHelpers.h"

namespace quorvel {

ProcessTermination SystemToolRunner::run(const QString& executable, const QStringList& arguments, double timeoutSeconds)
{
    return runProcessSafely(executable, arguments, timeoutSeconds);
}

CapturedProcessOutput SystemToolRunner::runCapturingOutput(const QString& executable, const QStringList& arguments,
                                                           double timeoutSeconds)
{
    return runProcessSafelyCapturingOutput(executable, arguments, timeoutSeconds);
}

} // namespace quorvel
