/*
 * Describes the current Wi-Fi link by merging what NetworkManager, sysfs and nl80211 report.
 * NetworkManager is asked first, and sysfs is searched only when it yields no Wi-Fi device.
 * Whichever source names the interface, the radio facts are then added to the same link value. All
 * steps draw on one time budget, with what remains worked out again before each blocking call.
 */
#include "QuorvelKit/Platform/Linux/Network/LinuxWiFiSource.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Network/Nl80211Client.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "dbus/NetworkManagerAccessPointProxy.h"
#include "dbus/NetworkManagerDeviceProxy.h"
#include "dbus/NetworkManagerProxy.h"
#include "dbus/NetworkManagerWirelessProxy.h"

#include <QDeadlineTimer>

namespace quorvel {
namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");
constexpr uint nmDeviceTypeWiFi = 2;

// Keeps the result at 1 or more, so a call made just after the deadline still gets a valid, very
// short time-out.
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
    // For example, 5180 MHz gives 1 at any rate, while 2437 MHz gives 2 at 5.5 Mbit/s and 3 at 54
    // Mbit/s. An unknown frequency, or a zero rate on 2.4 GHz, gives 0.
    const QString band = wifiChannelForFrequency(*frequencyMHz).band;
    if (band == QLatin1String("5 GHz"))
        return 1;
    if (band == QLatin1String("2.4 GHz") && rateMbps > 0)
        return rateMbps <= 11.0 ? 2 : 3;
    return 0;
}

} // namespace

LinuxWiFiSource::LinuxWiFiSource(LinuxDBusClient& dbus, std::shared_ptr<Nl80211Client> nl80211, QString sysRoot)
    : m_system(dbus.connection(DBusBus::system)), m_nl80211(std::move(nl80211)), m_sysRoot(std::move(sysRoot))
{
}

std::optional<WiFiLinkInfo> LinuxWiFiSource::currentInterface(int timeoutMs)
{
    // Started before the first query, so time that NetworkManager leaves unused goes to the later
    // steps. Of 3000 ms it may use about 1500.
    const QDeadlineTimer deadline(timeoutMs);
    // Half of the time for the connection manager, the rest for the radio.
    auto link = fromNetworkManager(qMax(1, timeoutMs / 2));
    // An idle Wi-Fi device also counts as a link, so sysfs is not searched when NetworkManager
    // knows a disconnected radio.
    if (!link)
        link = fromSysfs(remainingMs(deadline));
    if (!link)
        return std::nullopt;
    addRadioFacts(*link, remainingMs(deadline));
    return link;
}

// Each proxy is made on this thread and each read blocks it, within what is
// left of the deadline. A property that cannot be read reads as empty or 0.
std::optional<WiFiLinkInfo> LinuxWiFiSource::fromNetworkManager(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Read on any thread: its signature is worked out once, before the first read.
    registerDBusType<QList<QDBusObjectPath>>();
    NetworkManagerProxy manager(nmService, nmPath, m_system);
    manager.setTimeout(remainingMs(deadline));
    QDBusPendingReply<QList<QDBusObjectPath>> devices = manager.GetDevices();
    devices.waitForFinished();
    if (devices.isError())
        return std::nullopt;
    // A connected device wins over an idle one listed earlier. With wlan0 idle and wlan1
    // connected, wlan1 is returned; wlan0 is returned only if no connected device is found.
    std::optional<WiFiLinkInfo> firstIdle;
    for (const QDBusObjectPath& path : devices.value()) {
        if (deadline.hasExpired())
            break;
        NetworkManagerDeviceProxy device(nmService, path.path(), m_system);
        device.setTimeout(remainingMs(deadline));
        if (device.deviceType() != nmDeviceTypeWiFi)
            continue;
        WiFiLinkInfo link;
        // The time-out is set again before each read because the proxy keeps the last value, and
        // several slow reads would otherwise each take the full amount.
        device.setTimeout(remainingMs(deadline));
        link.interfaceName = device.interface();
        NetworkManagerWirelessProxy wireless(nmService, path.path(), m_system);
        wireless.setTimeout(remainingMs(deadline));
        // Kbit/s of the last transmitted frames.
        link.transmitRateMbps = wireless.bitrate() / 1000.0;
        wireless.setTimeout(remainingMs(deadline));
        const QString accessPoint = wireless.activeAccessPoint().path();
        // D-Bus object paths cannot be empty, so "/" stands for no active access point.
        if (accessPoint.isEmpty() || accessPoint == QLatin1String("/")) {
            if (!firstIdle)
                firstIdle = link;
            continue;
        }
        NetworkManagerAccessPointProxy ap(nmService, accessPoint, m_system);
        ap.setTimeout(remainingMs(deadline));
        link.ssid = decodeSSID(ap.ssid());
        ap.setTimeout(remainingMs(deadline));
        const QString hw = ap.hwAddress().toUpper();
        if (!hw.isEmpty())
            link.bssid = hw;
        ap.setTimeout(remainingMs(deadline));
        // A frequency of 0 is left unset, which keeps legacyPhyMode from deriving a band from it.
        if (const uint freq = ap.frequency(); freq > 0)
            link.frequencyMHz = static_cast<int>(freq);
        return link;
    }
    return firstIdle;
}

// Takes the first interface with a radio entry and returns it even when nl80211 gives no details.
// BSSID and rate stay unset here; addRadioFacts can supply them. At most one nl80211 query is
// made, so it may use the whole time-out.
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

// Expects interfaceName, and the frequency if known, to be filled in already. Values the radio
// does not report leave the link's earlier ones in place.
void LinuxWiFiSource::addRadioFacts(WiFiLinkInfo& link, int timeoutMs)
{
    if (!m_nl80211 || link.interfaceName.isEmpty())
        return;
    const QDeadlineTimer deadline(timeoutMs);
    if (const auto station = m_nl80211->stationInfo(link.interfaceName, remainingMs(deadline))) {
        // The access point address from NetworkManager takes precedence; the station's fills a
        // gap, as after the sysfs search.
        if (!link.bssid)
            link.bssid = station->bssid;
        if (station->signalDbm)
            link.rssi = *station->signalDbm;
        // Must come before the mode is chosen below, since legacyPhyMode works from the final
        // rate.
        if (station->txBitrateMbps)
            link.transmitRateMbps = *station->txBitrateMbps;
        link.phyMode = station->generation > 0 ? station->generation
                                               : legacyPhyMode(link.frequencyMHz, link.transmitRateMbps);
    }
    // Noise comes last and is skipped once time has run out, so a slow station query costs only
    // this value.
    if (!deadline.hasExpired())
        if (const auto noise = m_nl80211->noiseDbm(link.interfaceName, remainingMs(deadline)))
            link.noise = *noise;
}

} // namespace quorvel
