#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

struct SpeedTestRecord;

// A speed-test result as the network session store keeps and shows it.
struct SpeedTestHistoryRecord {
    static constexpr const char* defaultServerName = "Cloudflare CDN";

    QUuid id;
    Date timestamp;
    double downloadMbps = 0.0;
    double uploadMbps = 0.0;
    std::optional<double> latencyMs; // absent when the test could not measure latency
    QString serverName;
    QString interfaceType;
    std::optional<QString> connectionName;

    bool operator==(const SpeedTestHistoryRecord&) const = default;

    // A result of the speed-test history (jitter, loss and detail are dropped).
    static SpeedTestHistoryRecord fromRecord(const SpeedTestRecord& record);

    QJsonObject toJson() const;
    static SpeedTestHistoryRecord fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
