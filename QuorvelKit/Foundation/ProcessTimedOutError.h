#pragma once

#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

// A tool did not finish before its deadline. `executableName` is the last path
// component of the executable path the caller passed ("osascript" for
// "/usr/bin/osascript").
class ProcessTimedOutError : public Error {
public:
    explicit ProcessTimedOutError(QString executableName);
    const QString& executableName() const { return m_executableName; }

private:
    QString m_executableName;
};

} // namespace quorvel
