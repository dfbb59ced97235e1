#pragma once

#include "QuorvelKit/Platform/BluetoothRadioStatus.h"

#include <QDBusConnection>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

class LinuxDBusClient;

// The state of the Bluetooth radio from BlueZ (its adapters' Powered flag)
// and the kernel's rfkill switches. Nothing here needs a permission, so the
// answer is never notAuthorized. One probe costs at most its timeout.
class BluetoothStateProbe {
public:
    static constexpr int defaultTimeoutMs = 2000;

    BluetoothStateProbe(LinuxDBusClient& dbus, QString sysRoot);

    // Blocks for at most `timeoutMs`: never call on the main thread.
    BluetoothRadioStatus probe(int timeoutMs = defaultTimeoutMs) const;

    // `rfkillBlocked`: one entry per Bluetooth rfkill switch, true when soft or
    // hard blocked. `adaptersPowered`: each BlueZ adapter's Powered flag, absent
    // when BlueZ did not answer. `kernelHasAdapter`: an hci device exists.
    static BluetoothRadioStatus decide(const QList<bool>& rfkillBlocked,
                                       const std::optional<QList<bool>>& adaptersPowered, bool kernelHasAdapter);

private:
    QDBusConnection m_system;
    QString m_sysRoot;
};

} // namespace quorvel
