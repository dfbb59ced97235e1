#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel {

// Another program that keeps this computer from sleeping, as the keep-awake
// card lists it: one entry per process. Names and reasons come from other
// programs: show them as plain text.
struct SleepBlockerItem {
    qint32 pid = 0;
    QString appName;
    QString reason;
    QString assertionType;  // what the hold blocks, as the system reports it
    QString iconSystemName; // symbol name of the row's icon

    bool operator==(const SleepBlockerItem&) const = default;

    // "<pid>_<appName>_<reason>".
    QString id() const { return QString::number(pid) + QLatin1Char('_') + appName + QLatin1Char('_') + reason; }
};

} // namespace quorvel
