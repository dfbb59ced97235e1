#pragma once

#include "QuorvelKit/Platform/Linux/VideoCaptureDevices.h"
#include "QuorvelKit/Telemetry/DeviceIdentity.h"

#include <QByteArrayView>
#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class DBusClient;
class WiFiSource;

// Gathers the machine's identity facts: system build and kernel, graphics
// adapter, cameras, router address, Wi-Fi access point and Bluetooth state.
// Nothing is cached: each read asks the system again, off the main thread,
// every outside call bound by a deadline (the Bluetooth state by 2 s).
class DeviceIdentityProvider {
public:
    struct Sources {
        QString procRoot = QStringLiteral("/proc");
        QString sysRoot = QStringLiteral("/sys");
        QString devRoot = QStringLiteral("/dev");
        DBusClient* dbus = nullptr;  // BlueZ; none: the Bluetooth state is read from the kernel only
        WiFiSource* wifi = nullptr;  // none: no BSSID
        // The graphics adapter's name from the sysfs root.
        std::function<std::optional<QString>(const QString& sysRoot)> graphicsAdapterName;
        int wifiTimeoutMs = 1000;
    };

    explicit DeviceIdentityProvider(Sources sources);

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
    // Text of a NUL-padded byte property: up to the first NUL, valid UTF-8,
    // trimmed, non-empty; else none.
    static std::optional<QString> ioRegistryString(const QByteArray& bytes);
    // The gateway of the first usable default IPv4 route (lowest metric first)
    // in the text of /proc/net/route, dotted decimal.
    static std::optional<QString> defaultGatewayIPv4(QByteArrayView routeTable);
    // Megapixels with one decimal (12,192,768 pixels give 12.2); none below one pixel.
    static std::optional<double> megapixels(qint64 pixels);
    static CameraSpec cameraSpec(const VideoCaptureDevice& device);

private:
    Sources m_sources;
};

} // namespace quorvel
