#pragma once

#include "QuorvelKit/Foundation/BatterySample.h"

#include <QString>

namespace quorvel {

// Localized power state: "Charging", "On Battery", "Plugged In", "Unknown".
QString stateDescription(const BatterySample& sample);

// Symbol name of the battery: "battery.100.bolt" while charging,
// "powerplug.fill" on external power, else a level step ("battery.0",
// ".25", ".50", ".75", ".100") from the charge rounded to a whole percent.
QString systemImage(const BatterySample& sample);

} // namespace quorvel
