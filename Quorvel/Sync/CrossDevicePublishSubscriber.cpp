/*
 * Lets one publish run at a time. offer() claims a due publish, waits for the usage refresh, then
 * publishes; snapshots that arrive meanwhile overwrite each other in m_waiting, and
 * publishFinished() offers the one left.
 */
#include "Quorvel/Sync/CrossDevicePublishSubscriber.h"

#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Sync/CrossDevicePublishGate.h"

#include <memory>
#include <utility>

namespace quorvel {

CrossDevicePublishSubscriber::CrossDevicePublishSubscriber(CrossDevicePublishGate& gate,
                                                           NetworkUsageViewModel::DailyTotals dailyTotals,
                                                           SystemInfo systemInfo, QObject* parent)
    : QObject(parent), m_gate(gate), m_systemInfo(std::move(systemInfo)), m_usageModel(std::move(dailyTotals))
{
}

void CrossDevicePublishSubscriber::offer(const TelemetrySnapshot& snapshot)
{
    if (m_publishing) {
        m_waiting = snapshot;
        return;
    }
    std::optional<CrossDevicePublishGate::Claim> claim = m_gate.claimIfDue();
    if (!claim)
        return;
    m_publishing = true;
    // Held until the summary is handed over; given back if this goes first.
    auto held = std::make_shared<CrossDevicePublishGate::Claim>(std::move(*claim));
    // The snapshot is captured by value, as the caller's reference may be gone when the refresh
    // ends.
    whenFinished(m_usageModel.refresh(publishUsageDays), this, [this, held, snapshot](const QFuture<void>&) {
        held->publish(snapshot, m_systemInfo, m_usageModel.rollup());
        publishFinished();
    });
}

void CrossDevicePublishSubscriber::publishFinished()
{
    // Cleared before the waiting snapshot is offered: with the flag still set, offer() would just
    // store it again and start nothing.
    m_publishing = false;
    if (std::optional<TelemetrySnapshot> waiting = std::exchange(m_waiting, std::nullopt))
        offer(*waiting);
}

} // namespace quorvel
