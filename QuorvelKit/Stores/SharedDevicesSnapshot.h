#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"
#include "QuorvelKit/Stores/SharedDeviceBattery.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <optional>

namespace quorvel {

class AppGroupContainer;
class AppGroupWriter;

// The batteries of the user's devices for the multi-device battery widget
// ("shared_devices_snapshot.json"). Stateless: every call reads or replaces the file.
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

bool write(const AppGroupWriter& writer, const QList<SharedDeviceBattery>& devices, Date capturedAt);
// Absent when the file is missing or does not decode.
std::optional<Payload> read(const AppGroupContainer& container);
std::optional<Payload> read();

} // namespace SharedDevicesSnapshot
} // namespace quorvel
