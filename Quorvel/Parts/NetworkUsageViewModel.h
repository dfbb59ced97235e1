#pragma once

#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Stores/NetworkUsageRollup.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <functional>

namespace quorvel {

// The stored daily network usage as the screens read it: the points of the
// last refresh (oldest day first, as the recorder returns them) and the roll-up
// of today, yesterday, the last 7 and the last 30 days derived from them.
// Nothing is cached or persisted; each roll-up read takes the current date.
// Main thread only.
class NetworkUsageViewModel : public QObject {
    Q_OBJECT
public:
    // The daily totals of the last `days` days, as the pass recorder keeps them.
    using DailyTotals = std::function<QFuture<QList<DailyNetworkUsagePoint>>(int days)>;

    // Without `dailyTotals` nothing is counted: every refresh gives no days.
    explicit NetworkUsageViewModel(DailyTotals dailyTotals, QObject* parent = nullptr);

    const QList<DailyNetworkUsagePoint>& days() const { return m_days; }
    // Replaces the list; daysChanged only when it differs element by element.
    void setDays(const QList<DailyNetworkUsagePoint>& days);

    // Reads the daily totals of the last `days` days and assigns them; the
    // future finishes once they are assigned. When refreshes overlap, only
    // the answer to the one asked last is assigned, whichever finishes
    // first, so the days always match the newest request; an older answer
    // finishes its future without touching them. An unreadable store gives
    // an empty list.
    QFuture<void> refresh(int days);
    // Whether the answer to the refresh asked last is still on its way
    // (older answers still out do not count: they will be dropped).
    bool isLoading() const { return m_answered != m_requests; }

    // Computed on every read from `days`, now, in the local time zone.
    NetworkUsageRollup rollup() const;

signals:
    void daysChanged();
    void loadingChanged(bool loading);

private:
    DailyTotals m_dailyTotals;
    QList<DailyNetworkUsagePoint> m_days;
    quint64 m_requests = 0; // refreshes asked so far; the newest one's answer is assigned
    quint64 m_answered = 0; // the newest refresh whose answer was assigned
};

} // namespace quorvel
