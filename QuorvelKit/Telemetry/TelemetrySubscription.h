#pragma once

#include <memory>

namespace quorvel {

class TelemetrySubscriberSlot;

// A live subscription to the telemetry engine's snapshots. Move-only; while it
// exists its handler receives each delivered snapshot on the subscriber's
// thread (newest only). Destroying or cancelling it ends the subscription; the
// engine drops the subscriber, and stops its timer when none is left, shortly
// after on its own executor.
class TelemetrySubscription {
public:
    TelemetrySubscription() = default;
    explicit TelemetrySubscription(std::shared_ptr<TelemetrySubscriberSlot> slot);
    ~TelemetrySubscription();
    TelemetrySubscription(TelemetrySubscription&& other) noexcept;
    TelemetrySubscription& operator=(TelemetrySubscription&& other) noexcept;
    TelemetrySubscription(const TelemetrySubscription&) = delete;
    TelemetrySubscription& operator=(const TelemetrySubscription&) = delete;

    // False once cancelled, or when the subscriber's context object is gone.
    bool isActive() const;
    void cancel();

private:
    std::shared_ptr<TelemetrySubscriberSlot> m_slot;
};

} // namespace quorvel
