/*
 * Turns device battery records into grid cells and picks their level colours. slotList() settles
 * on one source and passes its entries through fromShared(), which drops those with a negative
 * level. Filling up the last row is a separate call to padded().
 */
#include "QuorvelWidgets/Views/DeviceBatterySlot.h"

#include "QuorvelKit/Foundation/SharedDevicesSnapshotPayload.h"
#include "QuorvelKit/Platform/DeviceListSource.h"
#include "QuorvelWidgets/Views/SystemColors.h"

namespace quorvel {

DeviceBatterySlot::LevelTone DeviceBatterySlot::levelTone() const
{
    // Charging is tested before the level, so a device at 10 % on charge is green, not red.
    if (isCharging)
        return LevelTone::charging;
    if (percentage < 20)
        return LevelTone::critical;
    if (percentage < 45)
        return LevelTone::low;
    return LevelTone::normal;
}

QColor DeviceBatterySlot::levelColor(const SystemColors& colors) const
{
    switch (levelTone()) {
    case LevelTone::charging:
        return colors.green;
    case LevelTone::critical:
        return colors.red;
    case LevelTone::low:
        return colors.orange;
    case LevelTone::normal:
        break;
    }
    return colors.blue;
}

QList<DeviceBatterySlot> DeviceBatterySlot::fromShared(const QList<SharedDeviceBattery>& devices)
{
    QList<DeviceBatterySlot> out;
    for (const SharedDeviceBattery& d : devices)
        if (d.percentage >= 0)
            out.append({d.id, d.name, d.iconName, d.percentage, d.isCharging, d.isLocal});
    return out;
}

QList<DeviceBatterySlot> DeviceBatterySlot::slotList(const std::optional<QList<SharedDeviceBattery>>& shared,
                                                     const DeviceListSource* source)
{
    // Only an empty list falls through: if `shared` has entries but none with a level, the result
    // is empty and `source` is not asked.
    if (shared && !shared->isEmpty())
        return fromShared(*shared);
    if (!source)
        return {};
    const QList<EcosystemDeviceItem> devices = source->allEcosystemDevices();
    if (!source->hasCachedBluetoothDevices()) {
        if (const auto payload = source->sharedDevicesSnapshot(); payload && !payload->devices.isEmpty())
            return fromShared(payload->devices);
    }
    return fromShared(SharedDevicesSnapshot::flatten(devices));
}

QList<DeviceBatterySlot> DeviceBatterySlot::padded(QList<DeviceBatterySlot> cells)
{
    // Six cells leave a remainder of 2 and get two fillers, empty_0 and empty_1; eight leave 0 and
    // are returned unchanged.
    const qsizetype remainder = cells.size() % 4;
    if (remainder == 0)
        return cells;
    for (qsizetype i = 0; i < 4 - remainder; ++i)
        cells.append({QStringLiteral("empty_%1").arg(i), QString(), QString(), -1, false, false});
    return cells;
}

} // namespace quorvel
