#pragma once

#include "QuorvelKit/Platform/BluetoothRadioStatus.h"
#include "QuorvelKit/Platform/VideoCaptureDevice.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// What the system tells about the machine's identity at one read. Each fact
// is absent when it cannot be read.
struct DeviceIdentityReading {
    std::optional<QString> kernelVersion; // the kernel's build text ("#1 SMP PREEMPT_DYNAMIC Debian 6.1.129-1")
    std::optional<QString> kernelRelease; // "6.1.0-31-amd64"
    std::optional<QString> graphicsAdapterName;
    QList<VideoCaptureDevice> cameras;
    std::optional<QString> routerIPv4;    // the default gateway, dotted decimal
    BluetoothRadioStatus bluetooth = BluetoothRadioStatus::unknown;
    std::optional<QString> bssid;         // the Wi-Fi access point in use

    bool operator==(const DeviceIdentityReading&) const = default;
};

// Reads the machine's identity facts. Each outside call is bound by a
// deadline; blocks for up to those deadlines: never call on the main thread.
class DeviceIdentitySource {
public:
    virtual ~DeviceIdentitySource() = default;
    virtual DeviceIdentityReading read() = 0;
};

} // namespace quorvel
