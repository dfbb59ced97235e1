#pragma once

#include <QtGlobal>

namespace quorvel {

// Cryptographically secure random bytes. Safe to call from any thread.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Fills `size` bytes at `data`; false when the source could not supply them.
    virtual bool fill(char* data, qsizetype size) = 0;
};

} // namespace quorvel
