#pragma once

#include <QtGlobal>

namespace quorvel {

// Raises this process's soft limit of open files to its hard limit and
// answers the soft limit now in force. The usual soft limit of 1024 is
// meant for programs that never keep many files open; the process sampler
// keeps one /proc/[pid]/stat open per process, so a machine with a few
// thousand processes would reach it. Called once at start, before anything
// sizes its caches from the limit.
quint64 raiseOpenFileLimit();

} // namespace quorvel
