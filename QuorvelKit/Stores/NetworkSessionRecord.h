#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

// A stretch of time during which the connection kind and the local IPv4
// address stayed the same, with its traffic and peak rates.
struct NetworkSessionRecord {
    QUuid id;
    Date startDate;
    std::optional<Date> endDate; // absent while open
    QString interfaceType;       // "Cellular", "Ethernet" or "Wi-Fi"
    std::optional<QString> localIP;
    quint64 totalDownloadBytes = 0;
    quint64 totalUploadBytes = 0;
    double peakDownloadBytesPerSecond = 0.0;
    double peakUploadBytesPerSecond = 0.0;

    bool operator==(const NetworkSessionRecord&) const = default;

    QJsonObject toJson() const;
    static NetworkSessionRecord fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
