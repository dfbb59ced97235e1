/*
 * Turns bus signals from BlueZ and UPower into a single changed() once they fall quiet. The
 * constructor sets up the timer and then one relay per followed signal; from then on each accepted
 * signal only restarts the timer, and its timeout emits changed(). No level is read or passed on
 * here, so a listener has to fetch the levels itself.
 */
#include "QuorvelKit/Platform/Linux/DBus/DBusBluetoothBatteryWatch.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"
#include "QuorvelKit/Platform/Linux/DBus/EveryPathSignal.h"
#include "dbus/BlueZBatteryProxy.h"
#include "dbus/BlueZDeviceProxy.h"
#include "dbus/DBusPropertiesProxy.h"
#include "dbus/ObjectManagerProxy.h"
#include "dbus/UPowerProxy.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBluetoothWatch, "quorvel.platform.bluetooth-watch")

namespace quorvel {
namespace {

const QString bluezService = QStringLiteral("org.bluez");
const QString upowerService = QStringLiteral("org.freedesktop.UPower");

} // namespace

DBusBluetoothBatteryWatch::DBusBluetoothBatteryWatch(const QDBusConnection& systemBus, QObject* parent)
    : BluetoothBatteryWatch(parent), m_bus(systemBus)
{
    // Each start() begins the wait anew: signals at 0, 100 and 200 ms give one change at about 450
    // ms.
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &BluetoothBatteryWatch::changed);
    if (!m_bus.isConnected()) {
        qCInfo(lcBluetoothWatch) << "no system bus: battery changes are not followed";
        return;
    }
    // Needed before InterfacesAdded is followed below: its nested map argument must be registered
    // for the relay to work out the signature it matches on.
    registerDBusManagedObjectsType();
    // Takes any arguments, so the one lambda fits signals with different parameter lists.
    const auto settle = [this](auto&&...) { m_settle.start(); };
    // A signal that cannot be followed is only logged; the others still work.
    const auto followed = [](bool listening, const QString& service, const char* what) {
        if (!listening)
            qCInfo(lcBluetoothWatch) << "cannot follow" << service << what;
    };
    // Every path of the services: the devices come and go. BlueZ also
    // reports adapters, media players and transports: only devices and their
    // batteries can move a level.
    followed(followOnEveryPath(m_bus, bluezService, &DBusPropertiesProxy::PropertiesChanged, *this,
                               [this](const QString& interface, const QVariantMap&, const QStringList&) {
                                   // The first argument names the interface whose properties
                                   // changed. Without this test, frequent updates from a media
                                   // player would keep restarting the timer and could hold a real
                                   // change back.
                                   if (interface == QLatin1String(BlueZBatteryProxy::staticInterfaceName())
                                       || interface == QLatin1String(BlueZDeviceProxy::staticInterfaceName()))
                                       m_settle.start();
                               }),
             bluezService, "PropertiesChanged");
    followed(followOnEveryPath(m_bus, bluezService, &ObjectManagerProxy::InterfacesAdded, *this, settle), bluezService,
             "InterfacesAdded");
    followed(followOnEveryPath(m_bus, bluezService, &ObjectManagerProxy::InterfacesRemoved, *this, settle), bluezService,
             "InterfacesRemoved");
    // Unlike BlueZ's, these property changes are not filtered by interface, so one from any UPower
    // object restarts the timer.
    followed(followOnEveryPath(m_bus, upowerService, &DBusPropertiesProxy::PropertiesChanged, *this, settle),
             upowerService, "PropertiesChanged");
    followed(followOnEveryPath(m_bus, upowerService, &UPowerProxy::DeviceAdded, *this, settle), upowerService,
             "DeviceAdded");
    followed(followOnEveryPath(m_bus, upowerService, &UPowerProxy::DeviceRemoved, *this, settle), upowerService,
             "DeviceRemoved");
}

// The signals stop with the relays, which are this watch's children.
DBusBluetoothBatteryWatch::~DBusBluetoothBatteryWatch() = default;

} // namespace quorvel
