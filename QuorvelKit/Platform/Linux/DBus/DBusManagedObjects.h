#pragma once

#include <QDBusObjectPath>
#include <QMap>
#include <QString>
#include <QVariantMap>

namespace quorvel {

// The answer of org.freedesktop.DBus.ObjectManager's GetManagedObjects
// (a{oa{sa{sv}}}): object path -> interface name -> property -> value.
// Values of plain types arrive as such; structured ones as QDBusArgument.
using DBusManagedObjects = QMap<QDBusObjectPath, QMap<QString, QVariantMap>>;

// Makes the map known to QtDBus; before the first call that reads one (any
// thread, any number of times).
void registerDBusManagedObjectsType();

} // namespace quorvel
