#include "QuorvelKit/Telemetry/DeviceIdentityProvider.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/Linux/BluetoothStateProbe.h"
#include "QuorvelKit/Platform/Linux/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/PciDevices.h"
#include "QuorvelKit/Platform/WiFiSource.h"

#include <QHash>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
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
    return DeviceIdentityProvider::ioRegistryString(*bytes);
}

} // namespace

DeviceIdentityProvider::DeviceIdentityProvider(Sources sources) : m_sources(std::move(sources))
{
}

DeviceIdentityProvider& DeviceIdentityProvider::shared()
{
    return SharedInstance<DeviceIdentityProvider>::get("DeviceIdentityProvider::shared()");
}

QFuture<DeviceIdentity> DeviceIdentityProvider::read()
{
    return QtConcurrent::run([] { return shared().readNow(); });
}

DeviceIdentity DeviceIdentityProvider::readNow() const
{
    DeviceIdentity identity;
    identity.osBuild = readKernelText(m_sources.procRoot + QStringLiteral("/sys/kernel/version"));
    if (const auto release = readKernelText(m_sources.procRoot + QStringLiteral("/sys/kernel/osrelease")))
        identity.kernel = QStringLiteral("Linux ") + *release;
    if (m_sources.graphicsAdapterName)
        identity.gpuName = m_sources.graphicsAdapterName(m_sources.sysRoot);
    for (const VideoCaptureDevice& device : readVideoCaptureDevices(m_sources.sysRoot, m_sources.devRoot))
        identity.cameras.append(cameraSpec(device));
    if (const auto routes = kernelfs::read(m_sources.procRoot + QStringLiteral("/net/route")))
        identity.routerIP = defaultGatewayIPv4(*routes);
    if (m_sources.dbus) {
        identity.bluetooth = BluetoothStateProbe(*m_sources.dbus, m_sources.sysRoot).probe();
    } else {
        // Without the bus the kernel alone can still tell "off" and "no radio".
        identity.bluetooth = BluetoothStateProbe::decide({}, std::nullopt, false);
    }
    // Graphics core count, model number and region have no source on this platform.
    if (m_sources.wifi)
        if (const auto link = m_sources.wifi->currentInterface(m_sources.wifiTimeoutMs))
            identity.bssid = link->bssid;
    return identity;
}

std::optional<int> DeviceIdentityProvider::pixelsPerInch(int width, int height, std::optional<double> diagonalInches)
{
    if (!diagonalInches || !(*diagonalInches > 0) || width <= 0 || height <= 0)
        return std::nullopt;
    const double diagonalPixels = std::hypot(double(width), double(height));
    return saturatingRound<int>(diagonalPixels / *diagonalInches);
}

std::optional<QString> DeviceIdentityProvider::radioTechnologyName(const QString& technology)
{
    static const QHash<QString, QString> labels{
        {QStringLiteral("CTRadioAccessTechnologyNR"), QStringLiteral("5G")},
        {QStringLiteral("CTRadioAccessTechnologyNRNSA"), QStringLiteral("5G NSA")},
        {QStringLiteral("CTRadioAccessTechnologyLTE"), QStringLiteral("LTE")},
        {QStringLiteral("CTRadioAccessTechnologyWCDMA"), QStringLiteral("3G")},
        {QStringLiteral("CTRadioAccessTechnologyHSDPA"), QStringLiteral("3G")},
        {QStringLiteral("CTRadioAccessTechnologyHSUPA"), QStringLiteral("3G")},
        {QStringLiteral("CTRadioAccessTechnologyCDMAEVDORev0"), QStringLiteral("3G")},
        {QStringLiteral("CTRadioAccessTechnologyCDMAEVDORevA"), QStringLiteral("3G")},
        {QStringLiteral("CTRadioAccessTechnologyCDMAEVDORevB"), QStringLiteral("3G")},
        {QStringLiteral("CTRadioAccessTechnologyeHRPD"), QStringLiteral("3G")},
        {QStringLiteral("CTRadioAccessTechnologyEdge"), QStringLiteral("2G")},
        {QStringLiteral("CTRadioAccessTechnologyGPRS"), QStringLiteral("2G")},
        {QStringLiteral("CTRadioAccessTechnologyCDMA1x"), QStringLiteral("2G")},
    };
    const auto it = labels.constFind(technology);
    if (it == labels.cend())
        return std::nullopt;
    return *it;
}

std::optional<QString> DeviceIdentityProvider::ioRegistryString(const QByteArray& bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray text = nul < 0 ? bytes : bytes.left(nul);
    if (text.isEmpty())
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(text);
    if (decoder.hasError())
        return std::nullopt;
    const QString trimmed = decoded.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

std::optional<QString> DeviceIdentityProvider::defaultGatewayIPv4(QByteArrayView routeTable)
{
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ... : addresses are
    // hexadecimal in the kernel's (little-endian) byte order.
    std::optional<QString> best;
    quint64 bestMetric = 0;
    const QList<QByteArray> lines = routeTable.toByteArray().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 8)
            continue;
        bool ok = true;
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
        if (!ok || destination != 0 || mask != 0 || gateway == 0 || (flags & routeUp) == 0
            || (flags & routeGateway) == 0)
            continue;
        if (best && metric >= bestMetric)
            continue;
        // The kernel prints the network-order bytes as one host integer: the
        // integer's bytes in memory are the address's octets in order.
        unsigned char octets[4];
        std::memcpy(octets, &gateway, sizeof octets);
        best = QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
        bestMetric = metric;
    }
    return best;
}

std::optional<double> DeviceIdentityProvider::megapixels(qint64 pixels)
{
    if (pixels < 1)
        return std::nullopt;
    return std::round(double(pixels) / 100000.0) / 10.0;
}

CameraSpec DeviceIdentityProvider::cameraSpec(const VideoCaptureDevice& device)
{
    // A camera fixed to the machine faces the user; anything plugged in is external.
    return {device.id, device.name, device.isBuiltIn ? QStringLiteral("Front") : QStringLiteral("External"),
            megapixels(device.maxPixels), std::nullopt, std::nullopt};
}

} // namespace quorvel
