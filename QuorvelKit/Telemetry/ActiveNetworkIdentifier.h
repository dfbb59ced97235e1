#pragma once

#include "QuorvelKit/Platform/InterfaceAddressSource.h"
#include "QuorvelKit/Telemetry/ActiveConnectionInfo.h"
#include "QuorvelKit/Telemetry/WiFiRadioDetails.h"

#include <QFuture>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

class ActivePathTracker;
class WiFiInfoTracker;

// How the machine is connected right now: medium, display texts, Wi-Fi radio
// details and name, active VPN tunnels, and a clean-up of carrier names. A
// cellular connection (a modem, a mobile broadband connection, a phone
// sharing its data) is "Cellular" with the operator its modem reports as the
// detail.
// Every operation may be called from any thread; the synchronous ones answer
// from the trackers' memory and never wait for the bus or the radio.
// The overloads that take trackers exist so tests can pass their own.
class ActiveNetworkIdentifier {
public:
    ActiveNetworkIdentifier() = delete;

    static ActiveConnectionInfo currentConnection();
    static ActiveConnectionInfo currentConnection(ActivePathTracker& path, WiFiInfoTracker& wifi);
    // Like currentConnection(), but on Wi-Fi waits for the network name when no
    // fresh one is known. The flag changes nothing: there is no prompt to allow.
    static QFuture<ActiveConnectionInfo> resolvedConnection(bool mayAskForPermission);
    static QFuture<ActiveConnectionInfo> resolvedConnection(ActivePathTracker& path, WiFiInfoTracker& wifi);

    static QString currentInterfaceDescription();
    static QString currentInterfaceTypeString();
    static WiFiRadioDetails currentWiFiRadioDetails();
    static bool isConnectedToWiFi();

    // Names of the VPN tunnel interfaces of an address list that are up and
    // carry a routable address, sorted by code point, each once; `isTunnel`
    // tells a tunnel's name apart.
    static QStringList activeVPNInterfaces(const QList<InterfaceAddress>& addresses,
                                           const std::function<bool(const QString& interfaceName)>& isTunnel);

    static QFuture<bool> requestWiFiNameAuthorization();
    static bool isWiFiNameAuthorized();
    static std::optional<QString> currentSSIDOnly();
    static std::optional<QString> currentWiFiSSIDSync();
    // The mobile operator of the cellular link as its modem reports it
    // (ModemManager), exactly as reported; absent without one.
    static std::optional<QString> currentCarrierName();
    static QString cleanCarrierName(const QString& name);

private:
    static ActiveConnectionInfo wifiConnection(const QString& name, const WiFiRadioDetails& details);
};

} // namespace quorvel
