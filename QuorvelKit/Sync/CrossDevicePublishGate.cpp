/*
 * Hands out at most one claim at a time on the due publish. The gate and its claims share one
 * State with the publisher and the claimed flag: claimIfDue sets the flag, and publishing,
 * dropping or overwriting the claim clears it.
 */
#include "QuorvelKit/Sync/CrossDevicePublishGate.h"

#include <utility>

namespace quorvel {

// Shared with the claims, so a claim that outlives the gate stays safe.
struct CrossDevicePublishGate::Claim::State {
    std::shared_ptr<CrossDevicePublisher> publisher;
    bool claimed = false;
};

CrossDevicePublishGate::Claim::Claim(std::shared_ptr<State> state) : m_state(std::move(state)) {}

CrossDevicePublishGate::Claim::Claim(Claim&& other) noexcept : m_state(std::exchange(other.m_state, nullptr)) {}

CrossDevicePublishGate::Claim& CrossDevicePublishGate::Claim::operator=(Claim&& other) noexcept
{
    if (this != &other) {
        // The claim held so far is given back before the new one is taken over; otherwise its flag
        // would stay set and nothing would ever be due again.
        release();
        m_state = std::exchange(other.m_state, nullptr);
    }
    return *this;
}

CrossDevicePublishGate::Claim::~Claim()
{
    release();
}

void CrossDevicePublishGate::Claim::release()
{
    // Emptying m_state makes a second release, or the destructor of a moved-from claim, do
    // nothing, so it cannot clear a flag that a later claim has set.
    if (m_state)
        std::exchange(m_state, nullptr)->claimed = false;
}

void CrossDevicePublishGate::Claim::publish(const TelemetrySnapshot& snapshot, const SystemInfo& systemInfo,
                                            const std::optional<NetworkUsageRollup>& networkRollup)
{
    if (!m_state)
        return;
    const std::shared_ptr<State> state = m_state;
    if (state->publisher)
        state->publisher->publishLocalTelemetry(snapshot, systemInfo, networkRollup, false);
    // Ended only after the publisher returns: a store that asks during the call still finds the
    // publish claimed.
    release();
}

CrossDevicePublishGate::CrossDevicePublishGate(std::shared_ptr<CrossDevicePublisher> publisher)
    : m_state(std::make_shared<Claim::State>())
{
    m_state->publisher = std::move(publisher);
}

CrossDevicePublishGate::~CrossDevicePublishGate() = default;

void CrossDevicePublishGate::setPublisher(std::shared_ptr<CrossDevicePublisher> publisher)
{
    m_state->publisher = std::move(publisher);
}

bool CrossDevicePublishGate::isAvailable() const
{
    return m_state->publisher != nullptr;
}

bool CrossDevicePublishGate::isDue() const
{
    return m_state->publisher && !m_state->claimed && m_state->publisher->isDueForCrossDevicePublish();
}

std::optional<CrossDevicePublishGate::Claim> CrossDevicePublishGate::claimIfDue()
{
    if (!isDue())
        return std::nullopt;
    m_state->claimed = true;
    return Claim(m_state);
}

} // namespace quorvel
