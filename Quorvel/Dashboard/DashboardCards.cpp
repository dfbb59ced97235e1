/*
 * Keeps a column of card widgets in step with the stored card order and visibility. The
 * constructor, both preference signals and the battery switch all lead to arrange(), which drops
 * cards no longer wanted and lays out the rest only if the kinds drawn differ from the kinds
 * wanted. Snapshots take another path: they are stored, then pushed through feed() to the cards
 * that exist, so a card built later starts from the stored one. The hash finds a card by its kind,
 * while the layout alone holds the order.
 */
#include "Quorvel/Dashboard/DashboardCards.h"

#include "Quorvel/Dashboard/BatteryCard.h"
#include "Quorvel/Dashboard/CPUCard.h"
#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Dashboard/DiskCard.h"
#include "Quorvel/Dashboard/MemoryCard.h"
#include "Quorvel/Dashboard/NetworkCard.h"

#include <QVBoxLayout>

namespace quorvel {

DashboardCards::DashboardCards(const DashboardServices& services, const TelemetrySnapshot& snapshot, bool showsBattery, QWidget* parent)
    : QWidget(parent), m_services(services), m_snapshot(snapshot), m_showsBattery(showsBattery)
{
    // Never shorter than its content: a scroll area that fits its page to the
    // viewport would otherwise squeeze the card over its own rows.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(10);
    m_column->setAlignment(Qt::AlignTop);
    connect(&services.preferences, &CardPreferencesStore::dashboardOrderChanged, this, &DashboardCards::arrange);
    connect(&services.preferences, &CardPreferencesStore::preferencesChanged, this, &DashboardCards::arrange);
    arrange();
}

DashboardCards::~DashboardCards() = default;

void DashboardCards::setSnapshot(const TelemetrySnapshot& snapshot)
{
    // Stored before the loop because feed() reads the samples from m_snapshot, as does arrange()
    // when it builds a card later.
    m_snapshot = snapshot;
    for (const QPointer<DashboardCardBase>& card : std::as_const(m_cards))
        if (card)
            feed(card);
}

void DashboardCards::setShowsBattery(bool shows)
{
    if (shows == m_showsBattery)
        return;
    m_showsBattery = shows;
    arrange();
}

void DashboardCards::feed(DashboardCardBase* card)
{
    // The casts are unchecked, so kind() must name the concrete class of the card.
    switch (card->kind()) {
    case MetricKind::cpu:
        static_cast<CPUCard*>(card)->setSample(m_snapshot.cpu);
        break;
    case MetricKind::memory:
        static_cast<MemoryCard*>(card)->setSample(m_snapshot.memory);
        break;
    case MetricKind::disk:
        static_cast<DiskCard*>(card)->setSample(m_snapshot.disk);
        break;
    case MetricKind::network:
        static_cast<NetworkCard*>(card)->setSample(m_snapshot.network);
        break;
    case MetricKind::battery:
        static_cast<BatteryCard*>(card)->setSample(m_snapshot.battery, m_snapshot.batteryDiagnostics);
        break;
    }
}

DashboardCardBase* DashboardCards::makeCard(MetricKind kind, const TelemetrySnapshot& snapshot, const DashboardServices& services)
{
    switch (kind) {
    case MetricKind::cpu:
        return new CPUCard(snapshot.cpu, services);
    case MetricKind::memory:
        return new MemoryCard(snapshot.memory, services);
    case MetricKind::disk:
        return new DiskCard(snapshot.disk, services);
    case MetricKind::network:
        return new NetworkCard(snapshot.network, services);
    case MetricKind::battery:
        return new BatteryCard(snapshot.battery, snapshot.batteryDiagnostics, services);
    }
    // Only a value outside the five cases gets here. arrange() uses the result without testing it,
    // so a new kind needs a case here and in feed().
    return nullptr;
}

void DashboardCards::arrange()
{
    QList<MetricKind> wanted;
    for (MetricKind kind : m_services.preferences.dashboardOrder()) {
        // The first mention wins: an order of cpu, disk, cpu gives cpu, disk.
        if (wanted.contains(kind) || !m_services.preferences.preferences(kind).isVisible)
            continue;
        if (kind == MetricKind::battery && !m_showsBattery)
            continue;
        wanted.append(kind);
    }
    // Cards no longer listed go, with their state.
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        if (!wanted.contains(it.key())) {
            if (DashboardCardBase* card = it.value()) {
                // Taken out of the layout at once, since deleteLater() waits for the event loop
                // and shownKinds() reads the layout further down.
                m_column->removeWidget(card);
                card->hide();
                card->deleteLater();
            }
            it = m_cards.erase(it);
        } else {
            ++it;
        }
    }
    // Hiding a card usually ends here: with cpu, memory, disk drawn and memory hidden, the removal
    // above already leaves cpu, disk, which is what is wanted.
    if (wanted == shownKinds())
        return;
    // Places 0 to i-1 are final when step i starts. From cpu, disk to disk, cpu, step 0 lifts disk
    // out and puts it back at 0, which pushes cpu to 1. Existing cards are moved rather than
    // rebuilt, so they keep their state.
    for (int i = 0; i < wanted.size(); ++i) {
        DashboardCardBase* card = m_cards.value(wanted[i]);
        if (!card) {
            card = makeCard(wanted[i], m_snapshot, m_services);
            m_cards.insert(wanted[i], card);
        } else {
            m_column->removeWidget(card);
        }
        m_column->insertWidget(i, card);
        card->show();
    }
}

QList<DashboardCardBase*> DashboardCards::shownCards() const
{
    QList<DashboardCardBase*> out;
    // Read from the layout because a QHash has no dependable order.
    for (int i = 0; i < m_column->count(); ++i)
        if (auto* card = qobject_cast<DashboardCardBase*>(m_column->itemAt(i)->widget()))
            out.append(card);
    return out;
}

QList<MetricKind> DashboardCards::shownKinds() const
{
    QList<MetricKind> out;
    for (DashboardCardBase* card : shownCards())
        out.append(card->kind());
    return out;
}

DashboardCardBase* DashboardCards::card(MetricKind kind) const
{
    // Null for a kind that has no card at the moment.
    return m_cards.value(kind);
}

} // namespace quorvel
