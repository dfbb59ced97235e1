#pragma once

#include "QuorvelKit/Foundation/BatterySample.h"

#include <QString>

#include <optional>

namespace quorvel {

// Localized power state: "Charging", "On Battery", "Plugged In", "Unknown".
QString stateDescription(const BatterySample& sample);

// Symbol name of the battery: "battery.100.bolt" while charging,
// "powerplug.fill" on external power, else a level step ("battery.0",
// ".25", ".50", ".75", ".100") from the charge rounded to a whole percent.
QString systemImage(const BatterySample& sample);

// The reading when it speaks of an installed battery: absent without one, and
// for a reading that says no battery is installed (a desktop, a laptop with its
// battery taken out).
std::optional<BatterySample> installedBattery(const std::optional<BatterySample>& sample);

// What a screen says in place of a charge level, a bar or a battery's details
// on a computer without a battery: "No battery" (localized).
QString noBatteryText();

} // namespace quorvel
