#pragma once

#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelKit/Stores/MetricHistory.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class TelemetryEngine;

// The application's live telemetry model, read by the dashboard screens: the
// newest snapshot of the engine's stream and the recent history lines of the
// processor, memory, network and battery (copies of the metric history
// store's lines, at most 120 points, oldest first; no disk line). It samples
// nothing itself. While it runs it is one subscriber of the engine, so it
// keeps the engine sampling at whatever cadence is in force. What else follows
// its snapshots (this computer's cross-device publish) the composition root
// attaches through Sources::attach.
//
// Every owner (the popover, the detached window, the history viewer...) has
// its own instance, started while the owner shows something and stopped when
// it hides. Dropping a store also ends its feed.
//
// Main thread only. Each change signal is emitted only when the value really
// differs: the snapshot by full equality (timestamp included), a history line
// element by element.
class TelemetryStore : public QObject {
    Q_OBJECT
public:
    // What every store is made over. The application builds one and hands a
    // copy to each owner; the pointed-to objects outlive every store.
    struct Sources {
        TelemetryEngine* engine = nullptr;
        // The metric history lines (MetricHistoryStore::allPoints() of the
        // process's store); called on the main thread.
        std::function<MetricHistory()> histories;
        SystemInfo systemInfo;
        // Called with each store made over these sources, at the end of its
        // construction: attaches what follows the store's snapshots (children
        // of the store, so they go with it). May be empty.
        std::function<void(TelemetryStore& store)> attach;
    };

    // Lines the store keeps, in the order they are refreshed.
    static constexpr std::array<MetricKind, 4> historyKinds{MetricKind::cpu, MetricKind::memory,
                                                            MetricKind::network, MetricKind::battery};

    explicit TelemetryStore(const Sources& sources, QObject* parent = nullptr);
    ~TelemetryStore() override;
    TelemetryStore(const TelemetryStore&) = delete;
    TelemetryStore& operator=(const TelemetryStore&) = delete;

    const TelemetrySnapshot& snapshot() const { return m_snapshot; }
    const SystemInfo& systemInfo() const { return m_sources.systemInfo; }
    const QList<HistoryPoint>& cpuHistory() const { return m_cpuHistory; }
    const QList<HistoryPoint>& memoryHistory() const { return m_memoryHistory; }
    const QList<HistoryPoint>& networkHistory() const { return m_networkHistory; }
    const QList<HistoryPoint>& batteryHistory() const { return m_batteryHistory; }
    // The line of one kind; always empty for the disk.
    const QList<HistoryPoint>& history(MetricKind kind) const;
    TelemetryEngine& engine() const { return *m_sources.engine; }

    // A feed is held (it may have ended by itself; only stop() clears it).
    bool isRunning() const { return m_feed != nullptr; }

    // Does nothing while a feed is held. Otherwise takes a fresh snapshot at
    // once, then follows the engine's stream.
    void start();
    // Ends the feed, if any, and forgets it.
    void stop();

signals:
    void snapshotChanged();
    void historyChanged(quorvel::MetricKind kind);
    void runningChanged(bool running);

private:
    class Feed;
    friend class Feed;

    // Stores a snapshot and, when given, the history lines whose length or
    // newest timestamp changed.
    void apply(const TelemetrySnapshot& snapshot, const std::optional<MetricHistory>& histories);
    const QList<HistoryPoint>* line(MetricKind kind) const;

    const Sources m_sources;
    TelemetrySnapshot m_snapshot;
    QList<HistoryPoint> m_cpuHistory;
    QList<HistoryPoint> m_memoryHistory;
    QList<HistoryPoint> m_networkHistory;
    QList<HistoryPoint> m_batteryHistory;
    std::unique_ptr<Feed> m_feed;
};

} // namespace quorvel
