/*
 * Gathers the facts that identify a Linux machine into one reading. read() asks each source in
 * turn, and a fact that cannot be had does not stop the ones after it. Kernel texts pass through
 * paddedText() and the route table through defaultGatewayIPv4(), both static and working from the
 * bytes alone. The bus, the Wi-Fi source and the adapter-name function are optional and are tested
 * before use, while the folder roots come from m_sources.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/LinuxDeviceIdentitySource.h"

#include "QuorvelKit/Platform/Linux/DBus/BluetoothStateProbe.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Sysfs/VideoCaptureDevices.h"
#include "QuorvelKit/Platform/WiFiSource.h"

#include <QStringDecoder>

#include <cstring>

namespace quorvel {
namespace {

constexpr quint32 routeUp = 0x1;      // RTF_UP
constexpr quint32 routeGateway = 0x2; // RTF_GATEWAY

std::optional<QString> readKernelText(const QString& path)
{
    const auto bytes = kernelfs::read(path, 4096);
    if (!bytes)
        return std::nullopt;
    return LinuxDeviceIdentitySource::paddedText(*bytes);
}

} // namespace

DeviceIdentityReading LinuxDeviceIdentitySource::read()
{
    DeviceIdentityReading reading;
    reading.kernelVersion = readKernelText(m_sources.procRoot + QStringLiteral("/sys/kernel/version"));
    reading.kernelRelease = readKernelText(m_sources.procRoot + QStringLiteral("/sys/kernel/osrelease"));
    if (m_sources.graphicsAdapterName)
        reading.graphicsAdapterName = m_sources.graphicsAdapterName(m_sources.sysRoot);
    reading.cameras = readVideoCaptureDevices(m_sources.sysRoot, m_sources.devRoot);
    if (const auto routes = kernelfs::read(m_sources.procRoot + QStringLiteral("/net/route")))
        reading.routerIPv4 = defaultGatewayIPv4(*routes);
    if (m_sources.dbus) {
        reading.bluetooth = BluetoothStateProbe(*m_sources.dbus, m_sources.sysRoot).probe();
    } else {
        // Without the bus the kernel alone can still tell "off" and "no radio".
        reading.bluetooth = BluetoothStateProbe::decide({}, std::nullopt, false);
    }
    if (m_sources.wifi)
        if (const auto link = m_sources.wifi->currentInterface(m_sources.wifiTimeoutMs))
            reading.bssid = link->bssid;
    return reading;
}

std::optional<QString> LinuxDeviceIdentitySource::paddedText(const QByteArray& bytes)
{
    // Everything from the first NUL on is padding; without a NUL the whole value counts as text.
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray text = nul < 0 ? bytes : bytes.left(nul);
    if (text.isEmpty())
        return std::nullopt;
    // Stateless makes a UTF-8 sequence cut off at the end an error at once, instead of being held
    // back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion to QString is what runs the decoder, so hasError() tells something only after
    // this line.
    const QString decoded = decoder.decode(text);
    if (decoder.hasError())
        return std::nullopt;
    const QString trimmed = decoded.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

std::optional<QString> LinuxDeviceIdentitySource::defaultGatewayIPv4(QByteArrayView routeTable)
{
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ... : addresses are
    // hexadecimal in the kernel's (little-endian) byte order.
    std::optional<QString> best;
    // Has a meaning only once best is set; the test below looks at best first, so the starting 0
    // shuts out no route.
    quint64 bestMetric = 0;
    const QList<QByteArray> lines = routeTable.toByteArray().split('\n');
    // Row 0 is the column heading. The empty piece after the last newline falls to the field count
    // test.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 8)
            continue;
        bool ok = true;
        // Each parse overwrites fieldOk, so ok gathers the results; one unreadable column drops
        // the row.
        bool fieldOk = false;
        const quint32 destination = fields[1].toUInt(&fieldOk, 16);
        ok &= fieldOk;
        const quint32 gateway = fields[2].toUInt(&fieldOk, 16);
        ok &= fieldOk;
        const quint32 flags = fields[3].toUInt(&fieldOk, 16);
        ok &= fieldOk;
        const quint64 metric = fields[6].toULongLong(&fieldOk, 10);
        ok &= fieldOk;
        const quint32 mask = fields[7].toUInt(&fieldOk, 16);
        ok &= fieldOk;
        // A default route has both destination and mask 0; it must also be up and lead through a
        // real gateway.
        if (!ok || destination != 0 || mask != 0 || gateway == 0 || (flags & routeUp) == 0
            || (flags & routeGateway) == 0)
            continue;
        // On equal metrics the earlier row stays.
        if (best && metric >= bestMetric)
            continue;
        // The kernel prints the network-order bytes as one host integer: the
        // integer's bytes in memory are the address's octets in order.
        unsigned char octets[4];
        // On a little-endian machine 0101A8C0 lies in memory as C0 A8 01 01, which gives
        // 192.168.1.1. Shifting the integer instead would tie the result to one byte order.
        std::memcpy(octets, &gateway, sizeof octets);
        best = QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
        bestMetric = metric;
    }
    return best;
}

} // namespace quorvel
