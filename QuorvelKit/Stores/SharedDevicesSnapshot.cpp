/*
 * Stores the device list with its capture time as one JSON file of the shared container and reads
 * it back, by default through the process-wide container.
 */
#include "QuorvelKit/Stores/SharedDevicesSnapshot.h"

#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"

namespace quorvel::SharedDevicesSnapshot {

bool write(const AppGroupWriter& writer, const QList<SharedDeviceBattery>& devices, Date capturedAt)
{
    return writer.writeJson(QLatin1String(fileName), Payload{capturedAt, devices}.toJson());
}

std::optional<Payload> read(const AppGroupContainer& container)
{
    return container.readJson<Payload>(QLatin1String(fileName));
}

std::optional<Payload> read()
{
    return read(AppGroupContainer::shared());
}

} // namespace quorvel::SharedDevicesSnapshot
