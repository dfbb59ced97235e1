/*
 * Paints a short history as bars, as a filled line, or as two areas mirrored about the middle. A
 * paint cuts both series to their newest samples, has the sparkline functions turn them into
 * rectangles or points, and fills those with the tints. Areas go through ShapeFill members that
 * keep their gradient images from one paint to the next. New points replace the old lists and
 * schedule a repaint.
 */
#include "QuorvelWidgets/Views/Sparkline.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <QLinearGradient>
#include <QPainter>

namespace quorvel {

namespace {

void drawArea(QPainter& p, const sparkline::Area& area, const QColor& tint, double height, ShapeFill& gradientFill, QSize deviceSize)
{
    // Also protects the front() calls below, since a series that is too short comes back with
    // empty lists.
    if (area.line.size() < 2)
        return;
    QPainterPath fill(area.outline.front());
    for (qsizetype i = 1; i < area.outline.size(); ++i)
        fill.lineTo(area.outline[i]);
    // The outline ends at the baseline under its first point; closing adds the last edge back up.
    fill.closeSubpath();
    // The gradient runs from the box's top edge down in both orientations.
    QLinearGradient shade(QPointF(0, 0), QPointF(0, height));
    shade.setColorAt(0.0, withOpacity(tint, 0.35));
    shade.setColorAt(1.0, withOpacity(tint, 0.02));
    gradientFill.fill(p, fill, shade, deviceSize);

    QPainterPath line(area.line.front());
    for (qsizetype i = 1; i < area.line.size(); ++i)
        line.lineTo(area.line[i]);
    // Black has no effect on the result: stroke() uses the pen's shape and takes its colour
    // separately. The line comes after the fill so that it lies on top, and its plain colour
    // leaves the kept gradient alone.
    QPen pen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    gradientFill.stroke(p, line, pen, withOpacity(tint, 0.9), deviceSize);
}

} // namespace

Sparkline::Sparkline(QList<HistoryPoint> points, int barCount, std::optional<ValueRange> domain, QColor tint, SparkStyle style,
                     QList<HistoryPoint> secondaryPoints, QColor secondaryTint, QWidget* parent)
    : QWidget(parent)
    , m_points(std::move(points))
    , m_barCount(barCount)
    , m_domain(domain)
    , m_tint(tint)
    , m_style(style)
    , m_secondaryPoints(std::move(secondaryPoints))
    , m_secondaryTint(secondaryTint)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Uses the same test as paintStrip(), and the two must stay in step.
bool Sparkline::isShowingData() const
{
    return sparkline::window(m_points, m_barCount).size() >= 2;
}

// Leaving out the second list empties that series instead of keeping its old points.
void Sparkline::setPoints(QList<HistoryPoint> points, QList<HistoryPoint> secondaryPoints)
{
    m_points = std::move(points);
    m_secondaryPoints = std::move(secondaryPoints);
    update();
}

QSize Sparkline::sizeHint() const
{
    return QSize(120, height);
}

void Sparkline::paintStrip(QPainter& p, QSizeF size) const
{
    const QList<double> primary = sparkline::window(m_points, m_barCount);
    if (primary.size() < 2)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    switch (m_style) {
    case SparkStyle::bars: {
        const QColor fill = withOpacity(m_tint, 0.7);
        for (const QRectF& bar : sparkline::bars(primary, m_barCount, m_domain, size))
            p.fillPath(paint::roundedRect(bar, 1.0), fill);
        break;
    }
    case SparkStyle::area:
        drawArea(p, sparkline::area(primary, m_barCount, m_domain, size, false), m_tint, size.height(), m_primaryFill, size.toSize());
        break;
    case SparkStyle::mirrored: {
        // At a height of 28 each half gets 14. Without a domain, each series is scaled by its own
        // largest value; a given domain applies to both.
        const QSizeF half(size.width(), size.height() * 0.5);
        drawArea(p, sparkline::area(primary, m_barCount, m_domain, half, false), m_tint, half.height(), m_primaryFill, size.toSize());
        p.save();
        // Puts y = 0 on the middle line for the hanging half. The device size passed on is still
        // the full strip, because a mask of half the height would cut this part off.
        p.translate(0, half.height());
        const QList<double> secondary = sparkline::window(m_secondaryPoints, m_barCount);
        // A fill object of its own, because tint and transform differ from the upper half; sharing
        // one would render both gradients again on each paint.
        drawArea(p, sparkline::area(secondary, m_barCount, m_domain, half, true), m_secondaryTint, half.height(), m_secondaryFill, size.toSize());
        p.restore();
        break;
    }
    }
}

void Sparkline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintStrip(p, size());
}

} // namespace quorvel
