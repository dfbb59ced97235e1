#pragma once

#include "QuorvelKit/Platform/RandomSource.h"

namespace quorvel {

// Random bytes from OpenSSL's generator (seeded by the kernel's getrandom).
class OpenSSLRandomSource final : public RandomSource {
public:
    bool fill(char* data, qsizetype size) override;
};

} // namespace quorvel
