#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvel {

// The Wi-Fi interface as the radio and the connection manager see it at one moment.
struct WiFiLinkInfo {
    QString interfaceName;
    std::optional<QString> ssid;        // display text, decoded with decodeSSID()
    std::optional<QString> bssid;       // "AA:BB:CC:DD:EE:FF"
    std::optional<int> frequencyMHz;    // of the current channel
    int phyMode = 0;                    // 0 none, 1 a, 2 b, 3 g, 4 n, 5 ac, 6 ax, 7 be
    int rssi = 0;                       // dBm; 0 when not measured
    int noise = 0;                      // dBm; 0 when not measured
    double transmitRateMbps = 0.0;

    bool operator==(const WiFiLinkInfo&) const = default;
};

// Where Wi-Fi facts come from. Implementations block the calling thread for at
// most `timeoutMs` (D-Bus and netlink round trips): never call from the main thread.
class WiFiSource {
public:
    virtual ~WiFiSource() = default;
    // The Wi-Fi interface in use (the associated one, else the first Wi-Fi
    // interface); absent when the machine has none or nothing answered in time.
    virtual std::optional<WiFiLinkInfo> currentInterface(int timeoutMs) = 0;
};

// A network name is up to 32 raw bytes in no declared encoding. Gives a text
// that is safe to show as plain text: valid UTF-8 is kept (with control and
// direction-override characters written as \xNN / \u{NNNN}); anything else
// keeps its printable ASCII and writes the other bytes as \xNN. Empty or
// all-zero names (hidden networks) give none.
std::optional<QString> decodeSSID(const QByteArray& raw);

// Channel number and band of a Wi-Fi frequency. Channel 0 and band "Wi-Fi"
// when the frequency is not on a known Wi-Fi channel.
struct WiFiChannel {
    int channel = 0;
    QString band; // "2.4 GHz", "5 GHz", "6 GHz" or "Wi-Fi"
    bool operator==(const WiFiChannel&) const = default;
};
WiFiChannel wifiChannelForFrequency(int frequencyMHz);

} // namespace quorvel
