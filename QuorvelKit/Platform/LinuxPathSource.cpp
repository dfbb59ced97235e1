/*
 * Works out which kinds of network interface are available, and which carry the default route.
 * currentPath() asks NetworkManager over D-Bus first and reads sysfs and procfs when that gives
 * nothing usable. Both routes map an interface to an InterfaceKind, where no kind means the
 * interface is left out of the result.
 */
#include "QuorvelKit/Platform/LinuxPathSource.h"

#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/LinuxDBusClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvel {
namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString deviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
constexpr uint nmStateActivated = 100;
constexpr int arphrdEther = 1;

QString readTrimmed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Bounded read; an unreadable file and an empty one both give an empty string.
    return QString::fromUtf8(file.read(4096)).trimmed();
}

QString ueventValue(const QString& dir, const QString& key)
{
    const QString text = readTrimmed(dir + QStringLiteral("/uevent"));
    // The "=" is part of the prefix, so a longer key that begins the same does not match:
    // "DEVTYPE=wwan" gives "wwan" for DEVTYPE.
    const QString prefix = key + QLatin1Char('=');
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return {};
}

std::optional<InterfaceKind> kindOfNetworkManagerDevice(uint type)
{
    switch (type) {
    case 1: return InterfaceKind::ethernet;
    case 2: return InterfaceKind::wifi;
    case 8: return InterfaceKind::cellular; // modem
    case 0: return std::nullopt;            // unknown
    case 14: return std::nullopt;           // generic (loopback on recent versions)
    case 32: return std::nullopt;           // loopback
    default: return InterfaceKind::other;   // bond, bridge, tunnel, VPN, ...
    }
}

// Names of the interfaces carrying a default IPv4 route, from /proc/net/route.
QStringList defaultRouteInterfaces(const QString& procRoot)
{
    QFile file(procRoot + QStringLiteral("/net/route"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        // Destination and mask both have to be zero. A route with destination 00000000 and mask
        // 00000080 covers only half of the addresses and is no default route. The size check also
        // skips the empty piece after the last newline.
        if (fields.size() >= 8 && fields[1] == "00000000" && fields[7] == "00000000")
            out.append(QString::fromLatin1(fields[0]));
    }
    return out;
}

} // namespace

LinuxPathSource::LinuxPathSource(DBusClient& dbus, QString sysRoot, QString procRoot)
    : m_dbus(dbus), m_sysRoot(std::move(sysRoot)), m_procRoot(std::move(procRoot))
{
}

LinuxPathSource& LinuxPathSource::shared()
{
    // Never deleted, so it stays valid for callers that run during program exit.
    static auto* source = new LinuxPathSource(LinuxDBusClient::shared(), QStringLiteral("/sys"), QStringLiteral("/proc"));
    return *source;
}

std::optional<InterfaceKind> LinuxPathSource::kindOfInterface(const QString& dir)
{
    // Comes before the type check, because Wi-Fi interfaces also report the Ethernet type 1 and
    // would end up as ethernet.
    if (QFileInfo::exists(dir + QStringLiteral("/wireless")) || QFileInfo::exists(dir + QStringLiteral("/phy80211")))
        return InterfaceKind::wifi;
    if (ueventValue(dir, QStringLiteral("DEVTYPE")) == QLatin1String("wwan"))
        return InterfaceKind::cellular;
    // Only interfaces with a device behind them count: bridges, veth pairs,
    // tunnels and the loopback have none.
    const QFileInfo device(dir + QStringLiteral("/device"));
    if (!device.exists())
        return std::nullopt;
    // Mobile broadband modems and phones sharing their connection over USB.
    static const QStringList cellularDrivers{QStringLiteral("qmi_wwan"), QStringLiteral("cdc_mbim"),
                                             QStringLiteral("ipheth"), QStringLiteral("rndis_host")};
    // The link target ends in the driver's name: ".../drivers/qmi_wwan" gives "qmi_wwan". This has
    // to precede the type check as well, since tethered phones can appear as Ethernet devices.
    const QString driver = QFileInfo(dir + QStringLiteral("/device/driver")).symLinkTarget().section(QLatin1Char('/'), -1);
    if (cellularDrivers.contains(driver))
        return InterfaceKind::cellular;
    // An unreadable type converts to 0 and so falls through to other.
    if (readTrimmed(dir + QStringLiteral("/type")).toInt() == arphrdEther)
        return InterfaceKind::ethernet;
    return InterfaceKind::other;
}

std::optional<NetworkPath> LinuxPathSource::currentPath(int timeoutMs)
{
    // An empty list also leads to the kernel route, for example when NetworkManager runs but has
    // activated none of the interfaces.
    if (auto path = fromNetworkManager(timeoutMs); path && !path->available.isEmpty())
        return path;
    return fromKernel();
}

std::optional<NetworkPath> LinuxPathSource::fromNetworkManager(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // All calls share one budget: of 500 ms, a first call that takes 200 leaves 300 for the rest.
    // The value stays at least 1 after expiry.
    auto remaining = [&] { return static_cast<int>(qMax<qint64>(1, deadline.remainingTime())); };
    const auto devices = m_dbus.call(DBusBus::system, nmService, QStringLiteral("/org/freedesktop/NetworkManager"),
                                     QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("GetDevices"), {},
                                     remaining());
    if (!devices || devices->isEmpty())
        return std::nullopt;
    NetworkPath path;
    for (const QVariant& entry : devices->first().toList()) {
        if (deadline.hasExpired())
            return std::nullopt; // a partial answer would misreport the medium
        const auto properties = m_dbus.allProperties(DBusBus::system, nmService, entry.toString(), deviceInterface,
                                                     remaining());
        // A device that cannot be read is skipped, whereas an expired deadline gives up the whole
        // answer.
        if (!properties || properties->value(QStringLiteral("State")).toUInt() != nmStateActivated)
            continue;
        // This route fills only `available`; `used` is left as NetworkPath creates it.
        if (const auto kind = kindOfNetworkManagerDevice(properties->value(QStringLiteral("DeviceType")).toUInt()))
            path.available.append(*kind);
    }
    return path;
}

NetworkPath LinuxPathSource::fromKernel() const
{
    NetworkPath path;
    const QDir net(m_sysRoot + QStringLiteral("/class/net"));
    QStringList names = net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    // Fixes the order of the entries in both lists, whatever order the directory is read in.
    names.sort();
    const QStringList routed = defaultRouteInterfaces(m_procRoot);
    for (const QString& name : names) {
        const QString dir = net.filePath(name);
        const auto kind = kindOfInterface(dir);
        if (!kind)
            continue;
        // The two checks are independent: an interface whose operstate is "unknown" but which has
        // a default route appears in `used` only. Two interfaces of one kind give two entries.
        if (readTrimmed(dir + QStringLiteral("/operstate")) == QLatin1String("up"))
            path.available.append(*kind);
        if (routed.contains(name))
            path.used.append(*kind);
    }
    return path;
}

} // namespace quorvel
