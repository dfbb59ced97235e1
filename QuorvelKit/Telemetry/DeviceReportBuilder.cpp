/*
 * Turns measured facts into rows of label and text, grouped by section, and hands the groups to
 * DeviceReport, whose constructor drops a group left without rows. No state is kept between calls,
 * so the order of calls is free; makeReport takes its battery rows ready made, in the form
 * batteryItems returns. QT_TRANSLATE_NOOP marks a label for the translation tool and kit::tr looks
 * it up at run time. An absent optional fact drops its row or its part of a row.
 */
#include "QuorvelKit/Telemetry/DeviceReportBuilder.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QStringList>

#include <cmath>

namespace quorvel {

namespace {

using ReportItem = DeviceReport::Item;

// The label must be a literal already marked with QT_TRANSLATE_NOOP at the call, since the
// translation tool cannot see it through this parameter. A value that is present but empty still
// adds a row.
void appendIfPresent(QList<ReportItem>& items, const char* label, const std::optional<QString>& value)
{
    if (value)
        items.append({kit::tr(label), *value});
}

} // namespace

QList<DeviceReport::Item> DeviceReportBuilder::batteryItems(const std::optional<BatteryDiagnostics>& diagnostics)
{
    if (!diagnostics)
        return {};
    // These four rows appear whenever diagnostics exist, even with zero figures. QString::number
    // puts no separators between digits, so a capacity of 4382 reads "4382 mAh".
    QList<ReportItem> items{
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Health")), QString::asprintf("%.1f%%", diagnostics->health())},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cycle Count")), QString::number(diagnostics->cycleCount())},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Design Capacity")),
         QString::number(diagnostics->designCapacity) + QStringLiteral(" mAh")},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Full Charge Capacity")),
         QString::number(diagnostics->fullChargeCapacity) + QStringLiteral(" mAh")},
    };
    if (diagnostics->temperature)
        items.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Temperature")),
                      QString::asprintf("%.1f °C", *diagnostics->temperature)});
    return items;
}

// Rows keep the order in which they are appended. Device and Hardware have unconditional rows and
// so are never dropped; the other four sections can end up empty.
DeviceReport DeviceReportBuilder::makeReport(const SystemInfo& info, const DeviceIdentity& identity,
                                             const QList<ScreenSpec>& screens, const std::optional<QString>& serial,
                                             const QList<DeviceReport::Item>& battery, Date now)
{
    QList<ReportItem> device{{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Model")), info.model},
                             {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Identifier")), info.rawModel}};
    appendIfPresent(device, QT_TRANSLATE_NOOP("Quorvel", "Model Number"), identity.modelNumber);
    appendIfPresent(device, QT_TRANSLATE_NOOP("Quorvel", "Region"), identity.region);
    appendIfPresent(device, QT_TRANSLATE_NOOP("Quorvel", "Serial"), serial);
    device.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "OS Version")), info.osVersion});
    appendIfPresent(device, QT_TRANSLATE_NOOP("Quorvel", "OS Build"), identity.osBuild);
    appendIfPresent(device, QT_TRANSLATE_NOOP("Quorvel", "Kernel"), identity.kernel);

    QList<ReportItem> hardware;
    appendIfPresent(hardware, QT_TRANSLATE_NOOP("Quorvel", "Chip"), info.cpuBrand);
    hardware.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Physical Cores")), QString::number(info.physicalCores)});
    hardware.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Logical Cores")), QString::number(info.logicalCores)});
    hardware.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Memory")), Format::bytes(info.physicalMemory)});
    // The core count is shown only beside a name: a name "X" with 10 cores gives "X (10)", while a
    // count without a name adds nothing.
    if (identity.gpuName) {
        QString gpu = *identity.gpuName;
        if (identity.gpuCores)
            gpu += QStringLiteral(" (%1)").arg(*identity.gpuCores);
        hardware.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "GPU")), gpu});
    }

    QList<ReportItem> displays;
    for (const ScreenSpec& screen : screens)
        displays.append({screen.name, screen.displayText()});

    QList<ReportItem> cameras;
    // Both texts go into one arg call, which fills the places in a single pass, so a camera name
    // that itself contains "%2" stays as it is.
    for (const CameraSpec& camera : identity.cameras)
        cameras.append({QStringLiteral("%1 (%2)").arg(camera.name, cameraPositionTitle(camera)),
                        cameraSummaryText(camera)});

    QList<ReportItem> status;
    // Uptime is the only status row, so the section disappears when the boot time is unknown or
    // uptimePrecise returns nothing.
    if (info.bootTime) {
        if (const std::optional<QString> uptime = Format::uptimePrecise(now.secondsSince(*info.bootTime)))
            status.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Uptime")), *uptime});
    }

    return DeviceReport(info.model + QStringLiteral(" — Quorvel"), now,
                        {{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Device")), device},
                         {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hardware")), hardware},
                         {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery")), battery},
                         {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Displays")), displays},
                         {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cameras")), cameras},
                         {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Status")), status}});
}

// Compares with the untranslated words, so the position must reach this method unlocalized. The
// match is exact: other text, including "front" or an empty string, counts as External.
QString DeviceReportBuilder::cameraPositionTitle(const CameraSpec& camera)
{
    if (camera.position == QLatin1String("Front"))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Front"));
    if (camera.position == QLatin1String("Back"))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Back"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "External"));
}

QString DeviceReportBuilder::cameraSummaryText(const CameraSpec& camera)
{
    QStringList parts;
    if (camera.maxPhotoMegapixels) {
        const double mp = *camera.maxPhotoMegapixels;
        // The choice is made before rounding: 12.2 gives "12 MP" and 7.96 gives "8.0 MP", but 9.96
        // is below 10 and gives "10.0 MP". std::round takes halves away from zero, so 12.5 gives
        // "13 MP".
        parts.append(mp >= 10 ? QStringLiteral("%1 MP").arg(std::round(mp), 0, 'f', 0)
                              : QString::asprintf("%.1f MP", mp));
    }
    if (camera.aperture)
        parts.append(QString::asprintf("ƒ/%.1f", *camera.aperture));
    if (camera.fieldOfView)
        parts.append(QStringLiteral("%1°").arg(std::round(*camera.fieldOfView), 0, 'f', 0));
    return parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(" · "));
}

QString DeviceReportBuilder::bluetoothStateText(BluetoothRadioStatus status)
{
    // Leaving out a default case lets the compiler warn when a new status has no case here. A
    // value that matches none still ends at "Unknown" below.
    switch (status) {
    case BluetoothRadioStatus::on:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On"));
    case BluetoothRadioStatus::off:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Off"));
    case BluetoothRadioStatus::notAuthorized:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Permission"));
    case BluetoothRadioStatus::unsupported:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not Supported"));
    case BluetoothRadioStatus::unknown:
        break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown"));
}

} // namespace quorvel
