/*
 * Shows a percentage history as a fixed-height widget. The points, fallback level and badge text
 * are kept as given, and paintEvent works the figure out from them through LiveAreaGeometry::make
 * at the current size. Layers go from back to front: guides, area, line, end dot, badge, so the
 * badge covers whatever runs beneath it.
 */
#include "QuorvelWidgets/Views/LiveAreaGraph.h"

#include "QuorvelWidgets/Views/LiveAreaGeometry.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <QLinearGradient>
#include <QPainter>

namespace quorvel {

namespace {
QFont badgeFont() { return QuorvelFont::system(10, QFont::Bold, QuorvelFont::Design::rounded); }
} // namespace

LiveAreaGraph::LiveAreaGraph(QList<HistoryPoint> points, int barCount, double fallbackFraction, QList<QColor> gradient,
                             QString badgeText, QWidget* parent)
    : QWidget(parent)
    , m_points(std::move(points))
    , m_barCount(barCount)
    , m_fallbackFraction(clampedOrLow(fallbackFraction, 0.0, 1.0))
    , m_gradient(std::move(gradient), {&SystemColors::cyan, &SystemColors::blue})
    , m_badgeText(std::move(badgeText))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Points and badge text change together before the one repaint, so no frame pairs a new line with
// an old value.
void LiveAreaGraph::setPoints(QList<HistoryPoint> points, QString badgeText)
{
    m_points = std::move(points);
    m_badgeText = std::move(badgeText);
    update();
}

QRectF LiveAreaGraph::badgeRect() const
{
    // Measured with the same font that paintEvent draws with; otherwise the capsule would not fit
    // its text.
    const QFontMetricsF m(badgeFont());
    // An empty text keeps only its padding: a 12 × 4 capsule.
    const double w = m.horizontalAdvance(m_badgeText) + 12;
    const double h = (m_badgeText.isEmpty() ? 0.0 : m.height()) + 4;
    return QRectF(width() - w, 0, w, h);
}

void LiveAreaGraph::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const QList<QColor> gradient = m_gradient.resolve(colors);
    const QColor first = gradient.constFirst();
    const QColor last = gradient.constLast();
    const double W = width();
    // The class's own constant `height` hides the widget's method, so the call has to be
    // qualified.
    const double H = QWidget::height();
    const LiveAreaGeometry g = LiveAreaGeometry::make(m_points, m_barCount, m_fallbackFraction, size());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    QPen guide(withOpacity(colors.secondary, 0.14), 0.75, Qt::CustomDashLine, Qt::FlatCap);
    // With a 0.75 pen, 3 / 0.75 = 4 line widths, which is 3 points.
    guide.setDashPattern({3 / 0.75, 3 / 0.75});  // 3 on, 3 off in points (Qt counts in line widths)
    p.setPen(guide);
    for (double y : g.guideLines)
        p.drawLine(QPointF(0, y), QPointF(W, y));

    QLinearGradient shade(QPointF(0, 0), QPointF(0, H));
    shade.setColorAt(0.0, withOpacity(first, 0.42));
    shade.setColorAt(1.0, withOpacity(last, 0.04));
    m_areaFill.fill(p, g.area, shade, size());

    QLinearGradient stroke(QPointF(0, 0), QPointF(W, 0));
    stroke.setColorAt(0.0, first);
    stroke.setColorAt(1.0, last);
    m_lineFill.stroke(p, g.line, QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), stroke, size());

    // The geometry holds at least two positions even without history, so back() is valid and the
    // dot then sits at the fallback level on the right edge.
    const QPointF end = g.positions.back();
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(last, 0.28));
    p.drawEllipse(end, 5.0, 5.0);
    p.setBrush(last);
    p.drawEllipse(end, 2.5, 2.5);

    // The badge: a capsule behind the text (a plain translucent fill stands in for the material).
    const QRectF badge = badgeRect();
    p.setBrush(withOpacity(ViewEnvironment::theme(this).surfaceRaised, 0.72));
    // A corner radius of half the height makes both ends full semicircles.
    p.drawRoundedRect(badge, badge.height() / 2, badge.height() / 2);
    p.setFont(badgeFont());
    p.setPen(colors.primary);
    p.drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, m_badgeText);
}

} // namespace quorvel
