#pragma once

#include "QuorvelKit/Platform/Linux/BlueZDevice.h"

#include <QMap>
#include <QString>

#include <optional>

namespace quorvel {

class DBusClient;

// The Bluetooth report: every paired device that reports a battery level,
// keyed by its normalized address. On Linux the report is BlueZ's object tree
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

    static constexpr int defaultTimeoutMs = 1000;

    explicit SystemProfilerBluetoothReader(DBusClient& dbus, int timeoutMs = defaultTimeoutMs);

    // Reads BlueZ now (bounded by the timeout); empty when it does not answer.
    Mapping readAll() const;

    // Paired devices with a level in 0...100 (0 counts), a connected listing of an
    // address winning over one that is not connected; otherwise the later
    // listing replaces the earlier.
    static Mapping mapping(const QList<BlueZDevice>& devices);

    // "-" becomes ":" and the text is upper-cased: aa-bb-cc-01-02-03 -> AA:BB:CC:01:02:03.
    static QString normalizeAddress(const QString& address);

private:
    DBusClient& m_dbus;
    int m_timeoutMs;
};

} // namespace quorvel
