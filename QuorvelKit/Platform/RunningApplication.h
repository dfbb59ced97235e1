#pragma once

#include "QuorvelKit/Platform/ProcessIdentity.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// One application the desktop reports as running: a process with a window
// of its own, or the first process of a desktop application's launch scope.
struct RunningApplication {
    qint32 pid = 0;
    // Kernel start time of the process (clock ticks since boot): facts apply
    // to the pid only while it still belongs to this process. Absent when unknown.
    std::optional<quint64> startTime;
    std::optional<QString> localizedName;
    std::optional<QString> bundleIdentifier; // the desktop-file id
    std::optional<QString> executablePath;
    bool isRegular = false;           // shows windows the user works with
    bool isFinishedLaunching = false; // has mapped its windows or settled in its scope
    // The other processes of the same application, whose figures count in its
    // entry: the rest of its launch scope, or processes below it that run a
    // program of its own. Shells and what runs in them are never helpers, and
    // a terminal has none.
    QList<ProcessIdentity> helpers;

    bool operator==(const RunningApplication&) const = default;
};

} // namespace quorvel
