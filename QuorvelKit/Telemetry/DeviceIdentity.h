#pragma once

#include "QuorvelKit/Platform/BluetoothRadioStatus.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One camera of the machine.
struct CameraSpec {
    QString id;
    QString name;
    QString position; // "Back", "Front" or "External"
    std::optional<double> maxPhotoMegapixels;
    std::optional<double> aperture;    // f-number; not known here
    std::optional<double> fieldOfView; // degrees; not known here

    bool operator==(const CameraSpec&) const = default;
};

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
