#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Platform/BluetoothRadioStatus.h"
#include "QuorvelKit/Telemetry/DeviceIdentity.h"
#include "QuorvelKit/Telemetry/DeviceReport.h"
#include "QuorvelKit/Telemetry/ScreenDetails.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// Fills the device report from the system facts, the identity, the displays
// and the battery diagnostics, and words the identity values the system
// information shows (camera lines, Bluetooth state). Labels are looked up in
// the current language when called; values are never translated.
class DeviceReportBuilder {
public:
    DeviceReportBuilder() = delete;

    // Health, Cycle Count, Design and Full Charge Capacity, then Temperature
    // when known; empty without diagnostics (a computer without a battery).
    static QList<DeviceReport::Item> batteryItems(const std::optional<BatteryDiagnostics>& diagnostics);

    // "<model> — Quorvel" with the sections Device, Hardware, Battery,
    // Displays, Cameras and Status; `serial` only when the user asked for it.
    static DeviceReport makeReport(const SystemInfo& info, const DeviceIdentity& identity,
                                   const QList<ScreenSpec>& screens, const std::optional<QString>& serial,
                                   const QList<DeviceReport::Item>& battery, Date now);

    // "Front", "Back" or "External" (localized).
    static QString cameraPositionTitle(const CameraSpec& camera);
    // "12 MP · ƒ/1.8 · 78°" from what is known, "—" when nothing is.
    static QString cameraSummaryText(const CameraSpec& camera);
    // "On", "Off", "No Permission", "Not Supported", "Unknown" (localized).
    static QString bluetoothStateText(BluetoothRadioStatus status);
};

} // namespace quorvel
