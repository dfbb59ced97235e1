#pragma once

#include "QuorvelKit/Platform/Linux/Proc/ProcessHandle.h"

#include <QString>

#include <optional>

namespace quorvel {

// Another running copy of this very program, as far as the single-instance
// lock needs to know before it may end one that would not quit.
namespace ProgramCopy {

// This process's start time (clock ticks since boot), which a copy records
// beside its lock so that a later copy can tell it from a process that was
// handed the same pid afterwards.
quint64 ownStartTime();

// A handle on `pid` only when all of these hold: the pid still names the
// process that started at `startTime`, this user owns it, and it runs this
// program's executable (the same file, also when that file was replaced or
// removed since the copy started). None otherwise, also when any of it cannot
// be read.
std::optional<ProcessHandle> open(qint32 pid, quint64 startTime);

// The executable behind a process's "exe" link with the kernel's
// " (deleted)" mark taken off; empty when it cannot be read.
QString executableOf(const QString& procEntry);

} // namespace ProgramCopy

} // namespace quorvel
