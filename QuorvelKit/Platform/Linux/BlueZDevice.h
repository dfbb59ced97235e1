#pragma once

#include "QuorvelKit/Platform/DBusClient.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One Bluetooth device as the BlueZ daemon lists it (org.bluez.Device1 with
// its org.bluez.Battery1 level when the device reports one).
struct BlueZDevice {
    QString path;
    QString address;   // "AA:BB:CC:DD:EE:FF" as BlueZ writes it; empty when missing
    QString name;      // the alias the user sees, else the device's own name; may be empty
    QString icon;      // freedesktop icon name ("audio-headset", "input-keyboard"), may be empty
    bool paired = false;
    bool connected = false;
    std::optional<int> batteryPercentage;  // as reported, not range-checked

    bool operator==(const BlueZDevice&) const = default;

    // Every device of BlueZ's object tree, in object-path order. Empty when
    // BlueZ is not running or does not answer within `timeoutMs`.
    static QList<BlueZDevice> readAll(DBusClient& dbus, int timeoutMs);
    static QList<BlueZDevice> fromObjectTree(const DBusObjectTree& tree);
};

} // namespace quorvel
