#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// What the kernel's nl80211 family tells about one Wi-Fi interface.
struct Nl80211InterfaceInfo {
    std::optional<QByteArray> ssid;  // raw bytes
    std::optional<int> frequencyMHz;
    bool operator==(const Nl80211InterfaceInfo&) const = default;
};

// The peer an interface is associated with (the access point, in station mode).
struct Nl80211StationInfo {
    std::optional<QString> bssid;        // "AA:BB:CC:DD:EE:FF"
    std::optional<int> signalDbm;
    std::optional<double> txBitrateMbps;
    // Radio generation of the transmit rate: 4 HT (802.11n), 5 VHT (ac),
    // 6 HE (ax), 7 EHT (be); 0 for legacy rates or when unknown.
    int generation = 0;
    bool operator==(const Nl80211StationInfo&) const = default;
};

// Parsers of nl80211 replies. Each takes the attribute stream that follows the
// generic-netlink header of one reply message and never reads past it.
namespace nl80211 {
// The attribute stream of one reply message as the socket delivers it: the
// netlink header, the generic-netlink header, then the attributes. Absent when
// the message is too short to hold both headers.
std::optional<QByteArray> replyAttributes(QByteArrayView message);
std::optional<Nl80211InterfaceInfo> parseInterface(QByteArrayView attributes);
std::optional<Nl80211StationInfo> parseStation(QByteArrayView attributes);
// Noise of the channel in use; absent for the survey entries of other channels.
std::optional<int> parseSurveyNoise(QByteArrayView attributes);
} // namespace nl80211

// Asks nl80211 over a generic-netlink socket. Every request is bound by its
// timeout (socket receive timeout plus an overall deadline), so a kernel that
// does not answer costs at most that long. Blocks: never call on the main thread.
class Nl80211Client {
public:
    virtual ~Nl80211Client() = default;
    virtual std::optional<Nl80211InterfaceInfo> interfaceInfo(const QString& interfaceName, int timeoutMs);
    virtual std::optional<Nl80211StationInfo> stationInfo(const QString& interfaceName, int timeoutMs);
    virtual std::optional<int> noiseDbm(const QString& interfaceName, int timeoutMs);

protected:
    // Sends one nl80211 command for the interface and gives the attribute
    // stream of every reply message; absent on any failure or time-out.
    virtual std::optional<QList<QByteArray>> request(int command, bool dump, const QString& interfaceName,
                                                     int timeoutMs);
};

} // namespace quorvel
