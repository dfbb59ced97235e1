#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkPathSource.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Network/ModemManagerCarrier.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "dbus/NetworkManagerActiveConnectionProxy.h"
#include "dbus/NetworkManagerDeviceProxy.h"
#include "dbus/NetworkManagerProxy.h"

#include <algorithm>

namespace quorvel {

namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");

// NetworkManager's device types and states (NMDeviceType, NMDeviceState).
constexpr uint nmTypeEthernet = 1;
constexpr uint nmTypeWifi = 2;
constexpr uint nmTypeModem = 8;
constexpr uint nmTypeLoopback = 32;
constexpr uint nmStateActivated = 100;
// NMMetered: yes and guess-yes count as metered; unknown, no and guess-no do not.
constexpr uint nmMeteredYes = 1;
constexpr uint nmMeteredGuessYes = 3;

// Connection types of mobile broadband (NMSettingGsm, NMSettingCdma).
bool isMobileBroadbandConnectionType(const QString& type)
{
    return type == QLatin1String("gsm") || type == QLatin1String("cdma");
}

constexpr int arphrdEther = 1;
constexpr int arphrdLoopback = 772;

} // namespace

LinuxNetworkPathSource::LinuxNetworkPathSource(LinuxDBusClient& dbus, QString root)
    : m_system(dbus.connection(DBusBus::system)), m_root(std::move(root))
{
}

bool LinuxNetworkPathSource::isPhoneTetheringDriver(const QString& driver)
{
    // ipheth: iPhone; rndis_host: Android USB tethering. cdc_ether and cdc_ncm
    // are left out on purpose: USB Ethernet adapters and docks use them too.
    return driver == QLatin1String("ipheth") || driver == QLatin1String("rndis_host");
}

std::optional<NetworkPath> LinuxNetworkPathSource::read()
{
    std::optional<NetworkPath> managed = readFromNetworkManager();
    // NetworkManager lists only the links it activated. When it has none but
    // loopback, a link may still be up that another tool configured
    // (systemd-networkd, ifupdown, a static address): the kernel's view has it.
    const bool managesALink = managed
        && std::any_of(managed->availableInterfaces.cbegin(), managed->availableInterfaces.cend(),
                       [](const NetworkPathInterface& i) { return i.kind != NetworkInterfaceKind::loopback; });
    if (managesALink)
        return managed;
    if (auto kernel = readFromSysfs())
        return kernel;
    return managed;
}

// Every read is one blocking call of at most the usual deadline; a property
// that cannot be read reads as empty or 0 (a device then is not activated).
std::optional<NetworkPath> LinuxNetworkPathSource::readFromNetworkManager()
{
    // Read on any thread: its signature is worked out once, before the first read.
    registerDBusType<QList<QDBusObjectPath>>();
    NetworkManagerProxy manager(nmService, nmPath, m_system);
    manager.setTimeout(LinuxDBusClient::defaultTimeoutMs);
    const QList<QDBusObjectPath> devices = manager.devices();
    if (!m_system.isConnected() || manager.lastError().isValid())
        return std::nullopt;

    // The connection the system routes through by default, and its devices.
    const QString primaryConnection = manager.primaryConnection().path();
    const bool primaryIsMobile = isMobileBroadbandConnectionType(manager.primaryConnectionType());
    QList<QDBusObjectPath> primaryDevices;
    if (!primaryConnection.isEmpty() && primaryConnection != QLatin1String("/")) {
        NetworkManagerActiveConnectionProxy primary(nmService, primaryConnection, m_system);
        primary.setTimeout(LinuxDBusClient::defaultTimeoutMs);
        primaryDevices = primary.devices();
    }

    NetworkPath path;
    const uint metered = manager.metered();
    path.metered = metered == nmMeteredYes || metered == nmMeteredGuessYes;
    for (const QDBusObjectPath& devicePath : devices) {
        NetworkManagerDeviceProxy device(nmService, devicePath.path(), m_system);
        device.setTimeout(LinuxDBusClient::defaultTimeoutMs);
        if (device.state() != nmStateActivated)
            continue;
        QString name = device.ipInterface();
        if (name.isEmpty())
            name = device.interface();
        if (name.isEmpty())
            continue;
        const bool isPrimary = primaryDevices.contains(devicePath);
        const uint deviceType = device.deviceType();
        NetworkInterfaceKind kind = NetworkInterfaceKind::other;
        switch (deviceType) {
        case nmTypeWifi: kind = NetworkInterfaceKind::wifi; break;
        case nmTypeModem: kind = NetworkInterfaceKind::cellular; break;
        case nmTypeLoopback: kind = NetworkInterfaceKind::loopback; break;
        case nmTypeEthernet:
            kind = isPhoneTetheringDriver(device.driver()) ? NetworkInterfaceKind::cellular
                                                           : NetworkInterfaceKind::wiredEthernet;
            break;
        default: break;
        }
        // A mobile broadband connection on a device of another type (a phone
        // dialled over Bluetooth) is cellular too.
        if (kind == NetworkInterfaceKind::other) {
            const QString active = device.activeConnection().path();
            if (isPrimary && primaryIsMobile)
                kind = NetworkInterfaceKind::cellular;
            else if (!active.isEmpty() && active != QLatin1String("/")) {
                NetworkManagerActiveConnectionProxy connection(nmService, active, m_system);
                connection.setTimeout(LinuxDBusClient::defaultTimeoutMs);
                if (isMobileBroadbandConnectionType(connection.type()))
                    kind = NetworkInterfaceKind::cellular;
            }
        }
        NetworkPathInterface entry{name, kind};
        if (kind == NetworkInterfaceKind::cellular)
            entry.carrierName = modemCarrier(device.udi(), deviceType == nmTypeModem);
        if (isPrimary && !path.primaryInterface)
            path.primaryInterface = name;
        path.availableInterfaces.append(entry);
    }
    return path;
}

std::optional<QString> LinuxNetworkPathSource::modemCarrier(const QString& udi, bool isModemDevice)
{
    // NetworkManager names a modem device after ModemManager's object for it.
    if (ModemManagerCarrier::isModemPath(udi))
        return ModemManagerCarrier::operatorName(m_system, udi, LinuxDBusClient::defaultTimeoutMs);
    // A modem NetworkManager drives another way: take the modem ModemManager knows.
    if (isModemDevice)
        return ModemManagerCarrier::anyOperatorName(m_system, LinuxDBusClient::defaultTimeoutMs);
    return std::nullopt;
}

std::optional<NetworkPath> LinuxNetworkPathSource::readFromSysfs()
{
    const QString classNet = kernelfs::path(m_root, QStringLiteral("/sys/class/net"));
    if (!kernelfs::exists(classNet))
        return std::nullopt;
    NetworkPath path;
    for (const QString& name : kernelfs::entries(classNet)) {
        const QString dir = classNet + QLatin1Char('/') + name;
        const auto operstate = kernelfs::readTrimmed(dir + QStringLiteral("/operstate"));
        // "unknown" is what tunnels and some drivers report while working; the
        // carrier then says whether the link is usable.
        const bool available = operstate == "up"
                               || (operstate == "unknown" && kernelfs::readInt64(dir + QStringLiteral("/carrier")) == 1);
        if (!available)
            continue;
        const auto type = kernelfs::readInt64(dir + QStringLiteral("/type"));
        const QString driver = kernelfs::linkBaseName(dir + QStringLiteral("/device/driver")).value_or(QString());
        const auto uevent = kernelfs::parseKeyValueLines(kernelfs::read(dir + QStringLiteral("/uevent")).value_or(QByteArray()));
        NetworkInterfaceKind kind = NetworkInterfaceKind::other;
        if (type == arphrdLoopback)
            kind = NetworkInterfaceKind::loopback;
        else if (kernelfs::entryExists(dir + QStringLiteral("/wireless")) || kernelfs::entryExists(dir + QStringLiteral("/phy80211")))
            kind = NetworkInterfaceKind::wifi;
        else if (uevent.value("DEVTYPE") == "wwan" || isPhoneTetheringDriver(driver)
                 || driver == QLatin1String("qmi_wwan") || driver == QLatin1String("cdc_mbim"))
            kind = NetworkInterfaceKind::cellular;
        else if (type == arphrdEther && kernelfs::entryExists(dir + QStringLiteral("/device")))
            kind = NetworkInterfaceKind::wiredEthernet;
        path.availableInterfaces.append({name, kind});
    }
    return path;
}

} // namespace quorvel
