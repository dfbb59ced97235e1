/*
 * Shows a CPU sample as a card. figures() turns the sample, the preferences and the history into
 * texts and fractions without touching a widget; the constructor builds the widgets with empty
 * values, and renderBody() fills them from m_gate.displayed. The sample's shares are percentages,
 * while the bars and the header take fractions of one.
 */
#include "Quorvel/Dashboard/CPUCard.h"

#include "Quorvel/Dashboard/CardFigureText.h"
#include "Quorvel/Dashboard/CardSparkline.h"
#include "Quorvel/Dashboard/CoreStrip.h"
#include "Quorvel/Parts/MetricBar.h"
#include "Quorvel/Parts/MetricCard.h"
#include "Quorvel/Parts/MetricRow.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

CPUCard::Figures CPUCard::figures(const CPUSample& s, const CardPreferences& preferences, const QList<HistoryPoint>& history)
{
    Figures f;
    const double busy = s.busy();
    // An idle share that is not a number gives no busy share to show.
    f.headline = std::isfinite(s.idle) ? Format::percent(busy, 0) : CardFigureText::unavailable();
    f.header.style = preferences.graphStyle.value_or(GraphStyle::bar);
    f.header.fraction = busy / 100.0;
    f.header.theme = preferences.colorTheme;
    f.header.centerLabel = f.headline;
    f.header.unitLabel = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "CPU"));
    f.header.barLabel = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "User"));
    f.header.barValue = CardFigureText::percent(s.user, 1);
    // The header's bar shows the user share, not the busy share of the headline: a user share of
    // 25 gives 0.25.
    f.header.barFraction = s.user / 100.0;
    f.header.barTint = CardTint::primaryOf(preferences.colorTheme);
    f.header.historyPoints = history;
    f.header.barCount = barCount(preferences.timelineDensity);
    f.systemValue = CardFigureText::percent(s.system, 1);
    // A share of 12.5 gives 0.125, and one that is not a number gives an empty bar.
    f.systemFraction = clampedOrLow(s.system / 100.0, 0.0, 1.0);
    f.niceValue = CardFigureText::percent(s.nice, 1);
    f.ioWaitValue = CardFigureText::percent(s.ioWait, 1);
    // The idle share includes the I/O wait, which has its own row, so it is taken out: 90 idle
    // with 5 waiting reads as 85 and 5.
    f.idleValue = CardFigureText::percent(s.idle - s.ioWait, 1);
    f.perCore = s.perCore;
    return f;
}

CPUCard::CPUCard(std::optional<CPUSample> sample, const DashboardServices& services, QWidget* parent)
    : GatedMetricCard(MetricKind::cpu, services, QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Measuring…")), std::move(sample), parent)
{
    const CardPreferences& p = preferences();
    m_header = new MetricGraphHeader(p.graphStyle.value_or(GraphStyle::bar));
    m_system = new MetricBar(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "System")), QString(), 0, CardTint::named(CardTint::Role::red));
    m_nice = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Nice")), QString());
    m_ioWait = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "I/O Wait")), QString());
    m_idle = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Idle")), QString());
    m_cores = new CoreStrip({});
    m_sparkline = new CardSparkline({}, barCount(p.timelineDensity), std::nullopt, CardTint::primaryOf(p.colorTheme));
    bodyLayout()->addWidget(m_header);
    bodyLayout()->addWidget(m_system);
    bodyLayout()->addWidget(m_nice);
    bodyLayout()->addWidget(m_ioWait);
    bodyLayout()->addWidget(m_idle);
    bodyLayout()->addWidget(m_cores);
    bodyLayout()->addWidget(m_sparkline);
    // Last, because renderBody() uses the widgets above without null checks.
    handle();
}

void CPUCard::renderBody()
{
    if (!m_gate.displayed) {
        showNothing();
        return;
    }
    const CardPreferences& p = preferences();
    const Figures f = figures(*m_gate.displayed, p, historyPoints());
    m_card->setHeadline(f.headline);
    m_header->setFigures(f.header);
    // setValues() takes the label and tint as well, so the bar's own label and the constructor's
    // red are passed again and only the figures change.
    m_system->setValues(m_system->label(), f.systemValue, f.systemFraction, CardTint::named(CardTint::Role::red));
    m_nice->setValue(f.niceValue);
    m_ioWait->setValue(f.ioWaitValue);
    m_idle->setValue(f.idleValue);
    m_cores->setValues(f.perCore);
    // A sample without per-core figures hides the strip instead of leaving an empty one.
    m_cores->setVisible(!f.perCore.isEmpty());
    showHistory(std::nullopt, f.header.style != GraphStyle::areaSpectrum);
    showPlaceholder(false);
}

} // namespace quorvel
