#pragma once

#include "QuorvelKit/Sync/CrossDevicePublisher.h"

#include <memory>
#include <optional>

namespace quorvel {

// The one door through which every telemetry store of the process publishes
// this computer's summary. A publish takes a while (the day totals are read
// first), so two running stores that both saw it due would both publish the
// same summary; the gate lets one of them claim the due publish and tells the
// others it is not due while that claim is held.
//
// Without a publisher (cross-device sync not available) nothing is ever due.
// Main thread only.
class CrossDevicePublishGate {
public:
    // A claim on the due publish: held from the due check until the summary
    // is handed over. Dropping it without publishing gives the publish back.
    class Claim {
    public:
        Claim(Claim&& other) noexcept;
        Claim& operator=(Claim&& other) noexcept;
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        ~Claim();

        // Hands the summary to the publisher (never forced) and ends the claim.
        void publish(const TelemetrySnapshot& snapshot, const SystemInfo& systemInfo,
                     const std::optional<NetworkUsageRollup>& networkRollup);

    private:
        friend class CrossDevicePublishGate;
        struct State;
        explicit Claim(std::shared_ptr<State> state);
        void release();

        std::shared_ptr<State> m_state;
    };

    explicit CrossDevicePublishGate(std::shared_ptr<CrossDevicePublisher> publisher = {});
    ~CrossDevicePublishGate();
    CrossDevicePublishGate(const CrossDevicePublishGate&) = delete;
    CrossDevicePublishGate& operator=(const CrossDevicePublishGate&) = delete;

    // The publisher arrives once the application made it (after the stores
    // that hold this gate); a claim already taken keeps publishing to it.
    void setPublisher(std::shared_ptr<CrossDevicePublisher> publisher);

    bool isAvailable() const;
    // The publisher finds a publish due and no store holds a claim on it.
    bool isDue() const;
    // A claim when the publish is due and unclaimed; otherwise none.
    std::optional<Claim> claimIfDue();

private:
    std::shared_ptr<Claim::State> m_state;
};

} // namespace quorvel
