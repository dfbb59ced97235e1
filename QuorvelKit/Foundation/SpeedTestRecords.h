#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

// The outcome of one network speed test, as the speed tester hands it over.
// The three latency figures are absent when they could not be measured: no
// latency or jitter without an answered echo, no loss figure when no echo
// could be sent at all (pinging not permitted, test cancelled).
struct NetworkSpeedTestResult {
    double downloadMbps = 0.0;
    double uploadMbps = 0.0;
    std::optional<double> pingMillis;
    std::optional<double> jitterMillis;
    std::optional<double> packetLossPercent;
    QString connectionName;
    QString connectionType; // the connection kind as the tester or its caller names it
    std::optional<QString> connectionDetail;

    bool operator==(const NetworkSpeedTestResult&) const = default;
};

// A result kept by the speed-test history. JSON members are the field names;
// absent optionals are left out.
struct SpeedTestRecord {
    QUuid id;
    Date timestamp;
    double downloadMbps = 0.0;
    double uploadMbps = 0.0;
    std::optional<double> pingMillis;
    std::optional<double> jitterMillis;
    std::optional<double> packetLossPercent;
    QString connectionName;
    QString connectionType;
    std::optional<QString> connectionDetail;

    bool operator==(const SpeedTestRecord&) const = default;

    static SpeedTestRecord fromResult(const QUuid& id, Date timestamp, const NetworkSpeedTestResult& result);

    QJsonObject toJson() const;
    static SpeedTestRecord fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
