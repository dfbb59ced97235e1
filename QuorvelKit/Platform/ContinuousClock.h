#pragma once

namespace quorvel {

// Seconds on a clock that keeps counting while the computer sleeps, from an
// arbitrary origin: what time limits of long work are measured on.
class ContinuousClock {
public:
    virtual ~ContinuousClock() = default;
    virtual double nowSeconds() const = 0;
};

} // namespace quorvel
