/*
 * Carries systemd's unit file changes between D-Bus messages and SystemdUnitFileChange, and
 * registers the type and its list with QtDBus.
 */
#include "QuorvelKit/Platform/Linux/DBus/SystemdUnitFileChange.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"

#include <QDBusMetaType>

namespace quorvel {

QDBusArgument& operator<<(QDBusArgument& argument, const SystemdUnitFileChange& change)
{
    argument.beginStructure();
    // The same field order as in the reading operator. All three are strings, so a swap would keep
    // the signature (sss) and go unnoticed.
    argument << change.type << change.file << change.destination;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SystemdUnitFileChange& change)
{
    argument.beginStructure();
    argument >> change.type >> change.file >> change.destination;
    argument.endStructure();
    return argument;
}

void registerSystemdUnitFileChangeTypes()
{
    // A static local is initialised once, even when several threads arrive together; later calls
    // do nothing.
    static const bool registered = [] {
        registerDBusType<SystemdUnitFileChange>();
        registerDBusType<SystemdUnitFileChangeList>();
        // By the name the generated code spells, for a slot that answers
        // the list through an argument.
        qRegisterMetaType<SystemdUnitFileChangeList>("quorvel::SystemdUnitFileChangeList");
        return true;
    }();
    (void)registered;
}

} // namespace quorvel
