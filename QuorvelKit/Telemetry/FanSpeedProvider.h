#pragma once

#include "QuorvelKit/Foundation/FanSample.h"

#include <QString>

namespace quorvel {

class FanSpeedProviding {
public:
    virtual ~FanSpeedProviding() = default;
    virtual FanSample read() = 0;
};

// Whether this machine's model is fanless. No fan sensor is read, so the fan
// list is always empty; only models whose identifier names a MacBook Air are
// reported fanless.
class FanSpeedProvider final : public FanSpeedProviding {
public:
    // The instance the program's assembly installed; the program stops when
    // there is none.
    static FanSpeedProvider& shared();

    // Fanless when the model identifier names a MacBook Air.
    explicit FanSpeedProvider(const QString& modelIdentifier);

    FanSample read() override { return FanSample{{}, m_isMacBookAir}; }
    bool isMacBookAir() const { return m_isMacBookAir; }

private:
    bool m_isMacBookAir = false;
};

} // namespace quorvel
