#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QVariantMap>

#include <optional>

namespace quorvel {

// One stream of a screen sharing portal's Start answer, the structure
// (ua{sv}): the PipeWire node and what the portal says of it ("size" and
// "position" as PortalIntPair, "source_type").
struct PortalScreenCastStream {
    uint nodeId = 0;
    QVariantMap properties;
};
using PortalScreenCastStreams = QList<PortalScreenCastStream>;

// A pair of integers (ii), as the portal gives sizes and positions.
struct PortalIntPair {
    int first = 0;
    int second = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalScreenCastStream& stream);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalScreenCastStream& stream);
QDBusArgument& operator<<(QDBusArgument& argument, const PortalIntPair& pair);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalIntPair& pair);

// Makes the structures known to QtDBus; before the first call that sends or
// reads one (any thread, any number of times).
void registerPortalScreenCastTypes();

// The streams of a Start answer's "streams", none when it holds no (ua{sv}) list.
PortalScreenCastStreams portalStreamsOf(const QVariant& value);
// A pair of a stream's properties, none when the value is no (ii).
std::optional<PortalIntPair> portalPairOf(const QVariant& value);

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::PortalScreenCastStream)
Q_DECLARE_METATYPE(quorvel::PortalIntPair)
