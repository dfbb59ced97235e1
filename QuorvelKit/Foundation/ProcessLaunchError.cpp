/*
 * Words a launch failure from the tool's file name and the system's text for the errno value.
 */
#include "QuorvelKit/Foundation/ProcessLaunchError.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFileInfo>

#include <cstring>

namespace quorvel {

// The base is initialised before the members, so the message reads the path before it is moved.
ProcessLaunchError::ProcessLaunchError(QString executablePath, int errorCode)
    : Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "\"%@\" could not be started: %@"),
                    {QFileInfo(executablePath).fileName(), QString::fromLocal8Bit(std::strerror(errorCode))}))
    , m_executablePath(std::move(executablePath))
    , m_errorCode(errorCode)
{
}

} // namespace quorvel
