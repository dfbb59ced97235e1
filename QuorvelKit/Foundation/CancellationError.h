#pragma once

#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

// The caller cancelled the work (through its CancellationToken) before it ended.
class CancellationError : public Error {
public:
    CancellationError();
};

} // namespace quorvel
