#pragma once

#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

// A tool could not be started: no executable at the path, no permission, a
// path that is not absolute. `errorCode` is the system's errno value.
class ProcessLaunchError : public Error {
public:
    ProcessLaunchError(QString executablePath, int errorCode);
    const QString& executablePath() const { return m_executablePath; }
    int errorCode() const { return m_errorCode; }

private:
    QString m_executablePath;
    int m_errorCode;
};

} // namespace quorvel
