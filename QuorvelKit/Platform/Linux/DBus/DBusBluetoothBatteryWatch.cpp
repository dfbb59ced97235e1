#include "QuorvelKit/Platform/Linux/DBus/DBusBluetoothBatteryWatch.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBluetoothWatch, "quorvel.platform.bluetooth-watch")

namespace quorvel {
namespace {

constexpr const char* bluezService = "org.bluez";
constexpr const char* upowerService = "org.freedesktop.UPower";
constexpr const char* propertiesInterface = "org.freedesktop.DBus.Properties";
constexpr const char* objectManagerInterface = "org.freedesktop.DBus.ObjectManager";

struct Match {
    const char* service;
    const char* interface;
    const char* member;
};

// Every path of the service: the devices come and go.
constexpr Match matches[] = {
    {bluezService, propertiesInterface, "PropertiesChanged"},
    {bluezService, objectManagerInterface, "InterfacesAdded"},
    {bluezService, objectManagerInterface, "InterfacesRemoved"},
    {upowerService, propertiesInterface, "PropertiesChanged"},
    {upowerService, upowerService, "DeviceAdded"},
    {upowerService, upowerService, "DeviceRemoved"},
};

} // namespace

DBusBluetoothBatteryWatch::DBusBluetoothBatteryWatch(const QDBusConnection& systemBus, QObject* parent)
    : BluetoothBatteryWatch(parent), m_bus(systemBus)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &BluetoothBatteryWatch::changed);
    if (!m_bus.isConnected()) {
        qCInfo(lcBluetoothWatch) << "no system bus: battery changes are not followed";
        return;
    }
    for (const Match& match : matches) {
        if (!m_bus.connect(QLatin1String(match.service), QString(), QLatin1String(match.interface),
                           QLatin1String(match.member), this, SLOT(busSignal(QDBusMessage))))
            qCInfo(lcBluetoothWatch) << "cannot follow" << match.service << match.member;
    }
}

DBusBluetoothBatteryWatch::~DBusBluetoothBatteryWatch()
{
    if (!m_bus.isConnected())
        return;
    for (const Match& match : matches)
        m_bus.disconnect(QLatin1String(match.service), QString(), QLatin1String(match.interface),
                         QLatin1String(match.member), this, SLOT(busSignal(QDBusMessage)));
}

void DBusBluetoothBatteryWatch::busSignal(const QDBusMessage& message)
{
    // BlueZ also reports adapters, media players and transports: only devices
    // and their batteries can move a level.
    if (message.member() == QLatin1String("PropertiesChanged") && message.path().startsWith(QLatin1String("/org/bluez"))) {
        const QString changedInterface = message.arguments().value(0).toString();
        if (changedInterface != QLatin1String("org.bluez.Battery1") && changedInterface != QLatin1String("org.bluez.Device1"))
            return;
    }
    m_settle.start();
}

} // namespace quorvel
