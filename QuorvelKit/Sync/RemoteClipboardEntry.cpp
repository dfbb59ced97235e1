/*
 * Maps a clipboard entry to and from JSON. Both directions must use the same keys, since what one
 * device writes another one reads, and each member is read as required.
 */
#include "QuorvelKit/Sync/RemoteClipboardEntry.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"

namespace quorvel {

QJsonObject RemoteClipboardEntry::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("text", text)
        .put("sourceDeviceID", sourceDeviceID)
        .put("sourceDeviceName", sourceDeviceName)
        .put("copiedAt", copiedAt)
        .take();
}

RemoteClipboardEntry RemoteClipboardEntry::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    RemoteClipboardEntry entry;
    // Read with the wire helper that the command types also use for commandID.
    entry.id = wire::requiredUuid(r, "id");
    entry.text = r.required<QString>("text");
    entry.sourceDeviceID = r.required<QString>("sourceDeviceID");
    entry.sourceDeviceName = r.required<QString>("sourceDeviceName");
    entry.copiedAt = r.required<Date>("copiedAt");
    return entry;
}

} // namespace quorvel
