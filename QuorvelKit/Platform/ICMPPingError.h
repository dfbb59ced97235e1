#pragma once

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Platform/ICMPPing.h"

namespace quorvel {

// An echo that gave no round-trip time. `kind` says why; `permissionDenied`
// is set when the system refused the ICMP socket itself (on Linux: the user's
// groups lie outside net.ipv4.ping_group_range), so no echo can ever be sent
// from this account and latency is unavailable rather than lost.
class ICMPPingError : public Error {
public:
    explicit ICMPPingError(ICMPPing::PingError kind, bool permissionDenied = false);

    ICMPPing::PingError kind() const noexcept { return m_kind; }
    bool permissionDenied() const noexcept { return m_permissionDenied; }

private:
    ICMPPing::PingError m_kind;
    bool m_permissionDenied;
};

} // namespace quorvel
