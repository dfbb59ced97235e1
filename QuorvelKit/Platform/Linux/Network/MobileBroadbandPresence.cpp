#include "QuorvelKit/Platform/Linux/Network/MobileBroadbandPresence.h"

#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/Linux/Network/ModemManagerCarrier.h"

namespace quorvel {

namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString nmDeviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString mmModemInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem");
// NetworkManager's device type of a mobile broadband modem (NMDeviceType).
constexpr uint nmTypeModem = 8;

bool modemManagerListsAModem(DBusClient& dbus, int timeoutMs)
{
    const auto objects = dbus.managedObjects(DBusBus::system, QLatin1String(ModemManagerCarrier::serviceName),
                                             QLatin1String(ModemManagerCarrier::rootPath), timeoutMs);
    if (!objects)
        return false;
    for (auto it = objects->cbegin(); it != objects->cend(); ++it)
        if (ModemManagerCarrier::isModemPath(it.key()) && it.value().contains(mmModemInterface))
            return true;
    return false;
}

bool networkManagerHasAModem(DBusClient& dbus, int timeoutMs)
{
    const auto devices = dbus.property(DBusBus::system, nmService, nmPath, nmService, QStringLiteral("Devices"), timeoutMs);
    if (!devices)
        return false;
    for (const QString& device : devices->toStringList()) {
        const auto type = dbus.property(DBusBus::system, nmService, device, nmDeviceInterface,
                                        QStringLiteral("DeviceType"), timeoutMs);
        if (type && type->toUInt() == nmTypeModem)
            return true;
    }
    return false;
}

} // namespace

bool MobileBroadbandPresence::hasModem(DBusClient& dbus, int timeoutMs)
{
    return modemManagerListsAModem(dbus, timeoutMs) || networkManagerHasAModem(dbus, timeoutMs);
}

} // namespace quorvel
