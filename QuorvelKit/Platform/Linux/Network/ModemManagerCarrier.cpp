#include "QuorvelKit/Platform/Linux/Network/ModemManagerCarrier.h"

#include "QuorvelKit/Platform/DBusClient.h"

namespace quorvel {

namespace {

const QString mmModemInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem");
const QString mm3gppInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp");
const QString mmSimInterface = QStringLiteral("org.freedesktop.ModemManager1.Sim");
const QString mmOperatorName = QStringLiteral("OperatorName");

std::optional<QString> mmNamed(const std::optional<QVariant>& value)
{
    if (!value)
        return std::nullopt;
    const QString name = value->toString();
    if (name.trimmed().isEmpty())
        return std::nullopt;
    return name;
}

} // namespace

bool ModemManagerCarrier::isModemPath(const QString& path)
{
    return path.startsWith(QLatin1String(modemPathPrefix)) && path.size() > qsizetype(qstrlen(modemPathPrefix));
}

std::optional<QString> ModemManagerCarrier::operatorName(DBusClient& dbus, const QString& modemPath, int timeoutMs)
{
    if (!isModemPath(modemPath))
        return std::nullopt;
    const QString service = QLatin1String(serviceName);
    if (auto registered = mmNamed(dbus.property(DBusBus::system, service, modemPath, mm3gppInterface, mmOperatorName, timeoutMs)))
        return registered;
    // No registration yet (or a modem that is not 3GPP): the SIM card may still name its operator.
    const auto sim = dbus.property(DBusBus::system, service, modemPath, mmModemInterface, QStringLiteral("Sim"), timeoutMs);
    if (!sim)
        return std::nullopt;
    const QString simPath = sim->toString();
    if (simPath.isEmpty() || simPath == QLatin1String("/"))
        return std::nullopt;
    return mmNamed(dbus.property(DBusBus::system, service, simPath, mmSimInterface, mmOperatorName, timeoutMs));
}

std::optional<QString> ModemManagerCarrier::anyOperatorName(DBusClient& dbus, int timeoutMs)
{
    const auto objects = dbus.managedObjects(DBusBus::system, QLatin1String(serviceName), QLatin1String(rootPath), timeoutMs);
    if (!objects)
        return std::nullopt;
    // QMap: in path order.
    for (auto it = objects->cbegin(); it != objects->cend(); ++it) {
        if (!it.value().contains(mmModemInterface))
            continue;
        if (auto name = operatorName(dbus, it.key(), timeoutMs))
            return name;
    }
    return std::nullopt;
}

} // namespace quorvel
