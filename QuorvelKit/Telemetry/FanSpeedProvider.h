#pragma once

#include "QuorvelKit/Foundation/FanSample.h"
#include "QuorvelKit/Platform/FanSource.h"

#include <memory>

namespace quorvel {

class FanSpeedProviding {
public:
    virtual ~FanSpeedProviding() = default;
    virtual FanSample read() = 0;
};

// The fans of this machine as the kernel reports them: each fan with a speed
// sensor and its speed; fanless only when no fan of any kind is reported.
// Called from the telemetry executor.
class FanSpeedProvider final : public FanSpeedProviding {
public:
    // The instance the program's assembly installed; the program stops when
    // there is none.
    static FanSpeedProvider& shared();

    explicit FanSpeedProvider(std::shared_ptr<FanSource> source);

    FanSample read() override;

    // The sample of one reading: fans numbered from 1 in the order read, a
    // missing limit as 0 (so the speed fraction stays 0).
    static FanSample sampleOf(const FanReadings& readings);

private:
    std::shared_ptr<FanSource> m_source;
};

} // namespace quorvel
