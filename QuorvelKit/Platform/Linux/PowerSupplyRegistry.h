#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace quorvel {

class DBusClient;

// Builds the battery's property dictionary from /sys/class/power_supply, in the
// keys and units the battery parsers read:
//
//   "CurrentCapacity"/"MaxCapacity"  the kernel's charge percent over 100 (the
//                                    level `upower` shows), else mAh now over full
//   "AppleRawCurrentCapacity"        charge now, mAh
//   "AppleRawMaxCapacity"            charge when full today, mAh (0 when unknown)
//   "DesignCapacity"                 charge when new, mAh
//   "CycleCount", "Serial", "BatteryInstalled", "IsCharging", "FullyCharged"
//   "ExternalConnected"              a mains or USB supply is online
//   "Voltage"                        mV;  "Amperage": mA, negative while discharging
//   "Temperature"                    hundredths of a °C
//   "ManufactureDate"                packed (year - 1980) << 9 | month << 5 | day
//   "AdapterDetails" {"Watts"}       the USB-PD source's rating, when one is online
//   "AvgTimeToEmpty"/"AvgTimeToFull" minutes, from UPower when it runs, else from
//                                    the kernel; 65535 when nobody estimates
//
// Energy-based batteries (µWh) are converted to mAh with their design voltage
// (the minimum design voltage, else the present voltage). Batteries of
// peripherals (scope "Device": mice, keyboards) are not the machine's battery.
class PowerSupplyRegistry {
public:
    // `root` is "/" on the live machine; `dbus` may be null (no UPower).
    PowerSupplyRegistry(QString root, DBusClient* dbus);

    static std::shared_ptr<PowerSupplyRegistry> live();

    // Absent when the machine has no battery.
    std::optional<QVariantMap> batteryProperties();

    // How often the presence of UPower is checked again.
    static constexpr qint64 upowerRecheckMs = 30'000;

private:
    std::optional<std::pair<qint64, qint64>> upowerTimes(const QString& batteryName); // seconds to empty, to full

    QString m_root;
    DBusClient* m_dbus;
    QMutex m_lock;
    QElapsedTimer m_upowerChecked;
    bool m_upowerPresent = false;
};

} // namespace quorvel
