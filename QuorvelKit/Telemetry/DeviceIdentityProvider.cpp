/*
 * Turns one raw reading of the machine into an identity record, and holds the small conversions
 * that go with it. read() moves the work to a pool thread, where the shared instance's readNow()
 * asks its source and passes the answer to identityFrom(). The conversions are static and keep no
 * state beyond a constant label table, so they work without an installed instance.
 */
#include "QuorvelKit/Telemetry/DeviceIdentityProvider.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace quorvel {

DeviceIdentityProvider& DeviceIdentityProvider::shared()
{
    return SharedInstance<DeviceIdentityProvider>::get("DeviceIdentityProvider::shared()");
}

QFuture<DeviceIdentity> DeviceIdentityProvider::read()
{
    // The shared instance is looked up inside the task, so it must still be installed when the
    // task runs, not just when read() is called.
    return QtConcurrent::run([] { return shared().readNow(); });
}

DeviceIdentity DeviceIdentityProvider::readNow() const
{
    return identityFrom(m_source->read());
}

DeviceIdentity DeviceIdentityProvider::identityFrom(const DeviceIdentityReading& reading)
{
    DeviceIdentity identity;
    identity.osBuild = reading.kernelVersion;
    // The prefix is added only to a release that was read; otherwise the field stays absent
    // instead of holding a bare "Linux ".
    if (reading.kernelRelease)
        identity.kernel = QStringLiteral("Linux ") + *reading.kernelRelease;
    identity.gpuName = reading.graphicsAdapterName;
    for (const VideoCaptureDevice& device : reading.cameras)
        identity.cameras.append(cameraSpec(device));
    identity.routerIP = reading.routerIPv4;
    identity.bluetooth = reading.bluetooth;
    // Graphics core count, model number and region have no source on this platform.
    identity.bssid = reading.bssid;
    return identity;
}

std::optional<int> DeviceIdentityProvider::pixelsPerInch(int width, int height, std::optional<double> diagonalInches)
{
    // Written as a negated comparison so that a NaN diagonal is refused too.
    if (!diagonalInches || !(*diagonalInches > 0) || width <= 0 || height <= 0)
        return std::nullopt;
    // For 1920 × 1080 on 15.6 inches the diagonal is about 2202.9 pixels, which gives 141.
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
    // The match is exact and case-sensitive; an unlisted name gives nothing rather than a guess.
    const auto it = labels.constFind(technology);
    if (it == labels.cend())
        return std::nullopt;
    return *it;
}

std::optional<double> DeviceIdentityProvider::megapixels(qint64 pixels)
{
    if (pixels < 1)
        return std::nullopt;
    // Rounds in tenths of a megapixel: 2,073,600 pixels make 20.736, rounded to 21, hence 2.1.
    // Fewer than 50,000 pixels give 0.0, not an absent value.
    return std::round(double(pixels) / 100000.0) / 10.0;
}

CameraSpec DeviceIdentityProvider::cameraSpec(const VideoCaptureDevice& device)
{
    // A camera fixed to the machine faces the user; anything plugged in is external.
    return {device.id, device.name, device.isBuiltIn ? QStringLiteral("Front") : QStringLiteral("External"),
            megapixels(device.maxPixels), std::nullopt, std::nullopt};
}

} // namespace quorvel
