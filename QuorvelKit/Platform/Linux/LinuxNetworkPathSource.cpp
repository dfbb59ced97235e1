/*
 * Lists the network links in use and sorts each into a kind such as wifi, cellular or wired.
 * read() asks NetworkManager over D-Bus first and goes to sysfs when that answer is missing or
 * names nothing beyond loopback. The two answers are never merged: one whole list is returned.
 * Both paths share isPhoneTetheringDriver(), since a phone's USB link otherwise looks like
 * Ethernet.
 */
#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/Linux/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/LinuxNetworkPathSource.h"

#include <algorithm>

namespace quorvel {

namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString nmInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmDeviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");

// NetworkManager's device types and states (NMDeviceType, NMDeviceState).
constexpr uint nmTypeEthernet = 1;
constexpr uint nmTypeWifi = 2;
constexpr uint nmTypeModem = 8;
constexpr uint nmTypeLoopback = 32;
constexpr uint nmStateActivated = 100;

constexpr int arphrdEther = 1;
constexpr int arphrdLoopback = 772;

} // namespace

LinuxNetworkPathSource::LinuxNetworkPathSource(DBusClient& dbus, QString root) : m_dbus(dbus), m_root(std::move(root))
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
    // Without /sys/class/net the NetworkManager answer is all there is: an empty or loopback-only
    // list, or nullopt when both sources failed.
    return managed;
}

std::optional<NetworkPath> LinuxNetworkPathSource::readFromNetworkManager()
{
    const auto devices = m_dbus.property(DBusBus::system, nmService, nmPath, nmInterface, QStringLiteral("Devices"));
    // A missing Devices property means NetworkManager gave no answer; an empty device list goes on
    // and yields an empty path instead.
    if (!devices)
        return std::nullopt;
    NetworkPath path;
    for (const QString& device : devices->toStringList()) {
        const auto props = m_dbus.allProperties(DBusBus::system, nmService, device, nmDeviceInterface);
        // A device whose properties can't be read, for instance because it was unplugged
        // meanwhile, is skipped. A missing State reads as 0, which is not 100, so that device is
        // skipped too.
        if (!props || props->value(QStringLiteral("State")).toUInt() != nmStateActivated)
            continue;
        // For a modem the two can differ: Interface may be the control port, while IpInterface is
        // the link that carries the traffic, so IpInterface is preferred.
        QString name = props->value(QStringLiteral("IpInterface")).toString();
        if (name.isEmpty())
            name = props->value(QStringLiteral("Interface")).toString();
        if (name.isEmpty())
            continue;
        NetworkInterfaceKind kind = NetworkInterfaceKind::other;
        switch (props->value(QStringLiteral("DeviceType")).toUInt()) {
        case nmTypeWifi: kind = NetworkInterfaceKind::wifi; break;
        case nmTypeModem: kind = NetworkInterfaceKind::cellular; break;
        case nmTypeLoopback: kind = NetworkInterfaceKind::loopback; break;
        case nmTypeEthernet:
            // NetworkManager can give a tethered phone the Ethernet type, so the driver decides:
            // ipheth becomes cellular, e1000e wiredEthernet.
            kind = isPhoneTetheringDriver(props->value(QStringLiteral("Driver")).toString())
                       ? NetworkInterfaceKind::cellular
                       : NetworkInterfaceKind::wiredEthernet;
            break;
        default: break;
        }
        path.availableInterfaces.append({name, kind});
    }
    return path;
}

std::optional<NetworkPath> LinuxNetworkPathSource::readFromSysfs()
{
    const QString classNet = kernelfs::path(m_root, QStringLiteral("/sys/class/net"));
    if (!kernelfs::exists(classNet))
        return std::nullopt;
    NetworkPath path;
    for (const QString& name : kernelfs::entries(classNet)) {
        const QString dir = classNet + QLatin1Char('/') + name;
        // A failed read matches neither string below, so the link counts as down. lo commonly
        // reads "unknown" with carrier 1 and therefore passes.
        const auto operstate = kernelfs::readTrimmed(dir + QStringLiteral("/operstate"));
        // "unknown" is what tunnels and some drivers report while working; the
        // carrier then says whether the link is usable.
        const bool available = operstate == "up"
                               || (operstate == "unknown" && kernelfs::readInt64(dir + QStringLiteral("/carrier")) == 1);
        if (!available)
            continue;
        const auto type = kernelfs::readInt64(dir + QStringLiteral("/type"));
        // Virtual links have no driver link; the empty name then matches no driver below.
        const QString driver = kernelfs::linkBaseName(dir + QStringLiteral("/device/driver")).value_or(QString());
        const auto uevent = kernelfs::parseKeyValueLines(kernelfs::read(dir + QStringLiteral("/uevent")).value_or(QByteArray()));
        NetworkInterfaceKind kind = NetworkInterfaceKind::other;
        // The order matters. Wireless cards and tethered phones usually report type 1 and have a
        // device entry as well, so Ethernet is tested last or it would claim them. A bridge also
        // has type 1 but no device entry, and stays other.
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
