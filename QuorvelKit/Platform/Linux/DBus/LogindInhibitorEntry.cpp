/*
 * Converts logind's inhibitor entries to and from D-Bus arguments and registers the entry and list
 * types with QtDBus.
 */
#include "QuorvelKit/Platform/Linux/DBus/LogindInhibitorEntry.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"

#include <QDBusMetaType>

namespace quorvel {

QDBusArgument& operator<<(QDBusArgument& argument, const LogindInhibitorEntry& entry)
{
    argument.beginStructure();
    // The order and types must match the signature ssssuu and the reading operator below.
    argument << entry.what << entry.who << entry.why << entry.mode << entry.uid << entry.pid;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, LogindInhibitorEntry& entry)
{
    argument.beginStructure();
    argument >> entry.what >> entry.who >> entry.why >> entry.mode >> entry.uid >> entry.pid;
    argument.endStructure();
    return argument;
}

void registerLogindInhibitorTypes()
{
    // A function-local static is initialised once even when several threads arrive together; later
    // calls do nothing.
    static const bool registered = [] {
        registerDBusType<LogindInhibitorEntry>();
        registerDBusType<LogindInhibitorList>();
        return true;
    }();
    (void)registered;
}

} // namespace quorvel
