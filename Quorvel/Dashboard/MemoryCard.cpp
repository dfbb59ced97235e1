/*
 * Turns a memory sample into display texts and a graph header, and puts them into the card's
 * widgets. The constructor creates the widgets once with empty values. renderBody() then takes the
 * reading held by the gate, passes it through the static figures(), which touches no widget, and
 * copies the result into the rows, or shows a placeholder when there is no usable reading.
 */
#include "Quorvel/Dashboard/MemoryCard.h"

#include "Quorvel/Dashboard/CardSparkline.h"
#include "Quorvel/Parts/MetricCard.h"
#include "Quorvel/Parts/MetricRow.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/MemoryPressureDisplay.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QVBoxLayout>

namespace quorvel {

namespace {

CardTint pressureTint(MemoryPressure pressure)
{
    switch (pressure) {
    case MemoryPressure::normal:
        return CardTint::named(CardTint::Role::green);
    case MemoryPressure::warning:
        return CardTint::named(CardTint::Role::orange);
    case MemoryPressure::critical:
        return CardTint::named(CardTint::Role::red);
    }
    // Reached only by a value outside the three enumerators, which is tinted like normal pressure.
    return CardTint::named(CardTint::Role::green);
}

} // namespace

MemoryCard::Figures MemoryCard::figures(const MemorySample& s, const CardPreferences& preferences, const QList<HistoryPoint>& history)
{
    Figures f;
    // The gauge fills by this limited share, while the label below is made from the sample's own
    // fraction: 0.634 is formatted as 63.4 with no decimals.
    const double used = clampedOrLow(s.usedFraction(), 0.0, 1.0);
    f.headline = Format::bytes(s.used());
    // Without a choice in the preferences the header is a bar, the same default the constructor
    // uses.
    f.header.style = preferences.graphStyle.value_or(GraphStyle::bar);
    f.header.fraction = used;
    f.header.theme = preferences.colorTheme;
    f.header.centerLabel = Format::percent(100.0 * s.usedFraction(), 0);
    f.header.unitLabel = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "RAM"));
    f.header.barLabel = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Used"));
    f.header.barValue = Format::bytes(s.used()) + QStringLiteral(" / ") + Format::bytes(s.total);
    // The colour follows the pressure level and not the share, so 90 % used under normal pressure
    // stays green.
    f.header.barTint = pressureTint(s.pressure);
    f.header.historyPoints = history;
    f.header.barCount = barCount(preferences.timelineDensity);
    f.appValue = Format::bytes(s.app);
    f.wiredValue = Format::bytes(s.wired);
    f.compressedValue = Format::bytes(s.compressed);
    f.showsCompressed = s.compressed > 0;
    f.freeValue = Format::bytes(s.free);
    f.pressureValue = displayName(s.pressure);
    return f;
}

MemoryCard::MemoryCard(std::optional<MemorySample> sample, const DashboardServices& services, QWidget* parent)
    : GatedMetricCard(MetricKind::memory, services, QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Unavailable")), std::move(sample), parent)
{
    const CardPreferences& p = preferences();
    m_header = new MetricGraphHeader(p.graphStyle.value_or(GraphStyle::bar));
    m_app = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "App")), QString());
    // Memory the kernel holds and cannot page out, named as /proc/meminfo names it.
    m_wired = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Kernel/unevictable")), QString());
    m_compressed = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Compressed")), QString());
    m_free = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Free")), QString());
    m_pressure = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Memory Pressure")), QString());
    m_sparkline = new CardSparkline({}, barCount(p.timelineDensity), std::nullopt, CardTint::primaryOf(p.colorTheme));
    // The widgets are created without a parent; the layout gives them one, in the order listed.
    for (QWidget* w : std::initializer_list<QWidget*>{m_header, m_app, m_wired, m_compressed, m_free, m_pressure, m_sparkline})
        bodyLayout()->addWidget(w);
    // Comes last because renderBody() uses the widget pointers above without checking them.
    handle();
}

void MemoryCard::renderBody()
{
    if (!m_gate.displayed) {
        showNothing();
        return;
    }
    // A reading without the installed memory has no share to show; "0 %" would
    // read as an idle machine.
    if (m_gate.displayed->total == 0) {
        showNothing(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "The installed memory is unavailable")));
        return;
    }
    const CardPreferences& p = preferences();
    // The preferences are read on each render, so a changed style, theme or density reaches the
    // header with the next one.
    const Figures f = figures(*m_gate.displayed, p, historyPoints());
    m_card->setHeadline(f.headline);
    m_header->setFigures(f.header);
    m_app->setValue(f.appValue);
    m_wired->setValue(f.wiredValue);
    m_compressed->setValue(f.compressedValue);
    m_compressed->setVisible(f.showsCompressed);
    m_free->setValue(f.freeValue);
    m_pressure->setValue(f.pressureValue);
    // The areaSpectrum header already plots these history points, so the second argument is false
    // for that style alone. No fixed value range is given.
    showHistory(std::nullopt, f.header.style != GraphStyle::areaSpectrum);
    showPlaceholder(false);
}

} // namespace quorvel
