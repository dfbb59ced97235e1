#include "QuorvelKit/Platform/Linux/DBus/SystemdUnitFileEntry.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"

#include <QDBusMetaType>

namespace quorvel {

QDBusArgument& operator<<(QDBusArgument& argument, const SystemdUnitFileEntry& entry)
{
    argument.beginStructure();
    argument << entry.path << entry.state;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SystemdUnitFileEntry& entry)
{
    argument.beginStructure();
    argument >> entry.path >> entry.state;
    argument.endStructure();
    return argument;
}

void registerSystemdUnitFileEntryTypes()
{
    static const bool registered = [] {
        registerDBusType<SystemdUnitFileEntry>();
        registerDBusType<SystemdUnitFileList>();
        // By the name the generated code spells, for a slot that answers
        // the list through an argument.
        qRegisterMetaType<SystemdUnitFileList>("quorvel::SystemdUnitFileList");
        return true;
    }();
    (void)registered;
}

} // namespace quorvel
