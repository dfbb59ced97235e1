#pragma once

#include "QuorvelKit/Stores/NetworkSessionRecord.h"
#include "QuorvelKit/Stores/SpeedTestHistoryRecord.h"

#include <QList>

namespace quorvel {

// The content of "NetworkSessionStore.json".
struct PersistentNetworkPayload {
    QList<NetworkSessionRecord> sessions;     // closed sessions, oldest first
    QList<SpeedTestHistoryRecord> speedTests; // newest first, at most 50
    Date lastUpdated;

    bool operator==(const PersistentNetworkPayload&) const = default;

    QJsonObject toJson() const;
    static PersistentNetworkPayload fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
