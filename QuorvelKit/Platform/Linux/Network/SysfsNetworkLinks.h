#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// What sysfs tells about the network links below a root folder ("/sys" on the
// live machine), enough to recognise a tunnel.
class SysfsNetworkLinks {
public:
    struct LinkFacts {
        std::optional<int> linkType; // ARPHRD_* from …/type
        QString deviceType;          // DEVTYPE from …/uevent
        bool isTunTap = false;       // has …/tun_flags
        bool hasDevice = false;      // has …/device (a physical device behind it)
    };

    explicit SysfsNetworkLinks(QString sysRoot = QStringLiteral("/sys")) : m_sysRoot(std::move(sysRoot)) {}

    // A VPN tunnel: a tun/tap device, WireGuard, a PPP or IP tunnel link, or a
    // name tunnel clients use; never a link with a physical device behind it.
    bool isTunnel(const QString& interfaceName) const { return isTunnel(interfaceName, read(m_sysRoot, interfaceName)); }

    static LinkFacts read(const QString& sysRoot, const QString& interfaceName);
    static bool isTunnel(const QString& interfaceName, const LinkFacts& facts);

private:
    QString m_sysRoot;
};

} // namespace quorvel
