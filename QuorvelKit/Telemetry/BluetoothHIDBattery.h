#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>

namespace quorvel {

// The battery level of a keyboard, mouse, trackpad or other accessory.
struct BluetoothHIDBattery {
    QString id;   // device address, else the name
    QString name;
    int percentage = 0;
    Date lastSeen;

    bool operator==(const BluetoothHIDBattery&) const = default;
};

} // namespace quorvel
