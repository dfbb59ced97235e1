#pragma once

#include "QuorvelKit/Control/KeepAwakeMode.h"
#include "QuorvelKit/Control/SleepBlockerItem.h"
#include "QuorvelKit/Platform/PowerAssertions.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// Turns the system's list of sleep blockers into the keep-awake card's list:
// only holds that block sleep or idle, none of the desktop's own daemons, one
// entry per process named after its application, classified by what it says
// it does, sorted by name.
class SleepBlockerList {
public:
    SleepBlockerList() = delete;

    struct Classification {
        QString reason;
        QString iconSystemName;
        bool operator==(const Classification&) const = default;
    };

    // The application name of a running process; empty when it is none.
    using ApplicationNameOf = std::function<QString(quint32 pid)>;

    // `ownSession`: the mode of this program's running session, absent when
    // none runs (this program's own holds are then left out).
    static QList<SleepBlockerItem> build(const QList<SleepInhibitor>& inhibitors, quint32 ownPid,
                                         std::optional<KeepAwakeMode> ownSession,
                                         const ApplicationNameOf& applicationNameOf);

    // First matching row: media, calls, transfers, idle only, else sleep.
    static Classification classify(const QString& what, const QString& why, const QString& appName);
    // Daemons of the system and the desktop whose holds are routine.
    static bool isNeverListed(const QString& processName);
    // Blocks sleep or idle ("sleep", "idle" among the colon-separated kinds) with mode "block".
    static bool blocksSleep(const SleepInhibitor& inhibitor);
    // Outside text made fit for one line: control characters become spaces,
    // ends trimmed, at most 200 characters.
    static QString plainText(const QString& text);
};

} // namespace quorvel
