/*
 * Turns a device list into flat battery entries and carries them, with their capture time, to and
 * from JSON. The payload conversion works on the entries as given; filtering out unknown levels
 * happens in flatten.
 */
#include "QuorvelKit/Foundation/SharedDevicesSnapshotPayload.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel::SharedDevicesSnapshot {

QJsonObject Payload::toJson() const
{
    return json::ObjectWriter().put("capturedAt", capturedAt).put("devices", devices).take();
}

Payload Payload::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    return Payload{r.required<Date>("capturedAt"), r.required<QList<SharedDeviceBattery>>("devices")};
}

QList<SharedDeviceBattery> flatten(const QList<EcosystemDeviceItem>& devices)
{
    QList<SharedDeviceBattery> out;
    for (const EcosystemDeviceItem& device : devices) {
        // An empty component list counts as none, so the device's own level is used.
        if (device.subBatteries && !device.subBatteries->isEmpty()) {
            for (const EcosystemSubBattery& part : *device.subBatteries) {
                // A negative level means unknown, while 0 is kept. Components at 70, -1 and 0 give
                // two entries; if all are negative, the device gives none.
                if (part.percentage >= 0)
                    out.append(SharedDeviceBattery{part.id, part.name, part.iconName, part.percentage,
                                                   device.isCharging, false});
            }
        } else if (device.batteryPercentage >= 0) {
            out.append(SharedDeviceBattery{device.id, device.name, device.iconName, device.batteryPercentage,
                                           device.isCharging,
                                           device.connectionType == QLatin1String(localConnectionType)});
        }
    }
    return out;
}

} // namespace quorvel::SharedDevicesSnapshot
