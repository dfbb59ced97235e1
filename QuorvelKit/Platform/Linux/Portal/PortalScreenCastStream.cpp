/*
 * Converts the portal's stream and integer pair structures to and from D-Bus arguments. Values
 * nested in an answer's map arrive still packed as QDBusArgument, so portalStreamsOf() and
 * portalPairOf() check type and signature before they unpack with the operators here.
 */
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCastStream.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"

#include <QDBusMetaType>

namespace quorvel {

QDBusArgument& operator<<(QDBusArgument& argument, const PortalScreenCastStream& stream)
{
    argument.beginStructure();
    // The order of the fields is the wire format (ua{sv}); the reading operator must follow the
    // same order.
    argument << stream.nodeId << stream.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalScreenCastStream& stream)
{
    argument.beginStructure();
    argument >> stream.nodeId >> stream.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const PortalIntPair& pair)
{
    argument.beginStructure();
    argument << pair.first << pair.second;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalIntPair& pair)
{
    argument.beginStructure();
    argument >> pair.first >> pair.second;
    argument.endStructure();
    return argument;
}

void registerPortalScreenCastTypes()
{
    // The initialiser of a local static runs once, and threads that arrive meanwhile wait for it
    // to finish.
    static const bool registered = [] {
        registerDBusType<PortalScreenCastStream>();
        registerDBusType<PortalScreenCastStreams>();
        registerDBusType<PortalIntPair>();
        return true;
    }();
    (void)registered;
}

PortalScreenCastStreams portalStreamsOf(const QVariant& value)
{
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return {};
    const QDBusArgument argument = value.value<QDBusArgument>();
    // Checked before extraction, because the operators read their fields without testing what the
    // argument holds.
    if (argument.currentSignature() != QLatin1String("a(ua{sv})"))
        return {};
    PortalScreenCastStreams streams;
    argument >> streams;
    return streams;
}

std::optional<PortalIntPair> portalPairOf(const QVariant& value)
{
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    // A pair of another type, such as (dd), gives none, and response() then goes on without that
    // value.
    if (argument.currentSignature() != QLatin1String("(ii)"))
        return std::nullopt;
    PortalIntPair pair;
    argument >> pair;
    return pair;
}

} // namespace quorvel
