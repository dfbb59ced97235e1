/*
 * Maps a command's acknowledgement to and from JSON. The command's identity, action, time and
 * message are read as required, while the state readings, the preview and the channel are
 * optional, so an answer without them can still be read. Writing and reading name the same keys; a
 * new field has to be added to both.
 */
#include "QuorvelKit/Sync/RemoteCommandAck.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"

namespace quorvel {

QJsonObject RemoteCommandAck::toJson() const
{
    return json::ObjectWriter()
        .put("commandID", commandID)
        .put("action", action)
        .put("executedAt", executedAt)
        .put("resultMessage", resultMessage)
        .put("isKeepAwakeActive", isKeepAwakeActive)
        .put("outputVolume", outputVolume)
        .put("isOutputMuted", isOutputMuted)
        .put("isMicMuted", isMicMuted)
        .put("displays", displays)
        .put("clipboardEntry", clipboardEntry)
        .put("screenPreviewJPEGData", screenPreviewJPEGData)
        .put("screenPreviewCloudAssetRecordName", screenPreviewCloudAssetRecordName)
        .put("transportChannel", transportChannel)
        .take();
}

RemoteCommandAck RemoteCommandAck::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    RemoteCommandAck ack;
    ack.commandID = wire::requiredUuid(r, "commandID");
    ack.action = r.required<RemoteCommandAction>("action");
    ack.executedAt = r.required<Date>("executedAt");
    ack.resultMessage = r.required<QString>("resultMessage");
    ack.isKeepAwakeActive = r.optional<bool>("isKeepAwakeActive");
    ack.outputVolume = r.optional<double>("outputVolume");
    ack.isOutputMuted = r.optional<bool>("isOutputMuted");
    ack.isMicMuted = r.optional<bool>("isMicMuted");
    // An absent list and an empty one stay distinct: nullopt against a list with no entries.
    ack.displays = r.optional<QList<RemoteDisplayInfo>>("displays");
    ack.clipboardEntry = r.optional<RemoteClipboardEntry>("clipboardEntry");
    // JSON has no type for bytes, so this member goes through a wire helper instead of the
    // reader's own optional().
    ack.screenPreviewJPEGData = wire::optionalData(r, "screenPreviewJPEGData");
    ack.screenPreviewCloudAssetRecordName = r.optional<QString>("screenPreviewCloudAssetRecordName");
    ack.transportChannel = r.optional<QString>("transportChannel");
    return ack;
}

} // namespace quorvel
