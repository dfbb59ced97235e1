#pragma once

#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

// A tool passed its deadline and was left to finish on its own (a run that
// must not be cut off half-way). `executableName` is the last path component
// of the executable path the caller passed.
class ProcessStillRunningError : public Error {
public:
    explicit ProcessStillRunningError(QString executableName);
    const QString& executableName() const { return m_executableName; }

private:
    QString m_executableName;
};

} // namespace quorvel
