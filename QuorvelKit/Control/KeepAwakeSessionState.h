#pragma once

#include "QuorvelKit/Control/KeepAwakeAppTarget.h"
#include "QuorvelKit/Control/KeepAwakeDuration.h"
#include "QuorvelKit/Control/KeepAwakeMode.h"
#include "QuorvelKit/Control/KeepAwakeSessionSource.h"
#include "QuorvelKit/Foundation/Date.h"

#include <QString>

#include <optional>

namespace quorvel {

// The observable state of keep-awake's session. `isActive` is true exactly
// while a hold keeps this computer awake; mode and duration keep their values
// after a session ends.
struct KeepAwakeSessionState {
    bool isActive = false;
    KeepAwakeMode activeMode = KeepAwakeMode::displayAndSystem;
    KeepAwakeDuration currentDuration = KeepAwakeDuration::indefinite;
    std::optional<double> timeRemaining; // seconds left of a session with an end time
    std::optional<Date> targetEndDate;
    KeepAwakeSessionSource sessionSource = KeepAwakeSessionSource::manual;
    std::optional<KeepAwakeAppTarget> untilAppTarget;
    // Label of an automatic or until-application session; holds outside text
    // (application names, network names): show it as plain text.
    std::optional<QString> activeTriggerReason;
    // Why the last session stopped by itself, or why the last start failed.
    std::optional<QString> lastAutoStopReason;

    bool operator==(const KeepAwakeSessionState&) const = default;

    // The status text: "14:59", "1h 00m", the application's name, the trigger
    // reason, else "Active".
    QString formattedRemainingTime() const;
};

} // namespace quorvel
