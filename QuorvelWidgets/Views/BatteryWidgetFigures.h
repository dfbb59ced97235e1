#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <QString>

#include <optional>

namespace quorvel {

// What the battery widget shows, worked out from one sample; the views only
// draw it.
struct BatteryWidgetFigures {
    // The level's colour: green on external power, else by the percentage.
    enum class LevelTone { powered, critical, low, normal };
    enum class HealthTone { good, worn };

    int percentage = 0;       // level x 100, nearest, halves away from zero
    double fillFraction = 0;  // percentage / 100, so ring and bar match the text
    bool powerConnected = false;
    LevelTone levelTone = LevelTone::normal;
    QString systemImage;      // the header symbol

    struct Diagnostics {
        int healthPercent = 0;
        HealthTone healthTone = HealthTone::good;
        std::optional<qint64> cycleCount;
        std::optional<qint64> currentCapacity; // mAh
        qint64 fullChargeCapacity = 0;         // mAh
        qint64 designCapacity = 0;             // mAh
        std::optional<QString> temperatureText; // "31.4°C"
    };
    std::optional<Diagnostics> diagnostics;

    // None when the sample has no battery: no battery sample, a battery slot
    // with nothing in it, or a level that is not a finite number.
    static std::optional<BatteryWidgetFigures> from(const TelemetrySnapshot& snapshot);

    static LevelTone levelToneFor(int percentage, bool powerConnected);
    static HealthTone healthToneFor(int healthPercent);
};

} // namespace quorvel
