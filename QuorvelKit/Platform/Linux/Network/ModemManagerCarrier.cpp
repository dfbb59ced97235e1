/*
 * Finds an operator's name through blocking D-Bus reads, trying the registered network first and
 * the SIM card second. anyOperatorName takes the list from modems and hands each path to
 * operatorName until one yields a name; operatorName checks the path with isModemPath before it
 * touches the bus. Nothing is kept between calls. The time limit starts afresh for each D-Bus
 * call, so operatorName, with up to three reads, can take about three times timeoutMs.
 */
#include "QuorvelKit/Platform/Linux/Network/ModemManagerCarrier.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"
#include "dbus/Modem3gppProxy.h"
#include "dbus/ModemProxy.h"
#include "dbus/ObjectManagerProxy.h"
#include "dbus/SimProxy.h"

namespace quorvel {

namespace {

const QString mmModemInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem");

std::optional<QString> mmNamed(const QString& name)
{
    // Trimming serves the test alone: " Net " is returned with its spaces, while "  " becomes
    // absent.
    if (name.trimmed().isEmpty())
        return std::nullopt;
    return name;
}

} // namespace

bool ModemManagerCarrier::isModemPath(const QString& path)
{
    // The path must be longer than the prefix, so ".../Modem/0" passes and a bare ".../Modem/"
    // does not.
    return path.startsWith(QLatin1String(modemPathPrefix)) && path.size() > qsizetype(qstrlen(modemPathPrefix));
}

// A property that cannot be read (no ModemManager, no such modem) reads as
// empty, which names no operator.
std::optional<QString> ModemManagerCarrier::operatorName(const QDBusConnection& system, const QString& modemPath,
                                                         int timeoutMs)
{
    if (!isModemPath(modemPath))
        return std::nullopt;
    const QString service = QLatin1String(serviceName);
    Modem3gppProxy network(service, modemPath, system);
    network.setTimeout(timeoutMs);
    if (auto registered = mmNamed(network.operatorName()))
        return registered;
    // No registration yet (or a modem that is not 3GPP): the SIM card may still name its operator.
    ModemProxy modem(service, modemPath, system);
    modem.setTimeout(timeoutMs);
    const QString simPath = modem.sim().path();
    // A failed read gives an empty path; D-Bus has no empty object path and uses "/" for "none".
    if (simPath.isEmpty() || simPath == QLatin1String("/"))
        return std::nullopt;
    SimProxy sim(service, simPath, system);
    sim.setTimeout(timeoutMs);
    return mmNamed(sim.operatorName());
}

std::optional<DBusManagedObjects> ModemManagerCarrier::modems(const QDBusConnection& system, int timeoutMs)
{
    // QtDBus can unpack the reply only into a type registered beforehand.
    registerDBusManagedObjectsType();
    ObjectManagerProxy manager(QLatin1String(serviceName), QLatin1String(rootPath), system);
    manager.setTimeout(timeoutMs);
    QDBusPendingReply<DBusManagedObjects> objects = manager.GetManagedObjects();
    objects.waitForFinished();
    if (objects.isError())
        return std::nullopt;
    DBusManagedObjects found;
    const DBusManagedObjects all = objects.value();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (it.value().contains(mmModemInterface))
            found.insert(it.key(), it.value());
    // Empty when the service answers but lists no modem, unlike the absent result of a failed
    // call.
    return found;
}

std::optional<QString> ModemManagerCarrier::anyOperatorName(const QDBusConnection& system, int timeoutMs)
{
    const auto objects = modems(system, timeoutMs);
    if (!objects)
        return std::nullopt;
    // QMap: in path order.
    for (auto it = objects->cbegin(); it != objects->cend(); ++it)
        if (auto name = operatorName(system, it.key().path(), timeoutMs))
            return name;
    return std::nullopt;
}

} // namespace quorvel
