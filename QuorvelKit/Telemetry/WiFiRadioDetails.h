#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// The Wi-Fi radio as last read: network, access point, channel and signal.
struct WiFiRadioDetails {
    std::optional<QString> ssid;
    std::optional<QString> bssid;
    int channel = 0;                       // 0: no current channel
    QString band = QStringLiteral("Wi-Fi");     // "2.4 GHz", "5 GHz", "6 GHz" or "Wi-Fi"
    QString standard = QStringLiteral("Wi-Fi"); // e.g. "Wi-Fi 6 (802.11ax)", or "Wi-Fi"
    int rssi = 0;                          // dBm
    int noise = 0;                         // dBm
    double transmitRateMbps = 0.0;

    bool operator==(const WiFiRadioDetails&) const = default;

    static WiFiRadioDetails empty() { return {}; }

    // "Wi-Fi 6 (802.11ax) · 5 GHz · Ch 36 · -52 dBm": the parts that are known,
    // joined by a middle dot; empty when none is.
    QString summaryText() const;
    // "Wi-Fi (standard · band)", "Wi-Fi (band)", "Wi-Fi (standard)" or "Wi-Fi".
    QString wifiLabel() const;

    // Standard text of a radio (PHY) mode: 1 a, 2 b, 3 g, 4 n, 5 ac, 6 ax, 7+ "Wi-Fi 7".
    static QString standardForPhyMode(int phyMode);
};

} // namespace quorvel
