/*
 * Advances charge-session tracking by one reading. step copies the previous state, edits the
 * pending session inside the copy and returns it with flags telling the caller what to publish,
 * record or remove. The caller has to pass the returned state into the next call, since nothing is
 * remembered here. A stale session and an unplug both end through the finish lambda, which has
 * chargeFinish build the record.
 */
#include "QuorvelKit/Stores/ChargeSessionMachine.h"

#include "QuorvelKit/Foundation/ThisMachine.h"

#include <QUuid>

#include <algorithm>

namespace quorvel {

namespace {

template <typename T>
std::optional<T> chargeFirstPresent(const std::optional<T>& a, const std::optional<T>& b)
{
    return a ? a : b;
}

QString chargeHostName(const ChargeDeviceFacts& facts)
{
    return computerNameOrDefault(facts.hostName);
}

BatteryChargeSessionPoint chargeFinish(const PendingChargeSession& pending, const ChargeReading& reading,
                                       const ChargeDeviceFacts& facts, Date endDate, qint64 endPercentage,
                                       bool endObserved)
{
    BatteryChargeSessionPoint point;
    point.id = QUuid::createUuid();
    point.startDate = pending.startDate;
    point.endDate = endDate;
    point.startPercentage = pending.startPercentage;
    point.endPercentage = endPercentage;
    // Facts the session already holds win, then those of the closing reading, then this computer's
    // own.
    point.deviceModel = pending.deviceModel ? pending.deviceModel : chargeFirstPresent(reading.deviceModel, std::optional(facts.model));
    point.deviceName = pending.deviceName ? pending.deviceName
                                          : chargeFirstPresent(reading.deviceName, std::optional(chargeHostName(facts)));
    point.osVersion = pending.osVersion ? pending.osVersion : chargeFirstPresent(reading.osVersion, std::optional(facts.osVersion));
    point.deviceID = pending.deviceID ? pending.deviceID : std::optional(facts.deviceID);
    point.startObserved = pending.startObserved;
    point.endObserved = endObserved;
    return point;
}

} // namespace

ChargeSessionStep ChargeSessionMachine::step(const ChargeSessionState& state, const ChargeReading& reading,
                                             const ChargeDeviceFacts& facts)
{
    const qint64 percentage = std::clamp<qint64>(reading.percentage, 0, 100);
    const Date now = reading.now;

    ChargeSessionStep out;
    out.state = state;
    std::optional<PendingChargeSession>& pending = out.state.pending;

    const auto finish = [&](Date endDate, qint64 endPercentage, bool endObserved) {
        // Only a gain is a session; an unplug at the same charge leaves nothing.
        if (endPercentage - pending->startPercentage > 0)
            out.finished = chargeFinish(*pending, reading, facts, endDate, endPercentage, endObserved);
        pending.reset();
        // Set with or without a gain: a session from 50 to 50 leaves finished empty, yet its entry
        // still has to go.
        out.pendingDropped = true;
    };

    // Runs before the reading is applied, or a charging reading after five silent hours would
    // stretch the old session across the gap. A gap of exactly 14400 s still continues the
    // session.
    if (pending && now.secondsSince(pending->lastChargingDate) > staleAfterSeconds)
        finish(pending->lastChargingDate, pending->peakPercentage, false);

    if (reading.isCharging) {
        if (!pending) {
            PendingChargeSession fresh;
            fresh.startDate = now;
            fresh.lastChargingDate = now;
            fresh.startPercentage = percentage;
            fresh.peakPercentage = percentage;
            fresh.deviceModel = chargeFirstPresent(reading.deviceModel, std::optional(facts.model));
            fresh.deviceName = chargeFirstPresent(reading.deviceName, std::optional(chargeHostName(facts)));
            fresh.osVersion = chargeFirstPresent(reading.osVersion, std::optional(facts.osVersion));
            fresh.deviceID = facts.deviceID;
            // Without a remembered not-charging reading, as after a restart, the start counts as
            // unobserved. A gap of 300 s still counts as observed, 301 s does not.
            fresh.startObserved = state.lastNotChargingSeenAt
                && now.secondsSince(*state.lastNotChargingSeenAt) <= plugObservedWithinSeconds;
            pending = fresh;
        } else {
            pending->lastChargingDate = now;
            // The peak never falls, so readings of 80 and then 79 keep 80.
            pending->peakPercentage = std::max(pending->peakPercentage, percentage);
            if (!pending->deviceModel)
                pending->deviceModel = reading.deviceModel;
            if (!pending->deviceName)
                pending->deviceName = reading.deviceName;
            if (!pending->osVersion)
                pending->osVersion = reading.osVersion;
            if (!pending->deviceID)
                pending->deviceID = facts.deviceID;
        }
        // When a stale session was finished above, pendingDropped is set as well: the drop
        // concerns the old session, the update the fresh one in the returned state.
        out.pendingUpdated = true;
        return out;
    }

    // Recorded even when no session is pending, because the next charging reading measures its
    // plug-in gap from here.
    out.state.lastNotChargingSeenAt = now;
    if (!pending)
        return out;
    const double gap = now.secondsSince(pending->lastChargingDate);
    // Take a peak of 80. A reading of 85 ends the session now at 85, observed only if the gap is
    // under 120 s. A reading of 79 after 60 s ends it now at 80, observed; after 600 s it ends at
    // the last charging reading with 80, unobserved.
    if (pending->peakPercentage < percentage)
        finish(now, percentage, gap < unplugObservedWithinSeconds);
    else if (gap < unplugObservedWithinSeconds)
        finish(now, pending->peakPercentage, true);
    else
        finish(pending->lastChargingDate > pending->startDate ? pending->lastChargingDate : now,
               pending->peakPercentage, false);
    return out;
}

} // namespace quorvel
