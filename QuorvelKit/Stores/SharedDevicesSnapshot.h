#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/SharedDeviceBattery.h"
#include "QuorvelKit/Foundation/SharedDevicesSnapshotPayload.h"

#include <QList>

#include <optional>

namespace quorvel {

class AppGroupContainer;
class AppGroupWriter;

// The devices file in the shared container (its contents: Foundation's
// SharedDevicesSnapshot::Payload). Stateless: every call reads or replaces the file.
namespace SharedDevicesSnapshot {

bool write(const AppGroupWriter& writer, const QList<SharedDeviceBattery>& devices, Date capturedAt);
// Absent when the file is missing or does not decode.
std::optional<Payload> read(const AppGroupContainer& container);
std::optional<Payload> read();

} // namespace SharedDevicesSnapshot
} // namespace quorvel
