#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"

#include <QDBusMetaType>

namespace quorvel {

void registerDBusManagedObjectsType()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
        qDBusRegisterMetaType<DBusManagedObjects>();
        return true;
    }();
    (void)registered;
}

} // namespace quorvel
