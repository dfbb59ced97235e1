/*
 * Decides from procfs and sysfs text which interface carries the IPv4 default route and whether a
 * link is Wi-Fi, Ethernet or to be left out. Both questions read the files anew on each call,
 * below the two roots given at construction, so a test folder can stand in for the live machine.
 * The route side only parses a table; the role side narrows down by name first, then by sysfs
 * facts, and what survives each exclusion is Wi-Fi or, failing that, Ethernet.
 */
#include "QuorvelKit/Platform/Linux/Network/SysfsLANInterfaceFacts.h"

#include "QuorvelKit/Platform/Linux/Network/SysfsNetworkLinks.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <array>
#include <limits>

namespace quorvel {
namespace {

// Names that container engines, hypervisors, bridges and VPN clients give
// their links; a second guard beside the sysfs facts.
constexpr std::array virtualLinkPrefixes{"lo",     "docker", "veth",  "br",    "virbr", "vnet",      "lxc",
                                         "lxd",    "podman", "cni",   "flannel", "cali", "vxlan",    "kube",
                                         "weave",  "tun",    "tap",   "wg",    "zt",    "tailscale", "vmnet",
                                         "vboxnet", "dummy", "sit",   "gre",   "ip6tnl", "ppp"};
constexpr int arphrdEther = 1;
constexpr quint32 lanRouteUp = 0x1; // RTF_UP

} // namespace

SysfsLANInterfaceFacts::SysfsLANInterfaceFacts(QString sysRoot, QString procRoot)
    : m_sysRoot(std::move(sysRoot))
    , m_procRoot(std::move(procRoot))
{
}

std::optional<QString> SysfsLANInterfaceFacts::defaultRouteInterface() const
{
    const auto table = kernelfs::read(m_procRoot + QStringLiteral("/net/route"));
    if (!table)
        return std::nullopt;
    return defaultRouteInterface(*table);
}

std::optional<QString> SysfsLANInterfaceFacts::defaultRouteInterface(QByteArrayView routeTable)
{
    std::optional<QString> best;
    qint64 bestMetric = std::numeric_limits<qint64>::max();
    bool header = true;
    kernelfs::forEachLine(routeTable, [&](QByteArrayView line) {
        if (header) {
            header = false;
            return;
        }
        const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
        if (fields.size() < 8 || fields.at(1) != "00000000" || fields.at(7) != "00000000")
            return;
        bool ok = false;
        // The flags are hexadecimal: "0003" has the up bit set, "0002" does not.
        const quint32 flags = fields.at(3).toUInt(&ok, 16);
        if (!ok || !(flags & lanRouteUp))
            return;
        const auto metric = kernelfs::parseInt64(fields.at(6));
        // With eth0 at metric 100 and wlan0 at 600, eth0 wins in either order; on equal metrics
        // the earlier line stays.
        if (!metric || *metric >= bestMetric)
            return;
        bestMetric = *metric;
        best = QString::fromUtf8(fields.at(0));
    });
    return best;
}

LANInterfaceRole SysfsLANInterfaceFacts::role(const QString& interfaceName) const
{
    for (const char* prefix : virtualLinkPrefixes)
        if (interfaceName.startsWith(QLatin1String(prefix)))
            return LANInterfaceRole::excluded;
    // read() refuses names that could leave the sysfs folder.
    const SysfsNetworkLinks::LinkFacts facts = SysfsNetworkLinks::read(m_sysRoot, interfaceName);
    // A refused name or an unreadable type leaves the facts at their defaults, which fail this
    // test, so an unknown link ends up excluded.
    if (!facts.hasDevice || facts.linkType != arphrdEther || SysfsNetworkLinks::isTunnel(interfaceName, facts))
        return LANInterfaceRole::excluded;
    if (facts.deviceType == QLatin1String("bridge") || facts.deviceType == QLatin1String("vlan"))
        return LANInterfaceRole::excluded;
    const QString dir = m_sysRoot + QStringLiteral("/class/net/") + interfaceName;
    // Must come before the Ethernet answer, because Wi-Fi links normally report ARP type 1 as
    // well.
    if (facts.deviceType == QLatin1String("wlan") || kernelfs::entryExists(dir + QStringLiteral("/wireless"))
        || kernelfs::entryExists(dir + QStringLiteral("/phy80211")))
        return LANInterfaceRole::wifi;
    return LANInterfaceRole::ethernet;
}

} // namespace quorvel
