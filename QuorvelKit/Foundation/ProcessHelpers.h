#pragma once

#include "QuorvelKit/Foundation/AppleScriptProcessResult.h"
#include "QuorvelKit/Foundation/CancellationToken.h"
#include "QuorvelKit/Foundation/CapturedProcessOutput.h"
#include "QuorvelKit/Foundation/ProcessTermination.h"

#include <QList>
#include <QPair>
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

// What a run asks beyond the tool, its arguments and its deadline.
struct ProcessRunOptions {
    double timeoutSeconds = 0;
    // Standard output to a pipe and standard error to the null device, as
    // runProcessSafelyCapturingOutput(); otherwise both stay the caller's.
    bool captureOutput = true;
    // Variables set in the tool's environment on top of the caller's,
    // replacing inherited values of the same names. A name that is empty or
    // holds "=" or a NUL, or a value holding a NUL, makes the launch fail.
    QList<QPair<QString, QString>> environmentAdditions;
    // At the deadline the tool is left to finish instead of being stopped:
    // its output is read and thrown away and its exit reaped in the
    // background, and the call throws ProcessStillRunningError. For work that
    // must not be cut off half-way (a package upgrade). Cancellation still
    // stops the tool.
    bool leaveRunningAtDeadline = false;
    CancellationToken cancellation;
};

// The general form of the two calls above.
CapturedProcessOutput runProcess(const QString& executable, const QStringList& arguments,
                                 const ProcessRunOptions& options);

// This system has no script host: both report failure at once and start nothing.
AppleScriptProcessResult runAppleScriptProcess(const QString& script, double timeoutSeconds);
bool runAppleScriptSafely(const QString& script, double timeoutSeconds);

} // namespace quorvel
