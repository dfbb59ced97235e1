/*
 * Paints the segmented gauge from a stored fraction, label and optional unit. Each paint asks
 * RadialSegmentsGeometry for the bars, strokes them, and then fits the text into the space they
 * leave free. Nothing is cached between paints, so setValue() only stores its arguments and
 * schedules a repaint, and a new size or colour scheme is picked up the next time the widget is
 * painted.
 */
#include "QuorvelWidgets/Views/RadialSegmentsGauge.h"

#include "QuorvelWidgets/Views/FitText.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QPainter>

#include <algorithm>

namespace quorvel {

RadialSegmentsGauge::RadialSegmentsGauge(double fraction, QList<QColor> gradient, QString centerLabel,
                                         std::optional<QString> unitLabel, QWidget* parent)
    : QWidget(parent)
    , m_fraction(clampedOrLow(fraction, 0.0, 1.0))
    , m_gradient(std::move(gradient), {&SystemColors::cyan, &SystemColors::blue})
    , m_centerLabel(std::move(centerLabel))
    , m_unitLabel(std::move(unitLabel))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void RadialSegmentsGauge::setValue(double fraction, QString centerLabel)
{
    m_fraction = clampedOrLow(fraction, 0.0, 1.0);
    m_centerLabel = std::move(centerLabel);
    update();
}

void RadialSegmentsGauge::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const QList<QColor> gradient = m_gradient.resolve(colors);
    // With a single colour there is no second tone to switch to, so the geometry marks the lit
    // bars as `first`.
    const RadialSegmentsGeometry g = RadialSegmentsGeometry::make(m_fraction, size(), gradient.size() == 1);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    const QPen unlit(withOpacity(colors.secondary, 0.18), RadialSegmentsGeometry::coreWidth, Qt::SolidLine, Qt::RoundCap);
    for (const auto& s : g.segments) {
        if (s.tone == RadialSegmentsGeometry::Tone::unlit) {
            p.setPen(unlit);
            p.drawLine(s.line);
            continue;
        }
        const QColor c = s.tone == RadialSegmentsGeometry::Tone::last ? gradient.constLast() : gradient.constFirst();
        // The wide translucent stroke goes down first so that the opaque core lies on top of its
        // own glow.
        p.setPen(QPen(withOpacity(c, 0.32), RadialSegmentsGeometry::glowWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s.line);
        p.setPen(QPen(c, RadialSegmentsGeometry::coreWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s.line);
    }

    // Value over unit, the pair centred in the view below 4 points of top padding.
    p.setRenderHint(QPainter::TextAntialiasing);
    const double width = g.labelBlock.width();
    // The metric font is the starting point; the loop below may shrink it further, because this
    // fit looks at the width alone.
    FitText value = FitText::fit(m_centerLabel, QuorvelFont::metric(), width, 0.4);
    std::optional<FitText> unit;
    double unitHeight = 0;
    if (m_unitLabel) {
        const QString text = kit::locale().toUpper(kit::tr(m_unitLabel->toUtf8().constData()));
        // The unit is upper-cased after translation, by the rules of the kit's locale. The 9 asked
        // for is raised to 11 by system(), and the unit's size stays fixed while the value
        // shrinks.
        unit = FitText::fit(text, QuorvelFont::system(9, QFont::DemiBold), width, 1.0);
        unitHeight = QFontMetricsF(unit->font).height();
    }
    // The figure's ink stays inside the clear disc within the segments (their
    // glow included): on a small gauge the figure fitted to the width alone
    // reached over the lit segments, where no one ink reads on all of them.
    const double clear = g.outerRadius - RadialSegmentsGeometry::segmentLength - RadialSegmentsGeometry::glowWidth / 2 - 1;
    double valueHeight = 0;
    double y = 0;
    // Shrinks the value by a tenth per pass until its ink fits the clear disc. In a 120-point view
    // the outer radius is 55.2, so the disc's radius is 55.2 - 11 - 3 - 1 = 40.2. The floor of 6
    // typographic points guarantees an end, and a disc without any radius stops the loop at once.
    for (;;) {
        const QFontMetricsF metrics(value.font);
        valueHeight = metrics.height();
        const double blockHeight = 4 + valueHeight + (unit ? 1 + unitHeight : 0);
        // Recomputed on each pass because a smaller value moves the whole block. With a height of
        // 120, a value 30 high and a unit 12 high, the block is 4 + 30 + 1 + 12 = 47 and y is 36.5
        // + 4 = 40.5.
        y = (height() - blockHeight) / 2 + 4;
        // The tight rectangle is relative to the baseline origin, so it is moved by half the
        // advance and by the ascent to where drawText() will put the glyphs.
        const QRectF ink = metrics.tightBoundingRect(value.text)
                               .translated(g.center.x() - metrics.horizontalAdvance(value.text) / 2, y + metrics.ascent());
        const auto inside = [&](QPointF corner) { return QLineF(g.center, corner).length() <= clear; };
        const double size = value.font.pointSizeF();
        if (clear <= 0 || size <= 6 || (inside(ink.topLeft()) && inside(ink.topRight()) && inside(ink.bottomLeft()) && inside(ink.bottomRight())))
            break;
        value.font.setPointSizeF(std::max(6.0, size * 0.9));
    }
    p.setFont(value.font);
    p.setPen(colors.primary);
    p.drawText(QRectF(g.labelBlock.left(), y, width, valueHeight), Qt::AlignCenter | Qt::TextSingleLine, value.text);
    if (unit) {
        y += valueHeight + 1;
        p.setFont(unit->font);
        p.setPen(colors.secondary);
        p.drawText(QRectF(g.labelBlock.left(), y, width, unitHeight), Qt::AlignCenter | Qt::TextSingleLine, unit->text);
    }
}

} // namespace quorvel
