#include "Quorvel/Popover/TelemetryStore.h"

#include "QuorvelKit/Foundation/ElementwiseEqual.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelKit/Telemetry/TelemetrySubscription.h"

namespace quorvel {

// One run of the store's subscription. It is the context of every
// continuation and of the engine subscription, so destroying it (stop(), or
// the store going away) ends all of them at once.
class TelemetryStore::Feed : public QObject {
public:
    explicit Feed(TelemetryStore& store) : m_store(store)
    {
        whenFinished(m_store.engine().snapshotNow(), this, [this](const QFuture<TelemetrySnapshot>& taken) {
            if (!taken.isCanceled() && taken.resultCount() > 0)
                begin(taken.result());
        });
    }

private:
    void begin(const TelemetrySnapshot& first)
    {
        m_store.apply(first, m_store.m_sources.histories());
        m_subscription = m_store.engine().subscribe(this, [this](const TelemetrySnapshot& next) { receive(next); });
    }

    void receive(const TelemetrySnapshot& next)
    {
        ++m_received;
        // History lines are copied on every second snapshot only.
        if (m_received % 2 == 1)
            m_store.apply(next, std::nullopt);
        else
            m_store.apply(next, m_store.m_sources.histories());
    }

    TelemetryStore& m_store;
    TelemetrySubscription m_subscription;
    quint64 m_received = 0;
};

TelemetryStore::TelemetryStore(const Sources& sources, QObject* parent)
    : QObject(parent),
      m_sources(sources),
      m_snapshot(TelemetrySnapshot::empty())
{
    Q_ASSERT(sources.engine && sources.histories);
    if (m_sources.attach)
        m_sources.attach(*this);
}

TelemetryStore::~TelemetryStore()
{
    // Dropped without stop(): the feed ends with the store all the same.
    m_feed.reset();
}

const QList<HistoryPoint>& TelemetryStore::history(MetricKind kind) const
{
    static const QList<HistoryPoint> none;
    const QList<HistoryPoint>* found = line(kind);
    return found ? *found : none;
}

const QList<HistoryPoint>* TelemetryStore::line(MetricKind kind) const
{
    switch (kind) {
    case MetricKind::cpu:
        return &m_cpuHistory;
    case MetricKind::memory:
        return &m_memoryHistory;
    case MetricKind::network:
        return &m_networkHistory;
    case MetricKind::battery:
        return &m_batteryHistory;
    case MetricKind::disk:
        return nullptr;
    }
    return nullptr;
}

void TelemetryStore::start()
{
    if (m_feed)
        return;
    m_feed = std::make_unique<Feed>(*this);
    emit runningChanged(true);
}

void TelemetryStore::stop()
{
    if (!m_feed)
        return;
    m_feed.reset();
    emit runningChanged(false);
}

void TelemetryStore::apply(const TelemetrySnapshot& snapshot, const std::optional<MetricHistory>& histories)
{
    const bool snapshotDiffers = !(m_snapshot == snapshot);
    m_snapshot = snapshot;
    if (snapshotDiffers)
        emit snapshotChanged();
    if (!histories)
        return;
    for (MetricKind kind : historyKinds) {
        QList<HistoryPoint>& current = *const_cast<QList<HistoryPoint>*>(line(kind));
        const QList<HistoryPoint> incoming = histories->value(kind);
        // Only a new length or a new newest point replaces the line.
        const bool sameShape = current.size() == incoming.size()
            && (current.isEmpty() || current.last().timestamp == incoming.last().timestamp);
        if (sameShape)
            continue;
        const bool differs = !elementwiseEqual(current, incoming);
        current = incoming;
        if (differs)
            emit historyChanged(kind);
    }
}

} // namespace quorvel
