/*
 * Turns prepared figures into widgets: the constructor has RemoteDeviceFigures::make work out all
 * texts and fractions, then lays out the origin line and one MetricCard for each card figure. What
 * to show is decided in the figures; the code here only follows which optional parts are set.
 * Nothing is refreshed later, so newer figures need a new widget.
 */
#include "Quorvel/Devices/RemoteDeviceCards.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/IPRow.h"
#include "Quorvel/Parts/MetricBar.h"
#include "Quorvel/Parts/MetricCard.h"
#include "Quorvel/Parts/MetricRow.h"
#include "Quorvel/Parts/MetricUnavailable.h"
#include "Quorvel/Parts/StorageParts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Returns a parentless widget for the card to take. A placeholder wins over everything else, so a
// bar or rows set beside it would not show.
QWidget* cardContent(const RemoteCardFigures& f)
{
    if (f.placeholder)
        return new MetricUnavailable(*f.placeholder);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (f.bar)
        column->addWidget(new MetricBar(f.bar->label, f.bar->value, f.bar->fraction,
                                        CardTint::named(f.bar->green ? CardTint::Role::green : CardTint::Role::accent)));
    // Both rates are dereferenced below, so both must be present; one alone shows nothing.
    if (f.downloadRate && f.uploadRate) {
        auto* rates = new QHBoxLayout;
        rates->setSpacing(16);
        rates->addWidget(new ThroughputLabel(QStringLiteral("arrow.down"), *f.downloadRate, CardTint::named(CardTint::Role::blue)));
        rates->addWidget(new ThroughputLabel(QStringLiteral("arrow.up"), *f.uploadRate, CardTint::named(CardTint::Role::green)));
        rates->addStretch(1);
        column->addLayout(rates);
    }
    for (const RemoteMetricRowFigures& row : f.rows)
        column->addWidget(new MetricRow(row.label, row.value));
    return content;
}

} // namespace

// The figures are made in the initialiser list because the body reads them for the header and the
// cards.
RemoteDeviceCards::RemoteDeviceCards(const RemoteDeviceInfo& device, Date now, const QTimeZone& zone, QWidget* parent)
    : QWidget(parent), m_figures(RemoteDeviceFigures::make(device, now, zone))
{
    setObjectName(QStringLiteral("remoteDeviceCards"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 0, 4, 0);
    header->setSpacing(6);
    header->addWidget(new StorageSymbol(QStringLiteral("icloud"), 10, StorageHue::secondary), 0, Qt::AlignVCenter);
    // The device's name comes from the other device: plain text.
    auto* origin = new StorageText(m_figures.header, CardStyle::caption2(), StorageHue::secondary);
    origin->setObjectName(QStringLiteral("remoteOrigin"));
    origin->setWordWrap(true);
    header->addWidget(origin, 1);
    column->addLayout(header);

    // Cards are appended in the order of the figures, so the same index in cards() and
    // figures().cards means the same metric.
    for (const RemoteCardFigures& f : m_figures.cards) {
        auto* card = new MetricCard(f.kind, f.headline, {}, cardContent(f));
        m_cards.append(card);
        column->addWidget(card);
    }
}

} // namespace quorvel
