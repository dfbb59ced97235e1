/*
 * Maps a command to and from JSON. The optional members are arguments that only some actions use:
 * the executor takes numericValue for volume and brightness, textPayload for the clipboard and
 * targetDisplayID for brightness.
 */
#include "QuorvelKit/Sync/RemoteCommandEnvelope.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"

namespace quorvel {

QJsonObject RemoteCommandEnvelope::toJson() const
{
    return json::ObjectWriter()
        .put("commandID", commandID)
        .put("targetDeviceID", targetDeviceID)
        .put("targetDeviceName", targetDeviceName)
        .put("senderDeviceName", senderDeviceName)
        .put("action", action)
        .put("numericValue", numericValue)
        .put("textPayload", textPayload)
        .put("targetDisplayID", targetDisplayID)
        .put("issuedAt", issuedAt)
        .take();
}

RemoteCommandEnvelope RemoteCommandEnvelope::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    RemoteCommandEnvelope envelope;
    envelope.commandID = wire::requiredUuid(r, "commandID");
    envelope.targetDeviceID = r.required<QString>("targetDeviceID");
    envelope.targetDeviceName = r.required<QString>("targetDeviceName");
    envelope.senderDeviceName = r.required<QString>("senderDeviceName");
    envelope.action = r.required<RemoteCommandAction>("action");
    // Stays unset when absent, so the executor can put in the default of the action instead of
    // taking it for 0.
    envelope.numericValue = r.optional<double>("numericValue");
    envelope.textPayload = r.optional<QString>("textPayload");
    // Display numbers are hashes over the full unsigned range, so values above 2147483647 occur.
    envelope.targetDisplayID = r.optional<quint32>("targetDisplayID");
    envelope.issuedAt = r.required<Date>("issuedAt");
    return envelope;
}

} // namespace quorvel
