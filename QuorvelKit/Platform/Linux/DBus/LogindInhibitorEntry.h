#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>

namespace quorvel {

// One entry of logind's ListInhibitors answer, the structure (ssssuu): what
// is held, by whom, why, how ("block" or "delay"), and the holder's user and
// process.
struct LogindInhibitorEntry {
    QString what;
    QString who;
    QString why;
    QString mode;
    uint uid = 0;
    uint pid = 0;

    friend bool operator==(const LogindInhibitorEntry&, const LogindInhibitorEntry&) = default;
};
using LogindInhibitorList = QList<LogindInhibitorEntry>;

QDBusArgument& operator<<(QDBusArgument& argument, const LogindInhibitorEntry& entry);
const QDBusArgument& operator>>(const QDBusArgument& argument, LogindInhibitorEntry& entry);

// Makes the structure and its list known to QtDBus; before the first call
// that sends or reads one (any thread, any number of times).
void registerLogindInhibitorTypes();

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::LogindInhibitorEntry)
