#pragma once

#include <QString>

namespace quorvel {

// One ICMP echo to an IPv4 host, answering the round-trip time. The speed
// tester sends its latency samples through it.
//
// An implementation blocks the calling thread for at most about `timeoutSeconds`
// (it never waits longer than that for the reply), so call it off the main thread.
class ICMPPing {
public:
    // Why an echo gave no round-trip time.
    enum class PingError {
        resolutionFailed, // the host is not a numeric IPv4 address
        socketFailed,     // no ICMP socket could be opened (often: not permitted)
        sendFailed,       // the request could not be sent
        timedOut,         // no reply in time, or the receive failed
        malformedReply,   // the reply is too short, not an echo reply, or not ours
    };

    virtual ~ICMPPing() = default;

    // The round-trip time in milliseconds, measured on the monotonic clock from
    // just before the send to just after the receive. Throws ICMPPingError.
    virtual double ping(const QString& host, double timeoutSeconds) = 0;

    // Whether an echo that failed this way went out on the wire: only those
    // count as lost packets.
    static constexpr bool echoWasSent(PingError error)
    {
        return error == PingError::timedOut || error == PingError::malformedReply;
    }
};

} // namespace quorvel
