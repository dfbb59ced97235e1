#pragma once

#include "QuorvelKit/Platform/NetworkPath.h"

#include <optional>

namespace quorvel {

// Reads the system's current network path. May block (D-Bus): call it from a
// worker queue, never from the main thread.
class NetworkPathSource {
public:
    virtual ~NetworkPathSource() = default;
    // Absent when nothing could be read at all.
    virtual std::optional<NetworkPath> read() = 0;
};

} // namespace quorvel
