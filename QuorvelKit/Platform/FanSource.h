#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// One fan whose speed the kernel reports.
struct FanReading {
    QString name;            // the driver's label, else "Fan N"
    qint64 currentRPM = 0;   // 0 while stopped
    std::optional<qint64> minRPM;
    std::optional<qint64> maxRPM;
    std::optional<qint64> targetRPM;

    bool operator==(const FanReading&) const = default;
};

// The fans of this machine: those with a speed sensor, and how many fans the
// kernel can switch without telling their speed (ACPI fans, PWM fans).
struct FanReadings {
    QList<FanReading> fans;
    int fansWithoutSpeed = 0;

    bool operator==(const FanReadings&) const = default;
    // No fan of either kind.
    bool isFanless() const { return fans.isEmpty() && fansWithoutSpeed == 0; }
};

// Called from the telemetry executor once per pass.
class FanSource {
public:
    virtual ~FanSource() = default;
    virtual FanReadings read() = 0;
};

} // namespace quorvel
