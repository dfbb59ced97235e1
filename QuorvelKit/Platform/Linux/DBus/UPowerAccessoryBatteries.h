#pragma once

#include "QuorvelKit/Platform/AccessoryBatterySource.h"

#include <QDBusConnection>
#include <QString>

namespace quorvel {

class LinuxDBusClient;

// The input accessories' batteries from UPower (its mouse, keyboard, tablet,
// gaming input, pen, touchpad and remote control devices), else, when UPower
// does not answer, from the kernel's hid-*-battery power supplies below a
// root folder. Blocks for at most the timeout overall; a missing service or
// adapter gives an empty list at once.
class UPowerAccessoryBatteries final : public AccessoryBatterySource {
public:
    static constexpr int defaultTimeoutMs = 1000;

    UPowerAccessoryBatteries(LinuxDBusClient& dbus, QString sysRoot, int timeoutMs = defaultTimeoutMs);

    QList<AccessoryBattery> inputDeviceBatteries() override;

private:
    std::optional<QList<AccessoryBattery>> readUPower() const;
    QList<AccessoryBattery> readPowerSupplies() const;

    QDBusConnection m_system;
    QString m_sysRoot;
    int m_timeoutMs;
};

} // namespace quorvel
