#pragma once

#include <QList>
#include <QString>

namespace quorvel {

// The battery of an input accessory (keyboard, mouse, touchpad, pen...).
struct AccessoryBattery {
    QString model;    // may be empty
    QString address;  // the Bluetooth address, upper-case with colons; empty when unknown
    double percent = 0.0; // as reported, not range-checked

    bool operator==(const AccessoryBattery&) const = default;
};

// The batteries of the input accessories. Blocks for at most the source's
// deadline overall: never call on the main thread.
class AccessoryBatterySource {
public:
    virtual ~AccessoryBatterySource() = default;
    // Empty when nothing reports one.
    virtual QList<AccessoryBattery> inputDeviceBatteries() = 0;
};

} // namespace quorvel
