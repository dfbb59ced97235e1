#pragma once

#include "QuorvelKit/Platform/DeviceIdentitySource.h"
#include "QuorvelKit/Telemetry/DeviceIdentity.h"

#include <QFuture>
#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

// Gathers the machine's identity facts: system build and kernel, graphics
// adapter, cameras, router address, Wi-Fi access point and Bluetooth state.
// Nothing is cached: each read asks the system again, off the main thread,
// every outside call bound by a deadline.
class DeviceIdentityProvider {
public:
    explicit DeviceIdentityProvider(std::shared_ptr<DeviceIdentitySource> source) : m_source(std::move(source)) {}

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static DeviceIdentityProvider& shared();

    // Reads on a worker thread; never fails.
    static QFuture<DeviceIdentity> read();
    // The same read on the calling thread (blocks up to the deadlines).
    DeviceIdentity readNow() const;

    // √(w² + h²) ÷ diagonal, rounded; none without a positive diagonal and size.
    static std::optional<int> pixelsPerInch(int width, int height, std::optional<double> diagonalInches);
    // Short label of a cellular radio access technology name ("5G", "LTE", "3G", ...).
    static std::optional<QString> radioTechnologyName(const QString& technology);
    // Megapixels with one decimal (12,192,768 pixels give 12.2); none below one pixel.
    static std::optional<double> megapixels(qint64 pixels);
    static CameraSpec cameraSpec(const VideoCaptureDevice& device);

    // The identity record of one reading.
    static DeviceIdentity identityFrom(const DeviceIdentityReading& reading);

private:
    std::shared_ptr<DeviceIdentitySource> m_source;
};

} // namespace quorvel
