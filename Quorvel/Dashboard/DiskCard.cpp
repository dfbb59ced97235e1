/*
 * Turns a disk sample into a headline, graph header and sparkline. figures() computes the header's
 * values from its arguments without touching a widget, and renderBody() applies them to the card.
 * Before that, renderBody() sorts out the two cases with nothing to draw: no sample, and a total
 * of 0.
 */
#include "Quorvel/Dashboard/DiskCard.h"

#include "Quorvel/Dashboard/CardSparkline.h"
#include "Quorvel/Parts/MetricCard.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QVBoxLayout>

namespace quorvel {

DiskCard::Figures DiskCard::figures(const DiskSample& s, const CardPreferences& preferences, const QList<HistoryPoint>& history)
{
    Figures f;
    // Only the drawn fraction is clamped; the tint test below reads the unclamped value.
    const double used = clampedOrLow(s.usedFraction(), 0.0, 1.0);
    f.headline = Format::bytes(s.free) + QStringLiteral(" free");
    // Without a chosen style the bar is used, the same fallback the constructor gives the header.
    f.header.style = preferences.graphStyle.value_or(GraphStyle::bar);
    f.header.fraction = used;
    f.header.theme = preferences.colorTheme;
    // This label comes from usePercent(), not from the fraction above, so the two need not agree.
    f.header.centerLabel = Format::percent(s.usePercent(), 0); // df's Use%
    f.header.unitLabel = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Disk"));
    f.header.barLabel = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Used"));
    f.header.barValue = Format::bytes(s.used()) + QStringLiteral(" / ") + Format::bytes(s.total);
    // The limit is exclusive: a fraction of exactly 0.9 keeps the theme colour, 0.91 turns orange.
    // A total of 0 never does.
    f.header.barTint = s.total != 0 && s.usedFraction() > 0.9 ? CardTint::named(CardTint::Role::orange)
                                                              : CardTint::primaryOf(preferences.colorTheme);
    f.header.historyPoints = history;
    f.header.barCount = barCount(preferences.timelineDensity);
    return f;
}

DiskCard::DiskCard(std::optional<DiskSample> sample, const DashboardServices& services, QWidget* parent)
    : GatedMetricCard(MetricKind::disk, services, QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Unavailable")), std::move(sample), parent)
{
    const CardPreferences& p = preferences();
    m_header = new MetricGraphHeader(p.graphStyle.value_or(GraphStyle::bar));
    m_sparkline = new CardSparkline({}, barCount(p.timelineDensity), std::nullopt, CardTint::primaryOf(p.colorTheme));
    bodyLayout()->addWidget(m_header);
    bodyLayout()->addWidget(m_sparkline);
    // Comes last, once the header that renderBody() writes to has been made.
    handle();
}

void DiskCard::renderBody()
{
    if (!m_gate.displayed) {
        showNothing();
        return;
    }
    // A volume that reports no size has no free or used space to show: saying
    // "0 %" and "0 bytes free" would pass a failed reading off as a full disk.
    if (m_gate.displayed->total == 0) {
        showNothing(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "The volume's size is unavailable")));
        return;
    }
    // From here a sample with a nonzero total is certain, which figures() itself does not check.
    const CardPreferences& p = preferences();
    const Figures f = figures(*m_gate.displayed, p, historyPoints());
    m_card->setHeadline(f.headline);
    m_header->setFigures(f.header);
    showHistory(std::nullopt, f.header.style != GraphStyle::areaSpectrum);
    showPlaceholder(false);
}

} // namespace quorvel
