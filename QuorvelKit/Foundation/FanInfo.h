#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace quorvel {

// One fan; identified by `id`. JSON keys are the field names; every key but
// "targetRPM" is required, and "targetRPM" is left out when absent.
struct FanInfo {
    qint64 id = 0;
    QString name;
    qint64 currentRPM = 0;
    qint64 minRPM = 0;
    qint64 maxRPM = 0;
    std::optional<qint64> targetRPM;

    bool operator==(const FanInfo&) const = default;

    // Position of currentRPM (clamped to min...max) within the range, 0...1;
    // 0 whenever minRPM >= maxRPM.
    double speedFraction() const;
    bool isSpinning() const { return currentRPM > 0; }

    QJsonObject toJson() const;
    static FanInfo fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
