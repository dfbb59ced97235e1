/*
 * Moves the active network interfaces into firewalld's "drop" zone and back again. engageStealth()
 * asks NetworkManager for the interfaces, then for each one reads the zone, remembers it and moves
 * the interface; restore() moves the remembered ones back. Each D-Bus call blocks, and the calls
 * of one operation share a single deadline, with the time left given to each as its time-out.
 * Failures travel as ready-made text, and m_savedZones is the state that links the two operations.
 */
#include "QuorvelKit/Platform/Linux/Network/FirewalldZoneControl.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"
#include "QuorvelKit/Platform/Linux/DBus/InteractiveCall.h"
#include "dbus/FirewallD1ZoneProxy.h"
#include "dbus/NetworkManagerActiveConnectionProxy.h"
#include "dbus/NetworkManagerDeviceProxy.h"
#include "dbus/NetworkManagerProxy.h"

#include <QDBusObjectPath>
#include <QDBusPendingReply>

#include <algorithm>

namespace quorvel {

namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString firewalldService = QStringLiteral("org.fedoraproject.FirewallD1");
const QString firewalldPath = QStringLiteral("/org/fedoraproject/FirewallD1");

// Turns a D-Bus error into text for the user. The service name only decides which daemon is said
// to be not running; errors not recognised here keep the service's own message, or the error's
// name when the message is empty.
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

// Never below one millisecond, so a deadline that runs out just after its check still gives the
// proxy a positive time-out.
int remainingMs(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
}

} // namespace

FirewalldZoneControl::FirewalldZoneControl(const QDBusConnection& systemBus) : m_bus(systemBus) {}

// An empty string is a valid answer, meaning the interface is in no zone. Callers therefore have
// to test whether the value is present, not whether it is empty.
FirewalldZoneControl::Reply FirewalldZoneControl::finish(QDBusPendingReply<QString> reply, const QString& service)
{
    reply.waitForFinished();
    if (reply.isError())
        return {std::nullopt, failureText(reply.error(), service)};
    return {reply.value(), {}};
}

// Each property read is one blocking call within what is left of the deadline;
// a failed read says why through the proxy's last error.
std::optional<QStringList> FirewalldZoneControl::primaryInterfaces(const QDeadlineTimer& deadline, QString& failure)
{
    const QString noAnswer = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "no answer in time"));
    if (deadline.hasExpired()) {
        failure = noAnswer;
        return std::nullopt;
    }
    // Read on any thread: its signature is worked out once, before the first read.
    registerDBusType<QList<QDBusObjectPath>>();
    NetworkManagerProxy manager(nmService, nmPath, m_bus);
    manager.setTimeout(remainingMs(deadline));
    // The getter returns a plain value even when the read failed, so lastError() has to be checked
    // before the path is believed.
    const QString active = manager.primaryConnection().path();
    if (manager.lastError().isValid()) {
        failure = failureText(manager.lastError(), nmService);
        return std::nullopt;
    }
    // NetworkManager reports "/" as the object path when there is no primary connection.
    if (active.isEmpty() || active == QLatin1String("/")) {
        failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "no active network connection"));
        return std::nullopt;
    }
    if (deadline.hasExpired()) {
        failure = noAnswer;
        return std::nullopt;
    }
    NetworkManagerActiveConnectionProxy connection(nmService, active, m_bus);
    connection.setTimeout(remainingMs(deadline));
    const QList<QDBusObjectPath> devices = connection.devices();
    if (connection.lastError().isValid()) {
        failure = failureText(connection.lastError(), nmService);
        return std::nullopt;
    }
    QStringList names;
    // When time runs out between devices the loop stops, and the names found so far are still
    // returned.
    for (const QDBusObjectPath& path : devices) {
        if (deadline.hasExpired())
            break;
        NetworkManagerDeviceProxy device(nmService, path.path(), m_bus);
        device.setTimeout(remainingMs(deadline));
        // The IP interface is the one that carries the traffic and can differ from the device's
        // own interface, as with a modem whose traffic runs over ppp0. The device's own name is
        // the fallback when no IP interface is given.
        QString name = device.ipInterface();
        if (name.isEmpty() && !deadline.hasExpired()) {
            device.setTimeout(remainingMs(deadline));
            name = device.interface();
        }
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    if (names.isEmpty()) {
        failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "no active network connection"));
        return std::nullopt;
    }
    return names;
}

FirewalldZoneControl::Reply FirewalldZoneControl::zoneOf(const QString& interfaceName, const QDeadlineTimer& deadline)
{
    if (deadline.hasExpired())
        return {std::nullopt, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "no answer in time"))};
    FirewallD1ZoneProxy zones(firewalldService, firewalldPath, m_bus);
    zones.setTimeout(remainingMs(deadline));
    return finish(zones.getZoneOfInterface(interfaceName), firewalldService);
}

// Returns an empty string on success and the reason otherwise. The change and the read-back share
// the deadline, so a change that went through is still reported as failed when no time is left to
// confirm it.
QString FirewalldZoneControl::moveTo(const QString& zone, const QString& interfaceName, const QDeadlineTimer& deadline)
{
    if (deadline.hasExpired())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "no answer in time"));
    FirewallD1ZoneProxy zones(firewalldService, firewalldPath, m_bus);
    zones.setTimeout(remainingMs(deadline));
    // Moving an interface may need an administrator's consent, which polkit asks for.
    const Reply changed
        = finish(QUORVEL_CALL_ALLOWING_INTERACTION(zones, changeZoneOfInterface, zone, interfaceName), firewalldService);
    if (!changed.value)
        return changed.failure;
    const Reply readBack = zoneOf(interfaceName, deadline);
    if (!readBack.value)
        return readBack.failure;
    // Asked for "drop", a reading of "public" is a failure. Asked for the empty zone, "public"
    // passes, and only "drop" shows that the interface has not left stealth.
    const QString now = *readBack.value;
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
    // The first failure ends the loop. Interfaces moved before it stay in the stealth zone, and
    // their earlier zones stay remembered, so restore() can still bring them back.
    for (const QString& name : *interfaces) {
        const Reply current = zoneOf(name, deadline);
        if (!current.value)
            return {false, current.failure};
        // Saved before the move, so the old zone is known even if the move's outcome is not. With
        // eth0 in "public", the first call saves "public"; a second call reads "drop" and leaves
        // the saved zone alone. An interface that was in "drop" from the start is not recorded, so
        // restore() does not touch it.
        if (*current.value != QLatin1String(stealthZone) && !m_savedZones.contains(name))
            m_savedZones.insert(name, *current.value);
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
    // keys() returns a separate list, which is why entries can be removed from the hash inside the
    // loop. Unlike engageStealth(), this goes on after a failure, so one stubborn interface does
    // not hold back the rest; only the first reason is reported. With nothing saved it succeeds at
    // once.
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
