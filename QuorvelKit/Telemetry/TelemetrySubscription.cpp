/*
 * Ties a subscriber slot to a move-only handle. The slot is cancelled when its handle is
 * destroyed, cancelled or assigned over, and a move empties the source handle so that its
 * destructor cancels nothing.
 */
#include "QuorvelKit/Telemetry/TelemetrySubscription.h"

#include "QuorvelKit/Telemetry/TelemetrySubscriberSlot.h"

#include <utility>

namespace quorvel {

TelemetrySubscription::TelemetrySubscription(std::shared_ptr<TelemetrySubscriberSlot> slot) : m_slot(std::move(slot))
{
}

TelemetrySubscription::~TelemetrySubscription()
{
    cancel();
}

TelemetrySubscription::TelemetrySubscription(TelemetrySubscription&& other) noexcept
    : m_slot(std::exchange(other.m_slot, nullptr))
{
}

TelemetrySubscription& TelemetrySubscription::operator=(TelemetrySubscription&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_slot = std::exchange(other.m_slot, nullptr);
    }
    return *this;
}

bool TelemetrySubscription::isActive() const
{
    return m_slot && !m_slot->isCancelled();
}

void TelemetrySubscription::cancel()
{
    // The member is emptied before the call, so a repeated cancel finds no slot and does nothing.
    if (auto slot = std::exchange(m_slot, nullptr))
        slot->cancel();
}

} // namespace quorvel
