#pragma once

#include "QuorvelKit/Telemetry/BluetoothRadioStatus.h"
#include "QuorvelKit/Telemetry/CameraSpec.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// The facts that identify this machine beyond the telemetry samples. What
// cannot be read stays absent.
struct DeviceIdentity {
    std::optional<QString> osBuild;
    std::optional<QString> kernel;
    std::optional<QString> gpuName;
    std::optional<int> gpuCores;
    std::optional<QString> modelNumber;
    std::optional<QString> region;
    std::optional<QString> bridgedSerial; // set by callers
    QList<CameraSpec> cameras;
    std::optional<QString> routerIP;
    std::optional<QString> bssid;
    std::optional<QString> radioTechnology; // set by callers
    BluetoothRadioStatus bluetooth = BluetoothRadioStatus::unknown;

    bool operator==(const DeviceIdentity&) const = default;
};

} // namespace quorvel
