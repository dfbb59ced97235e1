#pragma once

#include "QuorvelKit/Stores/MetricHistory.h"

#include <QMutex>

#include <array>
#include <utility>

namespace quorvel {

// The recent history of the five dashboard metrics, in memory only: at most
// 120 points per metric, oldest first. Every program has its own store and
// starts empty. Thread-safe: the telemetry engine records from its executor
// while screens read from the main thread; results are copies.
class MetricHistoryStore {
public:
    static constexpr qsizetype capacity = 120;

    MetricHistoryStore() = default;
    MetricHistoryStore(const MetricHistoryStore&) = delete;
    MetricHistoryStore& operator=(const MetricHistoryStore&) = delete;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static MetricHistoryStore& shared();

    // Points keep arrival order; timestamps are neither checked nor sorted.
    void record(double value, MetricKind kind, Date at);
    // One point per pair, in list order, all stamped `at`.
    void recordBatch(const QList<std::pair<MetricKind, double>>& values, Date at);

    QList<HistoryPoint> points(MetricKind kind) const;
    MetricHistory allPoints() const;

private:
    // A fixed ring per metric: a full ring overwrites its oldest point.
    struct Ring {
        std::array<HistoryPoint, capacity> buffer{};
        qsizetype first = 0;
        qsizetype count = 0;

        void append(const HistoryPoint& point);
        QList<HistoryPoint> toList() const;
    };

    void appendLocked(MetricKind kind, const HistoryPoint& point);

    mutable QMutex m_mutex;
    std::array<Ring, 5> m_rings{};
};

} // namespace quorvel
