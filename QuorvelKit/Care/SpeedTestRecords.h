#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

// The outcome of one network speed test, as the speed tester hands it over.
struct NetworkSpeedTestResult {
    double downloadMbps = 0.0;
    double uploadMbps = 0.0;
    double pingMillis = 0.0;
    double jitterMillis = 0.0;
    double packetLossPercent = 0.0;
    QString connectionName;
    QString connectionType; // the connection kind as the tester or its caller names it
    std::optional<QString> connectionDetail;

    bool operator==(const NetworkSpeedTestResult&) const = default;
};

// A result kept by the speed-test history.
struct SpeedTestRecord {
    QUuid id;
    Date timestamp;
    double downloadMbps = 0.0;
    double uploadMbps = 0.0;
    double pingMillis = 0.0;
    double jitterMillis = 0.0;
    double packetLossPercent = 0.0;
    QString connectionName;
    QString connectionType;
    std::optional<QString> connectionDetail;

    bool operator==(const SpeedTestRecord&) const = default;
};

} // namespace quorvel
