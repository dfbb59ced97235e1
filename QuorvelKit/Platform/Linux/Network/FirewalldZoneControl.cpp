#include "QuorvelKit/Platform/Linux/Network/FirewalldZoneControl.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

#include <algorithm>

namespace quorvel {

namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString firewalldService = QStringLiteral("org.fedoraproject.FirewallD1");
const QString firewalldPath = QStringLiteral("/org/fedoraproject/FirewallD1");
const QString firewalldZoneInterface = QStringLiteral("org.fedoraproject.FirewallD1.zone");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

QString failureText(const QDBusError& error, const QString& service)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
        return service == firewalldService ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "firewalld is not running"))
                                           : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "NetworkManager is not running"));
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "no answer in time"));
    case QDBusError::AccessDenied:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "not authorized"));
    default:
        break;
    }
    // firewalld answers a polkit refusal with its own exception naming it.
    if (error.message().contains(QLatin1String("NOT_AUTHORIZED")) || error.name().contains(QLatin1String("NotAuthorized"))
        || error.name().contains(QLatin1String("AuthFailed")))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "not authorized"));
    return error.message().isEmpty() ? error.name() : error.message();
}

int remainingMs(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
}

} // namespace

FirewalldZoneControl::FirewalldZoneControl(const QDBusConnection& systemBus) : m_bus(systemBus) {}

FirewalldZoneControl::Reply FirewalldZoneControl::call(const QString& service, const QString& path,
                                                       const QString& interface, const QString& method,
                                                       const QVariantList& arguments, const QDeadlineTimer& deadline,
                                                       bool interactive)
{
    if (deadline.hasExpired())
        return {std::nullopt, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "no answer in time"))};
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    message.setInteractiveAuthorizationAllowed(interactive);
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, remainingMs(deadline));
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {std::nullopt, failureText(QDBusError(reply), service)};
    return {reply.arguments().value(0), {}};
}

FirewalldZoneControl::Reply FirewalldZoneControl::property(const QString& service, const QString& path,
                                                           const QString& interface, const QString& name,
                                                           const QDeadlineTimer& deadline)
{
    Reply reply = call(service, path, propertiesInterface, QStringLiteral("Get"), {interface, name}, deadline);
    if (reply.value)
        reply.value = reply.value->value<QDBusVariant>().variant();
    return reply;
}

std::optional<QStringList> FirewalldZoneControl::primaryInterfaces(const QDeadlineTimer& deadline, QString& failure)
{
    const Reply primary = property(nmService, nmPath, nmService, QStringLiteral("PrimaryConnection"), deadline);
    const QString active = primary.value ? primary.value->value<QDBusObjectPath>().path() : QString();
    if (!primary.value || active.isEmpty() || active == QLatin1String("/")) {
        failure = primary.value ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "no active network connection")) : primary.failure;
        return std::nullopt;
    }
    const Reply devices = property(nmService, active, nmService + QStringLiteral(".Connection.Active"),
                                   QStringLiteral("Devices"), deadline);
    if (!devices.value) {
        failure = devices.failure;
        return std::nullopt;
    }
    QStringList names;
    for (const QDBusObjectPath& device : qdbus_cast<QList<QDBusObjectPath>>(*devices.value)) {
        const QString deviceInterface = nmService + QStringLiteral(".Device");
        Reply name = property(nmService, device.path(), deviceInterface, QStringLiteral("IpInterface"), deadline);
        if (!name.value || name.value->toString().isEmpty())
            name = property(nmService, device.path(), deviceInterface, QStringLiteral("Interface"), deadline);
        if (name.value && !name.value->toString().isEmpty() && !names.contains(name.value->toString()))
            names.append(name.value->toString());
    }
    if (names.isEmpty()) {
        failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "no active network connection"));
        return std::nullopt;
    }
    return names;
}

FirewalldZoneControl::Reply FirewalldZoneControl::zoneOf(const QString& interfaceName, const QDeadlineTimer& deadline)
{
    return call(firewalldService, firewalldPath, firewalldZoneInterface, QStringLiteral("getZoneOfInterface"),
                {interfaceName}, deadline);
}

QString FirewalldZoneControl::moveTo(const QString& zone, const QString& interfaceName, const QDeadlineTimer& deadline)
{
    const Reply changed = call(firewalldService, firewalldPath, firewalldZoneInterface,
                               QStringLiteral("changeZoneOfInterface"), {zone, interfaceName}, deadline, true);
    if (!changed.value)
        return changed.failure;
    const Reply readBack = zoneOf(interfaceName, deadline);
    if (!readBack.value)
        return readBack.failure;
    const QString now = readBack.value->toString();
    // An empty zone hands the interface to the default zone, whatever its name.
    if (zone.isEmpty() ? now == QLatin1String(stealthZone) : now != zone)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the firewall kept zone \"%@\""), {now});
    return {};
}

FirewallChange FirewalldZoneControl::engageStealth(std::chrono::milliseconds deadlineSpan)
{
    const QDeadlineTimer deadline(deadlineSpan.count());
    QString failure;
    const auto interfaces = primaryInterfaces(deadline, failure);
    if (!interfaces)
        return {false, failure};
    for (const QString& name : *interfaces) {
        const Reply current = zoneOf(name, deadline);
        if (!current.value)
            return {false, current.failure};
        if (current.value->toString() != QLatin1String(stealthZone) && !m_savedZones.contains(name))
            m_savedZones.insert(name, current.value->toString());
        failure = moveTo(QString::fromLatin1(stealthZone), name, deadline);
        if (!failure.isEmpty())
            return {false, failure};
    }
    return {true, {}};
}

FirewallChange FirewalldZoneControl::restore(std::chrono::milliseconds deadlineSpan)
{
    const QDeadlineTimer deadline(deadlineSpan.count());
    QString firstFailure;
    for (const QString& name : m_savedZones.keys()) {
        const QString failure = moveTo(m_savedZones.value(name), name, deadline);
        if (failure.isEmpty())
            m_savedZones.remove(name);
        else if (firstFailure.isEmpty())
            firstFailure = failure;
    }
    // What could not be put back stays remembered for the next restore.
    return {firstFailure.isEmpty(), firstFailure};
}

} // namespace quorvel
