#pragma once

#include "QuorvelKit/Foundation/ProcessTermination.h"

#include <QByteArray>

namespace quorvel {

// A tool's ending together with its raw standard output.
struct CapturedProcessOutput {
    qint32 status = 0;
    QByteArray output;
    TerminationReason reason = TerminationReason::exit;

    bool succeeded() const { return reason == TerminationReason::exit && status == 0; }
    bool operator==(const CapturedProcessOutput&) const = default;
};

} // namespace quorvel
