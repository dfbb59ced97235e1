#pragma once

#include "QuorvelKit/Foundation/ProcessSafetyLevel.h"

#include <QSet>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace quorvel {

// Grades a process by how dangerous it is to freeze or terminate it. Stopping a
// `systemCritical` process would freeze the desktop, end the session or take
// down the system, so the process actions refuse those.
class ProcessSafetyClassifier {
public:
    ProcessSafetyClassifier() = delete;

    // Lower-case process names whose stop freezes the desktop or ends the
    // session (display servers, compositors, session managers, shells and
    // panels, audio servers, the message bus, portals, service managers,
    // kernel threads) and this program itself.
    static const QSet<QString>& criticalProcessNames();
    // Lower-case names of system services (indexing, sync, update, trust and
    // networking daemons): actions stay permitted but deserve a warning.
    static const QSet<QString>& cautionProcessNames();

    // `parentPid` identifies kernel threads (children of kthreadd, pid 2); pass
    // it whenever the caller knows it.
    static ProcessSafetyLevel classify(qint32 pid, const QString& name, const std::optional<QString>& bundleIdentifier,
                                       bool isSystemUid, std::optional<qint32> parentPid = std::nullopt);

    // True unless the level is systemCritical; the action name is not consulted.
    static bool isActionPermitted(ProcessSafetyLevel level, const QString& action);
};

} // namespace quorvel
