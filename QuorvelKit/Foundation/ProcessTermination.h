#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace quorvel {

// How a tool ended: by exiting with a status, or killed by a signal it did
// not handle. The two are kept apart so a crash never reads as an exit code.
enum class TerminationReason { exit, uncaughtSignal };

struct ProcessTermination {
    TerminationReason reason = TerminationReason::exit;
    qint32 status = 0; // the exit status, or the signal number

    // Exited with status 0.
    bool succeeded() const { return reason == TerminationReason::exit && status == 0; }
    bool operator==(const ProcessTermination&) const = default;
};

} // namespace quorvel
