#pragma once

#include "QuorvelKit/Platform/ProcessNaming.h"

#include <QString>
#include <QtGlobal>

namespace quorvel {

class ApplicationIndex;

// Names the process `pid` below `procRoot`: the desktop application whose
// launch scope holds it (its cgroup), else the one whose program it runs
// (/proc/[pid]/exe), else, without a desktop id, the process's own name
// (/proc/[pid]/comm). Nothing for a process that is gone or unreadable.
ProcessNaming nameProcessApplication(const QString& procRoot, qint32 pid, const ApplicationIndex& index);

} // namespace quorvel
