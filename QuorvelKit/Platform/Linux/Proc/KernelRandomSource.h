#pragma once

#include "QuorvelKit/Platform/RandomSource.h"

namespace quorvel {

// Random bytes straight from the kernel's generator (getrandom), for the few
// bytes of a token or a key: OpenSSL's generator (OpenSSLRandomSource) is
// quicker for the shredder's bulk passes, but it loads libcrypto and builds its
// generators for the process.
class KernelRandomSource final : public RandomSource {
public:
    bool fill(char* data, qsizetype size) override;
};

} // namespace quorvel
