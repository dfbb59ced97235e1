#pragma once

#include "dbus/DBusPropertiesProxy.h"

#include <QDBusAbstractInterface>
#include <QDBusArgument>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMetaProperty>

#include <type_traits>

namespace quorvel {

// Reads a property of a generated proxy without blocking: Get of the standard
// properties interface on the proxy's own service, path and interface, within
// the proxy's timeout. The property is named through the proxy's getter (see
// QUORVEL_READ_PROPERTY), so a property the description lacks fails to build,
// and the name given with it must be the one the proxy declares, of the
// getter's type (checked when the read is made).
template <typename Proxy, typename Value>
QDBusPendingReply<QDBusVariant> readProperty(Proxy& proxy, Value (Proxy::*)() const, const char* name)
{
    [[maybe_unused]] const int index = Proxy::staticMetaObject.indexOfProperty(name);
    Q_ASSERT_X(index >= 0 && Proxy::staticMetaObject.property(index).metaType() == QMetaType::fromType<Value>(),
               "readProperty", "the proxy declares no such property of that type");
    const auto& base = static_cast<const QDBusAbstractInterface&>(proxy);
    DBusPropertiesProxy properties(base.service(), base.path(), base.connection());
    properties.setTimeout(base.timeout());
    return properties.Get(base.interface(), QString::fromLatin1(name));
}

// The value a finished, successful read answered, as the property's type.
template <typename Value>
Value propertyValue(const QDBusPendingReply<QDBusVariant>& reply)
{
    return qdbus_cast<Value>(reply.value().variant());
}

} // namespace quorvel

#define QUORVEL_READ_PROPERTY(proxy, getter, Name)                                                                      \
    ::quorvel::readProperty(proxy, &std::remove_reference_t<decltype(proxy)>::getter, #Name)
