#pragma once

#include "QuorvelKit/Platform/BatterySource.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

class LinuxDBusClient;

// The machine's battery from /sys/class/power_supply:
//
//   chargePercent                the kernel's charge percent (the level `upower` shows)
//   charge, full, design (mAh)   CHARGE_*; energy-based batteries (µWh) are converted
//                                with their design voltage (the minimum design voltage,
//                                else the present voltage)
//   isExternalPowerConnected     a mains or USB supply is online; without one to
//                                ask, the battery's own status
//   currentMilliamps             negative while discharging, whatever sign the driver uses
//   manufactureDate              only a date between 1980 and 2107
//   adapterWatts                 the USB-PD source's rating, when one is online
//   minutesToEmpty/ToFull        from UPower when it runs, else from the kernel
//
// Batteries of peripherals (scope "Device": mice, keyboards) are not the
// machine's battery.
class PowerSupplyRegistry final : public BatterySource {
public:
    // `root` is "/" on the live machine; `dbus` may be null (no UPower).
    PowerSupplyRegistry(QString root, LinuxDBusClient* dbus);


    std::optional<PowerSupplyReading> read() override;

    // How often the presence of UPower is checked again.
    static constexpr qint64 upowerRecheckMs = 30'000;

private:
    std::optional<std::pair<qint64, qint64>> upowerTimes(const QString& batteryName); // seconds to empty, to full

    QString m_root;
    LinuxDBusClient* m_dbus;
    QMutex m_lock;
    QElapsedTimer m_upowerChecked;
    bool m_upowerPresent = false;
};

} // namespace quorvel
