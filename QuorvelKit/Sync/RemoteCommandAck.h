#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/RemoteCommandAction.h"
#include "QuorvelKit/Sync/RemoteClipboardEntry.h"
#include "QuorvelKit/Sync/RemoteDisplayInfo.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

// The answer to one remote command ("remote_cmd_ack_" + the executing
// device's id, or a LAN response). A screen preview travels inline as JPEG
// bytes or as the name of a shared record that holds it.
struct RemoteCommandAck {
    QUuid commandID;
    RemoteCommandAction action = RemoteCommandAction::toggleKeepAwake;
    Date executedAt;
    QString resultMessage;
    std::optional<bool> isKeepAwakeActive;
    std::optional<double> outputVolume;
    std::optional<bool> isOutputMuted;
    std::optional<bool> isMicMuted;
    std::optional<QList<RemoteDisplayInfo>> displays;
    std::optional<RemoteClipboardEntry> clipboardEntry;
    std::optional<QByteArray> screenPreviewJPEGData;
    std::optional<QString> screenPreviewCloudAssetRecordName;
    std::optional<QString> transportChannel; // "icloud" or "lan"

    bool operator==(const RemoteCommandAck&) const = default;

    QJsonObject toJson() const;
    static RemoteCommandAck fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
