#pragma once

#include "Quorvel/Dashboard/DashboardServices.h"

#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace quorvel {

class DashboardCardBase;

// The dashboard's metric cards for the newest snapshot: one card per kind of
// the user's order, leaving out the hidden ones (no gap: 10 points between the
// cards drawn) and the battery card unless the host says there is a battery
// to show. Each card takes its own sample from the snapshot and keeps its own
// state (what it shows, its history, its open sheet) from snapshot to
// snapshot while it stays listed; a card hidden or dropped from the order
// starts afresh when it comes back. A kind named twice in the order is drawn
// once, at its first place.
class DashboardCards : public QWidget {
    Q_OBJECT
public:
    DashboardCards(const DashboardServices& services, const TelemetrySnapshot& snapshot = TelemetrySnapshot::empty(),
                   bool showsBattery = true, QWidget* parent = nullptr);
    ~DashboardCards() override;

    // Hands every card its sample of the snapshot; a card whose sample did not
    // change does nothing.
    void setSnapshot(const TelemetrySnapshot& snapshot);
    const TelemetrySnapshot& snapshot() const { return m_snapshot; }
    void setShowsBattery(bool shows);
    bool showsBattery() const { return m_showsBattery; }

    // The cards drawn now, top to bottom.
    QList<DashboardCardBase*> shownCards() const;
    QList<MetricKind> shownKinds() const;
    DashboardCardBase* card(MetricKind kind) const;

    // A new card of `kind` showing its sample of `snapshot`.
    static DashboardCardBase* makeCard(MetricKind kind, const TelemetrySnapshot& snapshot, const DashboardServices& services);

private:
    void arrange();
    void feed(DashboardCardBase* card);

    const DashboardServices& m_services;
    TelemetrySnapshot m_snapshot;
    bool m_showsBattery;
    QVBoxLayout* m_column;
    QHash<MetricKind, QPointer<DashboardCardBase>> m_cards;
};

} // namespace quorvel
