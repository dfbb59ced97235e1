#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace quorvel {

// One timestamped figure of a metric series; the unit is that of the series.
// JSON: {"timestamp": <seconds since 2001>, "value": <number>}, both required.
struct HistoryPoint {
    Date timestamp;
    double value = 0.0;

    bool operator==(const HistoryPoint&) const = default;

    QJsonObject toJson() const;
    static HistoryPoint fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
