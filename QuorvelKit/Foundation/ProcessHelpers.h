#pragma once

#include "QuorvelKit/Foundation/AppleScriptProcessResult.h"
#include "QuorvelKit/Foundation/CancellationToken.h"
#include "QuorvelKit/Foundation/CapturedProcessOutput.h"
#include "QuorvelKit/Foundation/ProcessTermination.h"

#include <QString>
#include <QStringList>

namespace quorvel {

// Deadline-bound runs of system tools.
//
// The tool is given by its absolute path and gets each element of `arguments`
// as one argument, unchanged: no shell ever takes part, so outside text in an
// argument cannot change what runs. Never build a shell command line from
// outside text and hand it to "/bin/sh -c".
//
// The tool runs in a process group of its own with the caller's environment,
// working folder and standard input. When the deadline passes, or the token is
// cancelled, the whole group gets SIGTERM, then SIGKILL after
// processTerminationGraceMs; the helper reaps the tool and throws
// ProcessTimedOutError (or CancellationError). A tool that cannot be started
// throws ProcessLaunchError. A non-zero status is no error.
//
// These calls block the calling thread (at most the time-out plus the grace and
// a short reap): call them from an executor or worker, never the main thread.
// The deadline counts time the machine sleeps. A time-out that is not a
// number or not positive passes at once; an infinite one never passes.
inline constexpr int processTerminationGraceMs = 1000;

// Standard output and error stay the caller's.
ProcessTermination runProcessSafely(const QString& executable, const QStringList& arguments, double timeoutSeconds,
                                    const CancellationToken& cancellation = {});

// Standard output is read whole (no size limit) and returned raw; standard
// error goes to the null device. When the tool has exited but something it
// started still holds its output open, the output is read for a moment more
// and then left: the call returns the tool's status with what was read.
CapturedProcessOutput runProcessSafelyCapturingOutput(const QString& executable, const QStringList& arguments,
                                                      double timeoutSeconds,
                                                      const CancellationToken& cancellation = {});

// This system has no script host: both report failure at once and start nothing.
AppleScriptProcessResult runAppleScriptProcess(const QString& script, double timeoutSeconds);
bool runAppleScriptSafely(const QString& script, double timeoutSeconds);

} // namespace quorvel
