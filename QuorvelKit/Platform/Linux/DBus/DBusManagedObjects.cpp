/*
 * Registers the nested map types with QtDBus once, the inner map first because the outer map's
 * signature is built from it.
 */
#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"

#include <QDBusMetaType>

namespace quorvel {

void registerDBusManagedObjectsType()
{
    static const bool registered = [] {
        registerDBusType<QMap<QString, QVariantMap>>();
        registerDBusType<DBusManagedObjects>();
        return true;
    }();
    (void)registered;
}

} // namespace quorvel
