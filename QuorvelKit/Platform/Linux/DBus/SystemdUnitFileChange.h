#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>

namespace quorvel {

// One change systemd made to the unit file links while enabling or disabling
// (EnableUnitFiles, DisableUnitFiles), the structure (sss): what was done
// ("symlink", "unlink"), the link, and where it points.
struct SystemdUnitFileChange {
    QString type;
    QString file;
    QString destination;

    friend bool operator==(const SystemdUnitFileChange&, const SystemdUnitFileChange&) = default;
};
using SystemdUnitFileChangeList = QList<SystemdUnitFileChange>;

QDBusArgument& operator<<(QDBusArgument& argument, const SystemdUnitFileChange& change);
const QDBusArgument& operator>>(const QDBusArgument& argument, SystemdUnitFileChange& change);

// Makes the structure and its list known to QtDBus; before the first call
// that sends or reads one (any thread, any number of times).
void registerSystemdUnitFileChangeTypes();

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::SystemdUnitFileChange)
