#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One Bluetooth device the system knows, with its battery level when the
// device reports one.
struct BluetoothDevice {
    QString address;  // "AA:BB:CC:DD:EE:FF" as the system writes it; empty when missing
    QString name;     // the alias the user sees, else the device's own name; may be empty
    QString icon;     // freedesktop icon name ("audio-headset", "input-keyboard"), may be empty
    bool paired = false;
    bool connected = false;
    std::optional<int> batteryPercentage;  // as reported, not range-checked

    bool operator==(const BluetoothDevice&) const = default;
};

// The Bluetooth devices of the machine. Blocks for at most the source's
// deadline: never call on the main thread.
class BluetoothDeviceSource {
public:
    virtual ~BluetoothDeviceSource() = default;
    // Every device in a stable order; empty when the Bluetooth service is
    // missing or does not answer in time.
    virtual QList<BluetoothDevice> devices() = 0;
};

} // namespace quorvel
