#pragma once

#include "QuorvelKit/Platform/WiFiSource.h"

#include <QDBusConnection>
#include <QString>

#include <memory>

namespace quorvel {

class LinuxDBusClient;
class Nl80211Client;

// WiFiSource on Linux. The connection manager (NetworkManager over D-Bus) names
// the Wi-Fi device and its active access point (name, BSSID, frequency, rate);
// nl80211 adds what only the radio knows: signal, noise and the generation of
// the current transmit rate. Without NetworkManager the Wi-Fi interface is found
// in sysfs (a "wireless" or "phy80211" entry) and nl80211 supplies the rest.
class LinuxWiFiSource final : public WiFiSource {
public:
    // `nl80211` may be null (no radio facts); `sysRoot` is normally "/sys".
    LinuxWiFiSource(LinuxDBusClient& dbus, std::shared_ptr<Nl80211Client> nl80211, QString sysRoot);

    std::optional<WiFiLinkInfo> currentInterface(int timeoutMs) override;

private:
    std::optional<WiFiLinkInfo> fromNetworkManager(int timeoutMs);
    std::optional<WiFiLinkInfo> fromSysfs(int timeoutMs);
    void addRadioFacts(WiFiLinkInfo& link, int timeoutMs);

    QDBusConnection m_system;
    std::shared_ptr<Nl80211Client> m_nl80211;
    QString m_sysRoot;
};

} // namespace quorvel
