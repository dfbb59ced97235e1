#pragma once

#include "QuorvelKit/Foundation/SharedDeviceBattery.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

class DeviceListSource;
struct SystemColors;

// One cell of the device battery grid: a device (or a part of one, such as an
// earbud) with a known level, or a filler that keeps the last row full.
struct DeviceBatterySlot {
    QString id;
    QString name;
    QString iconName;
    qint64 percentage = 0; // -1 marks a filler
    bool isCharging = false;
    bool isLocal = false; // this computer

    bool operator==(const DeviceBatterySlot&) const = default;

    bool isFiller() const { return percentage < 0; }

    // The ring's colour: charging, below 20 %, 20 to 44 %, 45 % and up.
    enum class LevelTone { charging, critical, low, normal };
    LevelTone levelTone() const;
    QColor levelColor(const SystemColors& colors) const;

    // The grid's devices, in order, without fillers. `shared`, when given and
    // not empty, is used alone (its entries with a level). Otherwise, while no
    // Bluetooth accessory is cached, the devices file's payload when it holds
    // a device; else the merged device list, a device with parts giving one
    // slot per part with a level (never itself). No sorting, no removal of
    // duplicates, no upper bound.
    static QList<DeviceBatterySlot> slotList(const std::optional<QList<SharedDeviceBattery>>& shared,
                                             const DeviceListSource* source);
    static QList<DeviceBatterySlot> fromShared(const QList<SharedDeviceBattery>& devices);
    // `cells` followed by fillers ("empty_0"...) up to a multiple of four; an
    // empty list stays empty.
    static QList<DeviceBatterySlot> padded(QList<DeviceBatterySlot> cells);
};

} // namespace quorvel
