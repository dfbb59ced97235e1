#pragma once

#include "QuorvelKit/Platform/DeviceIdentitySource.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

namespace quorvel {

class LinuxDBusClient;
class WiFiSource;

// The identity facts of a Linux machine: the kernel's version and release
// (/proc/sys/kernel), the graphics adapter, the V4L2 cameras, the default IPv4
// route's gateway (/proc/net/route), the Bluetooth state (BlueZ and rfkill,
// bound by 2 s) and the Wi-Fi access point.
class LinuxDeviceIdentitySource final : public DeviceIdentitySource {
public:
    struct Sources {
        QString procRoot = QStringLiteral("/proc");
        QString sysRoot = QStringLiteral("/sys");
        QString devRoot = QStringLiteral("/dev");
        LinuxDBusClient* dbus = nullptr;  // BlueZ; none: the Bluetooth state is read from the kernel only
        WiFiSource* wifi = nullptr;  // none: no BSSID
        // The graphics adapter's name from the sysfs root.
        std::function<std::optional<QString>(const QString& sysRoot)> graphicsAdapterName;
        int wifiTimeoutMs = 1000;
    };

    explicit LinuxDeviceIdentitySource(Sources sources) : m_sources(std::move(sources)) {}

    DeviceIdentityReading read() override;

    // Text of a NUL-padded kernel value: up to the first NUL, valid UTF-8,
    // trimmed, non-empty; else none.
    static std::optional<QString> paddedText(const QByteArray& bytes);
    // The gateway of the first usable default IPv4 route (lowest metric first)
    // in the text of /proc/net/route, dotted decimal.
    static std::optional<QString> defaultGatewayIPv4(QByteArrayView routeTable);

private:
    Sources m_sources;
};

} // namespace quorvel
