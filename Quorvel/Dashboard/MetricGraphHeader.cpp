/*
 * Hosts a single gauge widget and keeps it in step with the latest figures. Construction ends in
 * build(), which creates the gauge; setFigures() limits the fractions, ignores equal figures, and
 * lets needsRebuild() choose between build() and updateInPlace(). updateInPlace() casts the gauge
 * by the current style without a check, so a style must not change without a build. event() builds
 * again when the colour scheme differs from the one the gauge was made for.
 */
#include "Quorvel/Dashboard/MetricGraphHeader.h"

#include "Quorvel/Parts/MetricBar.h"

#include "QuorvelWidgets/Views/ArcGauge.h"
#include "QuorvelWidgets/Views/BatteryCellGauge.h"
#include "QuorvelWidgets/Views/ColorThemeColors.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/LiquidWaveGauge.h"
#include "QuorvelWidgets/Views/LiveAreaGraph.h"
#include "QuorvelWidgets/Views/RadialSegmentsGauge.h"
#include "QuorvelWidgets/Views/RingGauge.h"
#include "QuorvelWidgets/Views/TelemetryEQMeter.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <QHBoxLayout>

namespace quorvel {

namespace {

// Limits the fractions before they are stored or compared: 1.3 becomes 1. An absent barFraction
// stays absent, so the bar goes on following `fraction`.
GraphHeaderFigures clamped(GraphHeaderFigures f)
{
    f.fraction = clampedOrLow(f.fraction, 0.0, 1.0);
    if (f.barFraction)
        f.barFraction = clampedOrLow(*f.barFraction, 0.0, 1.0);
    return f;
}

CardTint barTintOf(const GraphHeaderFigures& f)
{
    return f.barTint.value_or(CardTint::primaryOf(f.theme));
}

// Whether going from `a` to `b` needs a new gauge rather than new values.
bool needsRebuild(const GraphHeaderFigures& a, const GraphHeaderFigures& b)
{
    // The style decides the widget class or a constructor argument, and updateInPlace() hands over
    // no gradient, so neither change can reach an existing gauge.
    if (a.style != b.style || a.theme != b.theme)
        return true;
    switch (b.style) {
    case GraphStyle::gaugeArc:
    case GraphStyle::radialSegments:
        // The caption goes only to the constructors of these two gauges; their setValue() calls do
        // not carry it.
        return a.unitLabel != b.unitLabel;
    case GraphStyle::ledMatrix:
        // Here it is the bar label that only the constructor receives.
        return a.barLabel != b.barLabel;
    case GraphStyle::areaSpectrum:
        // The fallback is drawn only while there is no history.
        return a.barCount != b.barCount || (b.historyPoints.isEmpty() && a.fraction != b.fraction);
    // The other styles get their remaining values through the setters in updateInPlace().
    default:
        return false;
    }
}

} // namespace

// The scheme read here may change once the widget joins a parent, which is why event() checks it
// again on a parent change and on show.
MetricGraphHeader::MetricGraphHeader(GraphHeaderFigures figures, QWidget* parent)
    : QWidget(parent), m_figures(clamped(std::move(figures))), m_scheme(ViewEnvironment::colorScheme(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // build() casts layout() to QHBoxLayout without a check, so the kind of layout must stay the
    // same.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    build();
}

MetricGraphHeader::MetricGraphHeader(GraphStyle style, QWidget* parent)
    : MetricGraphHeader(
          [style] {
              GraphHeaderFigures f;
              f.style = style;
              return f;
          }(),
          parent)
{
}

int MetricGraphHeader::squareSide(GraphStyle style)
{
    switch (style) {
    case GraphStyle::ring:
    case GraphStyle::dottedRing:
        return 68;
    case GraphStyle::gaugeArc:
    case GraphStyle::radialSegments:
        return 96;
    case GraphStyle::liquidWave:
        return 84;
    default:
        return 0;
    }
}

void MetricGraphHeader::setFigures(GraphHeaderFigures figures)
{
    // Limiting first means that a step from 1.2 to 1.5 counts as no change.
    figures = clamped(std::move(figures));
    if (figures == m_figures)
        return;
    // Has to be decided before the move below overwrites the old figures.
    const bool rebuild = needsRebuild(m_figures, figures);
    m_figures = std::move(figures);
    if (rebuild)
        build();
    else
        updateInPlace();
}

void MetricGraphHeader::build()
{
    auto* row = static_cast<QHBoxLayout*>(layout());
    // Later, not now: this may run while the view environment walks the
    // widget tree, which must not meet a deleted widget.
    clearLayout(row);
    ++m_builds;
    // Remembers the scheme whose colours go into the new gauge; event() compares against it.
    m_scheme = ViewEnvironment::colorScheme(this);
    const GraphHeaderFigures& f = m_figures;
    const QList<QColor> colors = gradient(f.theme, m_scheme);
    QWidget* gauge = nullptr;
    switch (f.style) {
    case GraphStyle::bar:
        // A separate barFraction wins: with fraction 0.8 and barFraction 0.3 the bar fills to 0.3.
        gauge = new MetricBar(f.barLabel, f.barValue, f.barFraction.value_or(f.fraction), barTintOf(f));
        break;
    case GraphStyle::batteryIcon:
        gauge = new BatteryCellGauge(f.fraction, colors, f.centerLabel, f.isCharging);
        break;
    case GraphStyle::ring:
    case GraphStyle::dottedRing:
        gauge = new RingGauge(f.fraction, f.style, colors, f.centerLabel);
        break;
    case GraphStyle::gaugeArc:
        gauge = new ArcGauge(f.fraction, colors, track(f.theme, m_scheme), f.centerLabel, f.unitLabel);
        break;
    case GraphStyle::radialSegments:
        gauge = new RadialSegmentsGauge(f.fraction, colors, f.centerLabel, f.unitLabel);
        break;
    case GraphStyle::liquidWave:
        gauge = new LiquidWaveGauge(f.fraction, colors, f.centerLabel);
        break;
    case GraphStyle::ledMatrix:
        gauge = new TelemetryEQMeter(f.fraction, colors, f.barLabel, f.centerLabel);
        break;
    case GraphStyle::areaSpectrum:
        gauge = new LiveAreaGraph(f.historyPoints, f.barCount, f.fraction, colors, f.centerLabel);
        break;
    }
    // The QPointer turns null by itself if the gauge is destroyed.
    m_gauge = gauge;
    const int side = squareSide(f.style);
    if (side > 0) {
        gauge->setFixedSize(side, side);
        // Equal stretches on both sides keep the square gauge in the middle.
        row->addStretch(1);
        row->addWidget(gauge);
        row->addStretch(1);
    } else {
        gauge->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(gauge, 1);
    }
}

// Pushes the current figures into the existing gauge. Each cast must name the class that build()
// creates for the same style, so a new style needs a case in both switches.
void MetricGraphHeader::updateInPlace()
{
    const GraphHeaderFigures& f = m_figures;
    switch (f.style) {
    case GraphStyle::bar:
        static_cast<MetricBar*>(m_gauge.data())->setValues(f.barLabel, f.barValue, f.barFraction.value_or(f.fraction), barTintOf(f));
        break;
    case GraphStyle::batteryIcon:
        static_cast<BatteryCellGauge*>(m_gauge.data())->setValue(f.fraction, f.centerLabel, f.isCharging);
        break;
    case GraphStyle::ring:
    case GraphStyle::dottedRing:
        static_cast<RingGauge*>(m_gauge.data())->setValue(f.fraction, f.centerLabel);
        break;
    case GraphStyle::gaugeArc:
        static_cast<ArcGauge*>(m_gauge.data())->setValue(f.fraction, f.centerLabel);
        break;
    case GraphStyle::radialSegments:
        static_cast<RadialSegmentsGauge*>(m_gauge.data())->setValue(f.fraction, f.centerLabel);
        break;
    case GraphStyle::liquidWave:
        static_cast<LiquidWaveGauge*>(m_gauge.data())->setValue(f.fraction, f.centerLabel);
        break;
    case GraphStyle::ledMatrix:
        static_cast<TelemetryEQMeter*>(m_gauge.data())->setValue(f.fraction, f.centerLabel);
        break;
    case GraphStyle::areaSpectrum:
        static_cast<LiveAreaGraph*>(m_gauge.data())->setPoints(f.historyPoints, f.centerLabel);
        break;
    }
}

bool MetricGraphHeader::event(QEvent* event)
{
    // The gauges hold colours resolved for one scheme: a new scheme needs new gauges.
    const QEvent::Type type = event->type();
    // Comparing the scheme keeps other environment changes, and each ordinary show, from replacing
    // the gauge.
    if ((type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        && ViewEnvironment::colorScheme(this) != m_scheme)
        build();
    return QWidget::event(event);
}

} // namespace quorvel
