/*
 * Stores recent points in one fixed ring per metric, all guarded by a single mutex. Recording
 * picks the ring by the metric's case index and appends; reading unrolls a ring into a new list,
 * oldest first.
 */
#include "QuorvelKit/Stores/MetricHistoryStore.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QMutexLocker>

namespace quorvel {

static_assert(EnumTraits<MetricKind>::cases.size() == 5, "one ring per metric");

MetricHistoryStore& MetricHistoryStore::shared()
{
    return SharedInstance<MetricHistoryStore>::get("MetricHistoryStore::shared()");
}

void MetricHistoryStore::Ring::append(const HistoryPoint& point)
{
    if (count < capacity) {
        // While filling, the next free slot lies count places after first: with 3 points from slot
        // 0, the new one goes to slot 3.
        buffer[static_cast<size_t>((first + count) % capacity)] = point;
        ++count;
        return;
    }
    // When full, first is the oldest slot; after slot 119 is overwritten, first wraps to 0.
    buffer[static_cast<size_t>(first)] = point;
    first = (first + 1) % capacity;
}

QList<HistoryPoint> MetricHistoryStore::Ring::toList() const
{
    QList<HistoryPoint> out;
    out.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        out.append(buffer[static_cast<size_t>((first + i) % capacity)]);
    return out;
}

// The caller must already hold the mutex; locking here again would deadlock, as QMutex is not
// recursive.
void MetricHistoryStore::appendLocked(MetricKind kind, const HistoryPoint& point)
{
    m_rings[static_cast<size_t>(caseIndex(kind))].append(point);
}

void MetricHistoryStore::record(double value, MetricKind kind, Date at)
{
    QMutexLocker lock(&m_mutex);
    appendLocked(kind, HistoryPoint{at, value});
}

void MetricHistoryStore::recordBatch(const QList<std::pair<MetricKind, double>>& values, Date at)
{
    QMutexLocker lock(&m_mutex);
    for (const auto& [kind, value] : values)
        appendLocked(kind, HistoryPoint{at, value});
}

QList<HistoryPoint> MetricHistoryStore::points(MetricKind kind) const
{
    QMutexLocker lock(&m_mutex);
    return m_rings[static_cast<size_t>(caseIndex(kind))].toList();
}

MetricHistory MetricHistoryStore::allPoints() const
{
    // Held across the whole loop, so no batch appears half recorded in the result.
    QMutexLocker lock(&m_mutex);
    MetricHistory out;
    for (MetricKind kind : allCases<MetricKind>()) {
        const Ring& ring = m_rings[static_cast<size_t>(caseIndex(kind))];
        if (ring.count > 0)
            out.insert(kind, ring.toList());
    }
    return out;
}

} // namespace quorvel
