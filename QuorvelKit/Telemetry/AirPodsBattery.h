#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>

#include <optional>

namespace quorvel {

// Battery levels of a pair of earphones (or a one-piece headset). Linux's
// Bluetooth stack reports one level per device, so only singlePercentage is
// ever filled from it; left, right and case stay absent rather than copies of it.
struct AirPodsBattery {
    QString id;    // device address as the source gives it, else the name
    QString name;
    std::optional<int> leftPercentage;
    std::optional<int> rightPercentage;
    std::optional<int> casePercentage;
    std::optional<int> singlePercentage;
    bool isLeftCharging = false;
    bool isRightCharging = false;
    bool isCaseCharging = false;
    Date lastSeen;

    bool operator==(const AirPodsBattery&) const = default;

    bool isAnyCharging() const { return isLeftCharging || isRightCharging || isCaseCharging; }
    bool hasAnyReading() const
    {
        return leftPercentage || rightPercentage || casePercentage || singlePercentage;
    }
};

} // namespace quorvel
