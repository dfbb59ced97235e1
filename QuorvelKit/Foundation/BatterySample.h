#pragma once

#include "QuorvelKit/Foundation/PowerState.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace quorvel {

// The live figures of the internal battery that every sampling pass needs.
struct BatterySample {
    double level = 0.0; // charge, 0...1
    PowerState state = PowerState::unknown;
    // Minutes to empty while discharging, to full while charging; absent when
    // the battery gives no estimate.
    std::optional<qint64> timeRemaining;
    bool isPresent = false;
    bool lowPowerModeEnabled = false;
    std::optional<double> wattage; // positive into the battery, negative out of it
    std::optional<qint64> adapterWattage;
    std::optional<qint64> minutesToChargeLimitTarget;
    std::optional<qint64> chargeLimitTargetPercent;

    bool operator==(const BatterySample&) const = default;

    // level x 100, nearest integer, halves away from zero.
    int percentage() const;
    // External power counts as charging whether or not current flows in.
    bool isCharging() const { return state == PowerState::charging || state == PowerState::acPowered; }

    // "+12.4 W" / "-7.0 W" from the wattage; without one, "96W Adapter" while
    // charging on a known adapter; otherwise absent.
    std::optional<QString> powerRateText() const;
    std::optional<QString> timeRemainingText() const { return timeRemainingText(std::nullopt); }
    // "2h 5m remaining", "1h 1m to full", "Target Reached (80%)" or
    // "25m to 80% (full in 1h 10m)"; absent without an estimate of at least 1 minute.
    std::optional<QString> timeRemainingText(std::optional<int> targetPercent) const;
    // Linear share of the time to full needed to reach the target; 0 once it is
    // reached; absent without an estimate or when not charging.
    std::optional<qint64> timeToTargetMinutes(int targetPercent) const;

    // A copy with the low-power flag replaced and the charge-limit fields dropped.
    BatterySample withLowPowerMode(bool enabled) const;
};

} // namespace quorvel
