#pragma once

#include "QuorvelKit/Foundation/FanInfo.h"

#include <QList>

namespace quorvel {

// The fans of this machine. JSON keys "fans" and "isFanless", both required.
struct FanSample {
    QList<FanInfo> fans;
    bool isFanless = false;

    bool operator==(const FanSample&) const = default;

    qsizetype totalFanCount() const { return fans.size(); }
    // Mean currentRPM over every fan (stopped ones included), truncated toward
    // zero; 0 without fans.
    qint64 averageRPM() const;

    QJsonObject toJson() const;
    static FanSample fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
