#pragma once

#include "QuorvelKit/Foundation/BatteryChargeSessionPoint.h"
#include "QuorvelKit/Stores/PendingChargeSession.h"

#include <QString>

#include <optional>

namespace quorvel {

// What this computer says about itself when a session lacks the facts.
struct ChargeDeviceFacts {
    QString deviceID;  // the persistent device identifier
    QString hostName;  // empty when the system gives none ("Mac" is used then)
    QString model;
    QString osVersion;
};

// One battery reading as the telemetry engine hands it over.
struct ChargeReading {
    bool isCharging = false; // charging or on external power
    qint64 percentage = 0;   // clamped to 0...100 by the machine
    Date now;
    std::optional<QString> deviceModel;
    std::optional<QString> deviceName;
    std::optional<QString> osVersion;
};

// The machine's memory between readings.
struct ChargeSessionState {
    std::optional<PendingChargeSession> pending;
    std::optional<Date> lastNotChargingSeenAt; // never stored: a restart forgets it

    bool operator==(const ChargeSessionState&) const = default;
};

// The result of one reading: the next state and what the store must do.
struct ChargeSessionStep {
    ChargeSessionState state;
    std::optional<BatteryChargeSessionPoint> finished; // a session with a gain, to record
    bool pendingUpdated = false; // publish and write the session in progress
    bool pendingDropped = false; // the session in progress ended: remove its entry
};

// The charge session state machine, free of storage and threads:
// - a session whose last charging reading lies more than 4 hours back is
//   finished at that reading with its peak and the reading starts afresh;
// - a charging reading starts a session (start observed when a not-charging
//   reading came at most 300 s earlier) or extends it (peak, missing facts);
// - a not-charging reading ends the session: at this reading when the charge
//   rose past the peak or charging stopped less than 120 s ago, else at the
//   last charging reading; only a gain above 0 is recorded.
class ChargeSessionMachine {
public:
    static constexpr double staleAfterSeconds = 14400;
    static constexpr double plugObservedWithinSeconds = 300;
    static constexpr double unplugObservedWithinSeconds = 120;

    ChargeSessionMachine() = delete;

    static ChargeSessionStep step(const ChargeSessionState& state, const ChargeReading& reading,
                                  const ChargeDeviceFacts& facts);
};

} // namespace quorvel
