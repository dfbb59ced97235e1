#pragma once

#include "QuorvelKit/Foundation/CancellationToken.h"

#include <QByteArray>
#include <QUrl>

#include <atomic>
#include <memory>
#include <optional>

namespace quorvel {

class SerialExecutor;
class SpeedTestTransferHub;

// The HTTP traffic of one speed-test phase: one ephemeral client session on a
// thread of its own, and one worker per connection that keeps exactly one
// transfer to the speed-test service in flight, starting the next as soon as
// the previous one ends, until the session is stopped. Every body byte is
// counted as it arrives (download) or as the client reports it sent (upload);
// bytes of transfers that later fail or are cancelled stay counted. It
// measures nothing by itself: the phase decides when to stop and turns the
// count into a rate.
//
// A response outside 200-299 counts none of its body, and the worker asks
// again after the retry pause, so a refusing server is not hammered. Transfers have no cookies, no cache and no stored
// credentials; HTTP/2 is off so each connection is its own TCP stream.
//
// Starts its workers at construction. stop() may be called from any thread
// and does not wait; the destructor stops and then waits for the session's
// thread to tear the transfers down.
class SpeedTestTransferSession {
public:
    enum class Direction { download, upload };

    static constexpr const char* downloadPath = "/__down";
    static constexpr const char* uploadPath = "/__up";
    static constexpr qint64 downloadRequestBytes = 25'000'000;
    static constexpr qint64 uploadBodyBytes = 2'000'000;
    static constexpr char uploadBodyByte = 'Z';
    static constexpr const char* userAgent = "Quorvel-SpeedTest/1.0";
    // A transfer that moves no byte for this long fails (the shorter of the
    // request's 60 s and the session's 15 s allowance).
    static constexpr int idleTimeoutMs = 15'000;
    // No single transfer may last longer than this.
    static constexpr int resourceTimeoutMs = 30'000;
    // Pause before a worker asks again after a refused or failed transfer.
    static constexpr int retryPauseMs = 50;
    // Bytes one download may hold in memory, not yet counted, before the
    // socket is read further. A bound for a stalled moment, not a working
    // size: once the client has to hold back, its reading slows several times
    // over (the loopback benchmark measures the difference).
    static constexpr qint64 readBufferBytes = 16 * 1024 * 1024;

    // The service URL's endpoints: its path with "/__down?bytes=25000000" or
    // "/__up" appended. None unless the URL is a valid http or https URL with
    // a host.
    static std::optional<QUrl> downloadURL(const QUrl& service);
    static std::optional<QUrl> uploadURL(const QUrl& service);
    // The 2,000,000 bytes of 'Z' that every upload sends.
    static QByteArray uploadBody();

    // `connections` below 1 runs one worker. An upload shares `body` between
    // all workers. Workers never start when `flag` is already cancelled.
    SpeedTestTransferSession(Direction direction, QUrl url, int connections, QByteArray body = {},
                             CancellationToken flag = {});
    ~SpeedTestTransferSession();
    SpeedTestTransferSession(const SpeedTestTransferSession&) = delete;
    SpeedTestTransferSession& operator=(const SpeedTestTransferSession&) = delete;

    // Sets the flag and cancels every transfer in flight; returns at once.
    // Nothing is counted after the flag is set.
    void stop();

    qint64 transferredBytes() const { return m_tally->bytes.load(std::memory_order_relaxed); }
    // Requests started so far by all workers.
    int requestsStarted() const { return m_tally->started.load(std::memory_order_relaxed); }
    // Responses with a status in 200-299, and responses refused for their status.
    int responsesAccepted() const { return m_tally->accepted.load(std::memory_order_relaxed); }
    int responsesRefused() const { return m_tally->refused.load(std::memory_order_relaxed); }

    struct Tally {
        std::atomic<qint64> bytes{0};
        std::atomic<int> started{0};
        std::atomic<int> accepted{0};
        std::atomic<int> refused{0};
    };

private:
    CancellationToken m_flag;
    std::shared_ptr<Tally> m_tally; // shared with the workers, which may outlive a stop
    std::unique_ptr<SerialExecutor> m_queue;
    SpeedTestTransferHub* m_hub = nullptr; // lives and dies on m_queue's thread
};

} // namespace quorvel
