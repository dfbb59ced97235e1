#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// A negotiated link speed, in the tiers of the USB and Thunderbolt
// generations; `unknown` carries the text it was read from (empty when there
// was none).
struct USBLinkSpeedTier {
    enum class Kind { unknown, usb1, usb2, usb3Gen1, usb3Gen2, usb3Gen2x2, thunderbolt40, thunderbolt80 };
    Kind kind = Kind::unknown;
    QString text; // unknown only

    static USBLinkSpeedTier unknown(QString text = {}) { return {Kind::unknown, std::move(text)}; }
    static USBLinkSpeedTier of(Kind kind) { return {kind, {}}; }

    bool operator==(const USBLinkSpeedTier&) const = default;

    QString displayLabel() const; // "USB 2.0 (480 Mb/s)"; unknown: its text, else "Unknown Speed"
    QString shortBadge() const;   // "480 Mb/s"; unknown: its text, else "—"
    double mbpsValue() const;     // 0 for unknown
    bool isSlowForStorage() const; // USB 1.1 and 2.0
};

struct ConnectedBusDevice {
    QString id; // "usb-" or "tb-", the name, "-", the number of devices listed before it
    QString name;
    std::optional<QString> manufacturer;
    QString busKind; // "USB" or "Thunderbolt"
    USBLinkSpeedTier speedTier;
    bool isStorageDevice = false;
    QStringList mountPoints;              // empty for Thunderbolt devices
    std::optional<qint64> busPowerMilliAmps; // absent for Thunderbolt devices
    bool isSlowCableWarning = false;
    std::optional<QString> warningMessage;

    bool operator==(const ConnectedBusDevice&) const = default;
};

struct ThunderboltPortSummary {
    QString id; // bus name, "-", receptacle
    QString busName;
    QString receptacleID;
    QString maxSpeedLabel; // "Up to 40 Gb/s"; empty when the router does not say
    bool isConnected = false;
    std::optional<QString> connectedDeviceName;

    bool operator==(const ThunderboltPortSummary&) const = default;
};

struct PowerDeliverySummary {
    bool isExternalConnected = false;
    bool isCharging = false;
    std::optional<qint64> adapterWatts;
    std::optional<qint64> adapterVoltageMillivolts;
    std::optional<qint64> adapterCurrentMilliamps;
    std::optional<QString> adapterName;
    // The battery's present current times its voltage, signed like the current.
    std::optional<double> liveSystemPowerWatts;
    // False when this machine has no power-supply device to read (a desktop
    // without one in /sys/class/power_supply): nothing is known of its power.
    bool isReported = true;

    bool operator==(const PowerDeliverySummary&) const = default;

    // "96W USB-C PD", "External power connected", "On Battery (7.4W draw)",
    // "On Battery", or "Power source not reported".
    QString headlineText() const;
    // "20.0V • 4.70A • Live 23.1W"; absent when there is nothing to say.
    std::optional<QString> detailText() const;
};

struct USBThunderboltSnapshot {
    PowerDeliverySummary power;
    QList<ThunderboltPortSummary> ports;
    QList<ConnectedBusDevice> devices;
    Date scannedAt;

    bool operator==(const USBThunderboltSnapshot&) const = default;

    QList<ConnectedBusDevice> slowStorageWarnings() const;
};

} // namespace quorvel
