#pragma once

#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <QMutex>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace quorvel {

// One subscriber's mailbox. The engine offers snapshots from its executor; the
// slot keeps only the newest one and posts at most one pending delivery to the
// subscriber's thread (the thread of its context object), so a subscriber that
// falls behind sees the latest snapshot, never a queue of stale ones.
//
// Shared between the subscription handle and the engine's table. Deliveries go
// through a small relay object on the context's thread, owned by that thread:
// it is destroyed there, with the context at the latest, and never from the
// engine's thread. Cancelling (the handle dropped, or the context destroyed)
// stops deliveries at once and asks the engine, through `onCancel`, to drop
// its entry.
class TelemetrySubscriberSlot : public std::enable_shared_from_this<TelemetrySubscriberSlot> {
public:
    using Handler = std::function<void(const TelemetrySnapshot&)>;

    // Call on any thread; `context` decides the thread of deliveries.
    static std::shared_ptr<TelemetrySubscriberSlot> create(quint64 id, QObject* context, Handler handler,
                                                           std::function<void(quint64)> onCancel);
    ~TelemetrySubscriberSlot();
    TelemetrySubscriberSlot(const TelemetrySubscriberSlot&) = delete;
    TelemetrySubscriberSlot& operator=(const TelemetrySubscriberSlot&) = delete;

    quint64 id() const { return m_id; }
    bool isCancelled() const;

    // Any thread. Replaces a snapshot still waiting for delivery.
    void offer(const TelemetrySnapshot& snapshot);
    // Any thread; idempotent. Call it on the subscriber's thread to be sure the
    // handler is not running any more when it returns.
    void cancel();

private:
    class Relay;

    TelemetrySubscriberSlot(quint64 id, Handler handler, std::function<void(quint64)> onCancel);
    // On the subscriber's thread.
    void deliver();
    void relayDestroyed();

    const quint64 m_id;
    mutable QMutex m_mutex;
    QObject* m_relay = nullptr; // valid while set: it clears this under the lock before it goes
    std::shared_ptr<const Handler> m_handler;
    std::function<void(quint64)> m_onCancel;
    std::optional<TelemetrySnapshot> m_pending;
    bool m_deliveryPosted = false;
    bool m_cancelled = false;
};

} // namespace quorvel
