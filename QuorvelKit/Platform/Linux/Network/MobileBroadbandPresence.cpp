/*
 * Tells whether a mobile broadband modem is present by asking ModemManager and then NetworkManager
 * over the system bus. The answer is worked out anew on each call, and a service that cannot be
 * read counts as having no modem.
 */
#include "QuorvelKit/Platform/Linux/Network/MobileBroadbandPresence.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Network/ModemManagerCarrier.h"
#include "dbus/NetworkManagerDeviceProxy.h"
#include "dbus/NetworkManagerProxy.h"

namespace quorvel {

namespace {

const QString presenceNmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString presenceNmPath = QStringLiteral("/org/freedesktop/NetworkManager");

// NetworkManager's device type of a mobile broadband modem (NMDeviceType).
constexpr uint presenceNmTypeModem = 8;

bool modemManagerListsAModem(const QDBusConnection& system, int timeoutMs)
{
    const auto modems = ModemManagerCarrier::modems(system, timeoutMs);
    if (!modems)
        return false;
    // The object path decides, so listed objects that are not modems do not count.
    for (auto it = modems->cbegin(); it != modems->cend(); ++it)
        if (ModemManagerCarrier::isModemPath(it.key().path()))
            return true;
    return false;
}

// A device that cannot be read reads as type 0 (unknown), which is no modem.
bool networkManagerHasAModem(const QDBusConnection& system, int timeoutMs)
{
    NetworkManagerProxy manager(presenceNmService, presenceNmPath, system);
    // The limit holds for each call, not for the whole loop: three devices mean three more reads
    // after the list.
    manager.setTimeout(timeoutMs);
    for (const QDBusObjectPath& path : manager.devices()) {
        NetworkManagerDeviceProxy device(presenceNmService, path.path(), system);
        device.setTimeout(timeoutMs);
        if (device.deviceType() == presenceNmTypeModem)
            return true;
    }
    return false;
}

} // namespace

bool MobileBroadbandPresence::hasModem(LinuxDBusClient& dbus, int timeoutMs)
{
    const QDBusConnection system = dbus.connection(DBusBus::system);
    // NetworkManager is asked only when ModemManager shows no modem, which saves a read per
    // device.
    return modemManagerListsAModem(system, timeoutMs) || networkManagerHasAModem(system, timeoutMs);
}

} // namespace quorvel
