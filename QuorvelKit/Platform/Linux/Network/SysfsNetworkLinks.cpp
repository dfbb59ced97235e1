#include "QuorvelKit/Platform/Linux/Network/SysfsNetworkLinks.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <array>

namespace quorvel {

namespace {

// Name prefixes of tunnel interfaces made by the kernel and by common VPN clients.
constexpr std::array tunnelPrefixes{"tun",       "tap",      "wg",      "ppp", "ipsec", "utun",  "vti", "ip_vti",
                                    "tailscale", "nordlynx", "cscotun", "gpd", "vpn",   "proton"};
constexpr int arphrdPPP = 512;
constexpr int arphrdTunnel = 768;   // IPIP and IPsec VTI
constexpr int arphrdTunnel6 = 769;  // IPv6 tunnels and VTI6
constexpr int arphrdNone = 65534;   // tun devices and WireGuard: raw IP, no link header

} // namespace

SysfsNetworkLinks::LinkFacts SysfsNetworkLinks::read(const QString& sysRoot, const QString& interfaceName)
{
    // An interface name never holds '/', but do not let one walk out of sysfs.
    if (interfaceName.isEmpty() || interfaceName.contains(QLatin1Char('/')) || interfaceName.startsWith(QLatin1Char('.')))
        return {};
    const QString dir = sysRoot + QStringLiteral("/class/net/") + interfaceName;
    LinkFacts facts;
    if (const auto type = kernelfs::readInt64(dir + QStringLiteral("/type")))
        facts.linkType = static_cast<int>(*type);
    const auto uevent = kernelfs::parseKeyValueLines(kernelfs::read(dir + QStringLiteral("/uevent")).value_or(QByteArray()));
    facts.deviceType = QString::fromUtf8(uevent.value("DEVTYPE"));
    facts.isTunTap = kernelfs::entryExists(dir + QStringLiteral("/tun_flags"));
    facts.hasDevice = kernelfs::entryExists(dir + QStringLiteral("/device"));
    return facts;
}

bool SysfsNetworkLinks::isTunnel(const QString& name, const LinkFacts& facts)
{
    // A physical device (a modem in raw-IP mode also reports no link header) is never a tunnel.
    if (facts.hasDevice || facts.deviceType == QLatin1String("wwan"))
        return false;
    if (facts.isTunTap || facts.deviceType == QLatin1String("wireguard"))
        return true;
    if (facts.linkType == arphrdPPP || facts.linkType == arphrdNone || facts.linkType == arphrdTunnel
        || facts.linkType == arphrdTunnel6)
        return true;
    for (const char* prefix : tunnelPrefixes)
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

} // namespace quorvel
