#pragma once

#include "QuorvelKit/Platform/BluetoothBatteryWatch.h"

#include <QDBusConnection>
#include <QTimer>

namespace quorvel {

// Battery changes from the system bus: BlueZ's devices and their Battery1
// levels (properties changed, interfaces added or removed) and UPower's devices
// (added, removed, properties changed). A burst of signals (a device that
// connects sends several) gives one change after a short quiet time. Where
// neither service runs nothing is ever said.
class DBusBluetoothBatteryWatch final : public BluetoothBatteryWatch {
    Q_OBJECT
public:
    static constexpr int settleMs = 250;

    explicit DBusBluetoothBatteryWatch(const QDBusConnection& systemBus, QObject* parent = nullptr);
    ~DBusBluetoothBatteryWatch() override;

private:
    QDBusConnection m_bus;
    QTimer m_settle;
};

} // namespace quorvel
