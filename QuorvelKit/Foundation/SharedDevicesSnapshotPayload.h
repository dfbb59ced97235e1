#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"
#include "QuorvelKit/Foundation/SharedDeviceBattery.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>

namespace quorvel {

// The contents of the devices file ("shared_devices_snapshot.json"): the
// batteries of the user's devices for the multi-device battery widget. The
// file itself is read and written in Stores/SharedDevicesSnapshot.h; the
// battery views only draw what it holds.
namespace SharedDevicesSnapshot {

inline constexpr const char* fileName = "shared_devices_snapshot.json";
// The connection type that marks this machine's own entry.
inline constexpr const char* localConnectionType = "This Device";

struct Payload {
    Date capturedAt;
    QList<SharedDeviceBattery> devices;

    bool operator==(const Payload&) const = default;

    QJsonObject toJson() const;
    static Payload fromJson(const QJsonValue& value, const QString& path = {});
};

// One entry per battery with a known level: a device with components lists
// its components (never itself), any other device itself.
QList<SharedDeviceBattery> flatten(const QList<EcosystemDeviceItem>& devices);

} // namespace SharedDevicesSnapshot
} // namespace quorvel
