#include "QuorvelKit/Platform/Linux/Network/LinuxWiFiSource.h"

#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/Linux/Network/Nl80211Client.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QDeadlineTimer>

namespace quorvel {
namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString nmInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString deviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString wirelessInterface = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
const QString accessPointInterface = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");
constexpr uint nmDeviceTypeWiFi = 2;

int remainingMs(const QDeadlineTimer& deadline)
{
    return static_cast<int>(qMax<qint64>(1, deadline.remainingTime()));
}

// Legacy (pre-802.11n) rates say nothing about the generation on their own:
// on 5 GHz they are 802.11a, on 2.4 GHz 802.11b up to 11 Mbit/s, else 802.11g.
int legacyPhyMode(const std::optional<int>& frequencyMHz, double rateMbps)
{
    if (!frequencyMHz)
        return 0;
    const QString band = wifiChannelForFrequency(*frequencyMHz).band;
    if (band == QLatin1String("5 GHz"))
        return 1;
    if (band == QLatin1String("2.4 GHz") && rateMbps > 0)
        return rateMbps <= 11.0 ? 2 : 3;
    return 0;
}

} // namespace

LinuxWiFiSource::LinuxWiFiSource(DBusClient& dbus, std::shared_ptr<Nl80211Client> nl80211, QString sysRoot)
    : m_dbus(dbus), m_nl80211(std::move(nl80211)), m_sysRoot(std::move(sysRoot))
{
}

std::optional<WiFiLinkInfo> LinuxWiFiSource::currentInterface(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Half of the time for the connection manager, the rest for the radio.
    auto link = fromNetworkManager(qMax(1, timeoutMs / 2));
    if (!link)
        link = fromSysfs(remainingMs(deadline));
    if (!link)
        return std::nullopt;
    addRadioFacts(*link, remainingMs(deadline));
    return link;
}

std::optional<WiFiLinkInfo> LinuxWiFiSource::fromNetworkManager(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const auto devices = m_dbus.call(DBusBus::system, nmService, nmPath, nmInterface, QStringLiteral("GetDevices"), {},
                                     remainingMs(deadline));
    if (!devices || devices->isEmpty())
        return std::nullopt;

    std::optional<WiFiLinkInfo> firstIdle;
    for (const QVariant& entry : devices->first().toList()) {
        if (deadline.hasExpired())
            break;
        const QString device = entry.toString();
        const auto type = m_dbus.property(DBusBus::system, nmService, device, deviceInterface,
                                          QStringLiteral("DeviceType"), remainingMs(deadline));
        if (!type || type->toUInt() != nmDeviceTypeWiFi)
            continue;
        WiFiLinkInfo link;
        link.interfaceName = m_dbus
                                 .property(DBusBus::system, nmService, device, deviceInterface,
                                           QStringLiteral("Interface"), remainingMs(deadline))
                                 .value_or(QVariant())
                                 .toString();
        const auto wireless = m_dbus.allProperties(DBusBus::system, nmService, device, wirelessInterface,
                                                   remainingMs(deadline));
        const QString accessPoint = wireless ? wireless->value(QStringLiteral("ActiveAccessPoint")).toString()
                                             : QString();
        if (wireless) {
            // Kbit/s of the last transmitted frames.
            link.transmitRateMbps = wireless->value(QStringLiteral("Bitrate")).toUInt() / 1000.0;
        }
        if (accessPoint.isEmpty() || accessPoint == QLatin1String("/")) {
            if (!firstIdle)
                firstIdle = link;
            continue;
        }
        if (const auto ap = m_dbus.allProperties(DBusBus::system, nmService, accessPoint, accessPointInterface,
                                                 remainingMs(deadline))) {
            link.ssid = decodeSSID(ap->value(QStringLiteral("Ssid")).toByteArray());
            const QString hw = ap->value(QStringLiteral("HwAddress")).toString().toUpper();
            if (!hw.isEmpty())
                link.bssid = hw;
            if (const uint freq = ap->value(QStringLiteral("Frequency")).toUInt(); freq > 0)
                link.frequencyMHz = static_cast<int>(freq);
        }
        return link;
    }
    return firstIdle;
}

std::optional<WiFiLinkInfo> LinuxWiFiSource::fromSysfs(int timeoutMs)
{
    const QString net = m_sysRoot + QStringLiteral("/class/net/");
    for (const QString& name : kernelfs::entries(net)) {
        const QString dir = net + name;
        if (!kernelfs::entryExists(dir + QStringLiteral("/wireless"))
            && !kernelfs::entryExists(dir + QStringLiteral("/phy80211")))
            continue;
        WiFiLinkInfo link;
        link.interfaceName = name;
        if (m_nl80211) {
            if (const auto info = m_nl80211->interfaceInfo(name, timeoutMs)) {
                if (info->ssid)
                    link.ssid = decodeSSID(*info->ssid);
                link.frequencyMHz = info->frequencyMHz;
            }
        }
        return link;
    }
    return std::nullopt;
}

void LinuxWiFiSource::addRadioFacts(WiFiLinkInfo& link, int timeoutMs)
{
    if (!m_nl80211 || link.interfaceName.isEmpty())
        return;
    const QDeadlineTimer deadline(timeoutMs);
    if (const auto station = m_nl80211->stationInfo(link.interfaceName, remainingMs(deadline))) {
        if (!link.bssid)
            link.bssid = station->bssid;
        if (station->signalDbm)
            link.rssi = *station->signalDbm;
        if (station->txBitrateMbps)
            link.transmitRateMbps = *station->txBitrateMbps;
        link.phyMode = station->generation > 0 ? station->generation
                                               : legacyPhyMode(link.frequencyMHz, link.transmitRateMbps);
    }
    if (!deadline.hasExpired())
        if (const auto noise = m_nl80211->noiseDbm(link.interfaceName, remainingMs(deadline)))
            link.noise = *noise;
}

} // namespace quorvel
