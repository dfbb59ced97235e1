#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>

namespace quorvel {

// One row of systemd's unit file list (ListUnitFilesByPatterns), the
// structure (ss): the unit file's path and its state ("enabled", "static", ...).
struct SystemdUnitFileEntry {
    QString path;
    QString state;

    friend bool operator==(const SystemdUnitFileEntry&, const SystemdUnitFileEntry&) = default;
};
using SystemdUnitFileList = QList<SystemdUnitFileEntry>;

QDBusArgument& operator<<(QDBusArgument& argument, const SystemdUnitFileEntry& entry);
const QDBusArgument& operator>>(const QDBusArgument& argument, SystemdUnitFileEntry& entry);

// Makes the structure and its list known to QtDBus; before the first call
// that sends or reads one (any thread, any number of times).
void registerSystemdUnitFileEntryTypes();

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::SystemdUnitFileEntry)
