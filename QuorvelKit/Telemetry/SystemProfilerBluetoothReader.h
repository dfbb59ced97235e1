#pragma once

#include "QuorvelKit/Platform/BluetoothDeviceSource.h"

#include <QMap>
#include <QString>

#include <optional>

namespace quorvel {

// The Bluetooth report: every paired device that reports a battery level,
// keyed by its normalized address. The report is the system's device list
// (one level per device), so only `single` is filled.
class SystemProfilerBluetoothReader {
public:
    struct DeviceBattery {
        QString address;   // exactly as the source writes it
        QString name;
        std::optional<int> left;
        std::optional<int> right;
        std::optional<int> caseLevel;
        std::optional<int> single;
        bool isConnected = false;

        bool operator==(const DeviceBattery&) const = default;
    };
    using Mapping = QMap<QString, DeviceBattery>;

    explicit SystemProfilerBluetoothReader(BluetoothDeviceSource& devices) : m_devices(devices) {}

    // Reads the devices now (bounded by the source's deadline); empty when
    // the service does not answer.
    Mapping readAll() const;

    // Paired devices with a level in 0...100 (0 counts), a connected listing of an
    // address winning over one that is not connected; otherwise the later
    // listing replaces the earlier.
    static Mapping mapping(const QList<BluetoothDevice>& devices);

    // "-" becomes ":" and the text is upper-cased: aa-bb-cc-01-02-03 -> AA:BB:CC:01:02:03.
    static QString normalizeAddress(const QString& address);

private:
    BluetoothDeviceSource& m_devices;
};

} // namespace quorvel
