#include "QuorvelKit/Telemetry/TelemetrySubscriberSlot.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace quorvel {

// Lives on the context's thread and is destroyed there: with its context, or
// after a cancellation through deleteLater(). Holds the slot until then.
class TelemetrySubscriberSlot::Relay final : public QObject {
public:
    explicit Relay(std::shared_ptr<TelemetrySubscriberSlot> slot) : m_slot(std::move(slot)) {}
    ~Relay() override { m_slot->relayDestroyed(); }

private:
    std::shared_ptr<TelemetrySubscriberSlot> m_slot;
};

TelemetrySubscriberSlot::TelemetrySubscriberSlot(quint64 id, Handler handler, std::function<void(quint64)> onCancel)
    : m_id(id), m_handler(std::make_shared<const Handler>(std::move(handler))), m_onCancel(std::move(onCancel))
{
}

TelemetrySubscriberSlot::~TelemetrySubscriberSlot() = default;

std::shared_ptr<TelemetrySubscriberSlot> TelemetrySubscriberSlot::create(quint64 id, QObject* context,
                                                                         Handler handler,
                                                                         std::function<void(quint64)> onCancel)
{
    std::shared_ptr<TelemetrySubscriberSlot> slot(
        new TelemetrySubscriberSlot(id, std::move(handler), std::move(onCancel)));
    auto* relay = new Relay(slot);
    if (relay->thread() != context->thread())
        relay->moveToThread(context->thread());
    slot->m_relay = relay;
    // Runs on the context's thread (where the relay lives) as the context goes.
    QObject::connect(context, &QObject::destroyed, relay, [relay] { delete relay; }, Qt::DirectConnection);
    return slot;
}

bool TelemetrySubscriberSlot::isCancelled() const
{
    QMutexLocker lock(&m_mutex);
    return m_cancelled;
}

void TelemetrySubscriberSlot::offer(const TelemetrySnapshot& snapshot)
{
    QMutexLocker lock(&m_mutex);
    if (m_cancelled || !m_relay)
        return;
    m_pending = snapshot;
    if (m_deliveryPosted)
        return;
    m_deliveryPosted = true;
    // Under the lock: the relay cannot go away while the call is posted.
    std::weak_ptr<TelemetrySubscriberSlot> weak = weak_from_this();
    QMetaObject::invokeMethod(m_relay, [weak] {
        if (auto slot = weak.lock())
            slot->deliver();
    }, Qt::QueuedConnection);
}

void TelemetrySubscriberSlot::deliver()
{
    std::shared_ptr<const Handler> handler;
    std::optional<TelemetrySnapshot> snapshot;
    {
        QMutexLocker lock(&m_mutex);
        m_deliveryPosted = false;
        if (m_cancelled || !m_pending)
            return;
        snapshot = std::move(m_pending);
        m_pending.reset();
        handler = m_handler;
    }
    // Outside the lock: the handler may cancel its own subscription.
    (*handler)(*snapshot);
}

void TelemetrySubscriberSlot::cancel()
{
    std::function<void(quint64)> onCancel;
    {
        QMutexLocker lock(&m_mutex);
        if (m_cancelled)
            return;
        m_cancelled = true;
        m_pending.reset();
        // Release what the subscriber captured now; a delivery in flight keeps its own copy.
        m_handler.reset();
        onCancel = std::move(m_onCancel);
        m_onCancel = nullptr;
        if (m_relay) {
            m_relay->deleteLater();
            m_relay = nullptr;
        }
    }
    if (onCancel)
        onCancel(m_id);
}

void TelemetrySubscriberSlot::relayDestroyed()
{
    {
        QMutexLocker lock(&m_mutex);
        m_relay = nullptr;
    }
    cancel(); // the context is gone: so is the subscription
}

} // namespace quorvel
