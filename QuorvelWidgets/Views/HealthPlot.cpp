/*
 * Draws in layers: grid and scale first, then the horizontal labels, then the marks under a clip.
 * The healthPlot functions turn values into coordinates inside plotRect(), which follows the
 * widget's current size, so a resize leaves no stale positions. The setters store data and request
 * a repaint, or do nothing when the data is equal. An empty list ends the paint after the grid,
 * and a single point takes a branch of its own.
 */
#include "QuorvelWidgets/Views/HealthPlot.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quorvel {

namespace {

// The left gutter holds the scale's labels and the bottom one the horizontal labels; painting and
// plotRect() both rely on these values.
constexpr double leftGutter = 30;
constexpr double bottomGutter = 16;
constexpr double topInset = 6;
constexpr double rightInset = 8;
// A dot of the single point's symbol area (90 square points) and of the line's points.
constexpr double baselineDotDiameter = 10.7;
constexpr double dotDiameter = 6;

} // namespace

HealthPlot::HealthPlot(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(120);
}

void HealthPlot::setPoints(const QList<BatteryHistoryPoint>& points, healthPlot::Axis axis)
{
    if (points == m_points && axis == m_axis)
        return;
    m_points = points;
    m_axis = axis;
    update();
}

void HealthPlot::setAnnotation(const QString& text)
{
    if (text == m_annotation)
        return;
    m_annotation = text;
    update();
}

QRectF HealthPlot::plotRect() const
{
    // A widget of 200 by 120 gives a plot 162 wide and 98 high; the lower bound of 1 keeps the
    // plot from turning empty or inverted when the widget is smaller than its gutters.
    return QRectF(leftGutter, topInset, std::max(1.0, width() - leftGutter - rightInset),
                  std::max(1.0, height() - topInset - bottomGutter));
}

QList<QPointF> HealthPlot::markPositions() const
{
    return healthPlot::positions(m_points, m_axis, plotRect());
}

QString HealthPlot::xLabel(double value) const
{
    // The value is in the axis's own unit: a cycle count, or seconds since the reference date,
    // which become a local calendar day.
    if (m_axis == healthPlot::Axis::cycleCount)
        return kit::locale().toString(qint64(value));
    return kit::locale().toString(Date(value).toDateTime().toLocalTime().date(), QStringLiteral("d MMM yy"));
}

void HealthPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const QRectF plot = plotRect();
    const QFont small = QuorvelFont::system(8.5, QFont::Normal);
    const QFontMetricsF fm(small);
    p.setFont(small);

    // Grid and the scale's labels.
    for (double value : healthPlot::gridValues()) {
        const double y = healthPlot::yFor(value, plot);
        p.setPen(QPen(withOpacity(colors.secondary, 0.25), 0.5, Qt::DashLine));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(colors.secondary);
        // The box is centred on the grid line and ends 4 short of the plot, so the right-aligned
        // figures do not touch the line.
        p.drawText(QRectF(0, y - fm.height() / 2, leftGutter - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(int(value)));
    }
    p.setPen(QPen(withOpacity(colors.secondary, 0.5), 0.75));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());

    // The code below takes the first mark and dereferences the extremes, so it needs at least one
    // point.
    if (m_points.isEmpty())
        return;
    const QList<QPointF> marks = markPositions();

    // The first and last horizontal values.
    const auto [lo, hi] = std::minmax_element(m_points.cbegin(), m_points.cend(), [this](const auto& a, const auto& b) {
        return m_axis == healthPlot::Axis::date ? a.date < b.date : a.cycleCount < b.cycleCount;
    });
    const auto xOf = [this](const BatteryHistoryPoint& pt) {
        return m_axis == healthPlot::Axis::date ? pt.date.secondsSinceReferenceDate() : double(pt.cycleCount);
    };
    p.setPen(colors.secondary);
    const QRectF labels(plot.left(), plot.bottom() + 2, plot.width(), bottomGutter - 2);
    // With one horizontal value positions() centres the marks, so a single centred label stands
    // under them.
    if (m_points.size() == 1 || xOf(*lo) == xOf(*hi)) {
        p.drawText(labels, Qt::AlignHCenter | Qt::AlignTop, xLabel(xOf(*lo)));
    } else {
        p.drawText(labels, Qt::AlignLeft | Qt::AlignTop, xLabel(xOf(*lo)));
        p.drawText(labels, Qt::AlignRight | Qt::AlignTop, xLabel(xOf(*hi)));
    }

    p.save();
    // The clip is wider by a dot at the left, top and right, so marks on those edges show whole;
    // it stops at the base line, so health below 50 cannot paint over the labels.
    p.setClipRect(plot.adjusted(-dotDiameter, -dotDiameter, dotDiameter, 0));
    if (m_points.size() == 1) {
        const double y = healthPlot::yFor(m_points.front().health, plot);
        QPen rule(withOpacity(colors.blue, 0.4), 1.5, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        rule.setDashPattern({4.0 / 1.5, 4.0 / 1.5}); // 4 on, 4 off, in line widths
        p.setPen(rule);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Qt::NoPen);
        p.setBrush(colors.blue);
        p.drawEllipse(marks.front(), baselineDotDiameter / 2, baselineDotDiameter / 2);
        // This lifts the clip before the annotation, which may reach outside the plot.
        p.restore();
        if (!m_annotation.isEmpty()) {
            const QFont bold = QuorvelFont::system(9, QFont::Bold);
            const QFontMetricsF bm(bold);
            const QSizeF size(bm.horizontalAdvance(m_annotation) + 12, bm.height() + 4);
            QRectF capsule(QPointF(plot.left(), y - size.height() - 3), size);
            // For health 105 the rule is at y 6, so a capsule 3 above it would start over the
            // widget's top; it moves down to 0 and overlaps the rule instead.
            capsule.moveTop(std::max(0.0, capsule.top()));
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(colors.blue, 0.12));
            p.drawRoundedRect(capsule, size.height() / 2, size.height() / 2);
            p.setFont(bold);
            p.setPen(textHue(colors.blue, ViewEnvironment::colorScheme(this)));
            p.drawText(capsule, Qt::AlignCenter, m_annotation);
        }
        return;
    }
    QPainterPath line;
    line.moveTo(marks.front());
    for (qsizetype i = 1; i < marks.size(); ++i)
        line.lineTo(marks[i]);
    p.setPen(QPen(colors.blue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    // The dots come after the line so that they cover its joints.
    p.setPen(Qt::NoPen);
    p.setBrush(colors.blue);
    for (const QPointF& m : marks)
        p.drawEllipse(m, dotDiameter / 2, dotDiameter / 2);
    p.restore();
}

} // namespace quorvel
