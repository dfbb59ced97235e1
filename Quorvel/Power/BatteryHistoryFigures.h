#pragma once

#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/Date.h"

#include <QString>

#include <optional>

namespace quorvel::batteryHistoryFigures {

// A charge's elapsed time from whole seconds (at least 1): "1m" up to "59m",
// then "1h 0m", "2h 2m".
QString elapsedText(double seconds);
// Minutes as "59m", "1h 0m", "2h 15m".
QString minutesText(qint64 minutes);

// The live session's remaining text: the time to the charge target while the
// alert is on with a target below 100 ("Target Reached (80%)" once there),
// else the battery's own time to full. None when the battery reports no time.
std::optional<QString> liveRemainingText(const BatterySample& battery, bool alertEnabled, int targetPercent);

// Level in percent, rounded half away from zero.
int levelPercent(const BatterySample& battery);

// The symbol of a session's device: a computer when its model or name says
// "mac", a tablet when its model says "ipad", else a phone.
QString sessionDeviceIcon(const std::optional<QString>& model, const std::optional<QString>& name);
// The symbol of a health record's device: as for sessions, but the tablet
// rule reads the name too.
QString recordDeviceIcon(const std::optional<QString>& model, const std::optional<QString>& name);
// The symbol of a synced device's entry from its model.
QString syncedDeviceIcon(const std::optional<QString>& model);

// The colour band of a health figure, decided on the stored value.
enum class HealthBand { good, fair, poor };
HealthBand healthBand(double health); // good from 80, fair from 65

// Dates of the history window: year, abbreviated month, day, hour and minute
// in the interface language, local time.
QString recordDateText(Date date);
// A month as its abbreviated name and the year ("Mar 2026").
QString monthText(Date month);

} // namespace quorvel::batteryHistoryFigures
