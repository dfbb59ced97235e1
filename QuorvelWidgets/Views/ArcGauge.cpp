/*
 * Draws a gauge arc and its labels from a stored fraction. The constructor and setValue both bring
 * the fraction into range and store it, and paintEvent works out everything else anew: the
 * geometry from the current size, the colours from the environment. Nothing derived from size or
 * scheme is kept in the fields set here, so a repaint is enough after either changes. Track, ticks
 * and fill are painted in that order, each over the one before, and the labels come last.
 */
#include "QuorvelWidgets/Views/ArcGauge.h"

#include "QuorvelWidgets/Views/FitText.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QLinearGradient>
#include <QPainter>

namespace quorvel {

ArcGauge::ArcGauge(double fraction, QList<QColor> gradient, QColor track, std::optional<QString> centerLabel,
                   std::optional<QString> unitLabel, QWidget* parent)
    : QWidget(parent)
    , m_fraction(clampedOrLow(fraction, 0.0, 1.0))
    , m_gradient(std::move(gradient), {&SystemColors::accent})
    , m_track(track)
    , m_centerLabel(std::move(centerLabel))
    , m_unitLabel(std::move(unitLabel))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

// The gradient, track colour and unit stay as constructed; passing no label removes the value
// text.
void ArcGauge::setValue(double fraction, std::optional<QString> centerLabel)
{
    m_fraction = clampedOrLow(fraction, 0.0, 1.0);
    m_centerLabel = std::move(centerLabel);
    update();
}

void ArcGauge::paintEvent(QPaintEvent*)
{
    const ArcGaugeGeometry g = ArcGaugeGeometry::make(m_fraction, size());
    const SystemColors colors = ViewEnvironment::colors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    if (g.drawable) {
        QPen trackPen(Qt::black, ArcGaugeGeometry::lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        trackPen.setMiterLimit(10);
        m_fill.stroke(p, paint::arc(g.center, g.radius, ArcGaugeGeometry::startDegrees, ArcGaugeGeometry::startDegrees + ArcGaugeGeometry::sweepDegrees),
                      trackPen, m_track, size());
        const QPen tickPen(withOpacity(colors.secondary, 0.35), 1.5, Qt::SolidLine, Qt::FlatCap);
        p.setPen(tickPen);
        for (const QLineF& tick : g.ticks)
            p.drawLine(tick);
        // An empty gauge has no end angle, so the round cap leaves no dot at the start. At 0.5 the
        // fill ends at 150 + 240 × 0.5 = 270°, the top of the arc.
        if (g.fillEndDegrees) {
            QLinearGradient shade(g.gradientLine.p1(), g.gradientLine.p2());
            shade.setStops(paint::evenStops(m_gradient.resolve(colors)));
            QPen fillPen(Qt::black, ArcGaugeGeometry::lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
            fillPen.setMiterLimit(10);
            m_fill.stroke(p, paint::arc(g.center, g.radius, ArcGaugeGeometry::startDegrees, *g.fillEndDegrees), fillPen, shade, size());
        }
    }

    // Labels stack up from 6 points above the bottom edge: the value over the unit.
    const double width = g.labelColumn.width();
    // The label column is set even when the view is too small for an arc, so the texts are still
    // drawn then.
    double bottom = g.labelColumn.bottom();
    p.setRenderHint(QPainter::TextAntialiasing);
    if (m_unitLabel) {
        // The UTF-8 buffer is a temporary that lives until the end of this statement, so its
        // pointer must not be kept for later use.
        const FitText unit = FitText::fit(kit::tr(m_unitLabel->toUtf8().constData()), QuorvelFont::unit(), width, 0.6);
        const double h = QFontMetricsF(unit.font).height();
        p.setFont(unit.font);
        p.setPen(colors.secondary);
        p.drawText(QRectF(g.labelColumn.left(), bottom - h, width, h), Qt::AlignCenter | Qt::TextSingleLine, unit.text);
        // Lifts the value by the unit's height; without a unit the value takes the bottom place
        // itself.
        bottom -= h;
    }
    if (m_centerLabel) {
        const FitText value = FitText::fit(*m_centerLabel, QuorvelFont::metric(), width, 0.4);
        const double h = QFontMetricsF(value.font).height();
        p.setFont(value.font);
        p.setPen(colors.primary);
        p.drawText(QRectF(g.labelColumn.left(), bottom - h, width, h), Qt::AlignCenter | Qt::TextSingleLine, value.text);
    }
}

} // namespace quorvel
