#pragma once

#include "QuorvelKit/Stores/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Stores/NetworkUsageRollup.h"

#include <QFuture>
#include <QList>
#include <QObject>

namespace quorvel {

class TelemetryEngine;

// The stored daily network usage as the screens read it: the points of the
// last refresh (oldest day first, as the engine returns them) and the roll-up
// of today, yesterday, the last 7 and the last 30 days derived from them.
// Nothing is cached or persisted; each roll-up read takes the current date.
// Main thread only.
class NetworkUsageViewModel : public QObject {
    Q_OBJECT
public:
    explicit NetworkUsageViewModel(TelemetryEngine& engine, QObject* parent = nullptr);

    TelemetryEngine& engine() const { return m_engine; }

    const QList<DailyNetworkUsagePoint>& days() const { return m_days; }
    // Replaces the list; daysChanged only when it differs element by element.
    void setDays(const QList<DailyNetworkUsagePoint>& days);

    // Reads the engine's daily totals of the last `days` days and assigns
    // them; the future finishes once they are assigned. Overlapping refreshes
    // are not ordered: the one that finishes last stands. An unreadable store
    // gives an empty list.
    QFuture<void> refresh(int days);

    // Computed on every read from `days`, now, in the local time zone.
    NetworkUsageRollup rollup() const;

signals:
    void daysChanged();

private:
    TelemetryEngine& m_engine;
    QList<DailyNetworkUsagePoint> m_days;
};

} // namespace quorvel
