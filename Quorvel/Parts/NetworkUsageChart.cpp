/*
 * Turns usage points into bars and an average line once per input change, then paints from those
 * stored lists. The constructor and setInputs() both go through compute(), which also fixes the
 * widget's height, so points, figures and height stay in step. Painting first finds the axis
 * scale, then the plot rectangle that the tick labels leave over, and only then draws. Grid lines,
 * bars and the average line share one mapping from bytes to pixels, so they can be read against
 * each other.
 */
#include "Quorvel/Parts/NetworkUsageChart.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quorvel {


NetworkUsageChart::NetworkUsageChart(QList<DailyNetworkUsagePoint> points, networkUsageFigures::Filter filter, bool monthly,
                                     QTimeZone calendar, QWidget* parent)
    : QWidget(parent), m_points(std::move(points)), m_filter(filter), m_monthly(monthly), m_calendar(std::move(calendar))
{
    setObjectName(QStringLiteral("networkUsageChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    compute();
}

void NetworkUsageChart::setInputs(QList<DailyNetworkUsagePoint> points, networkUsageFigures::Filter filter, bool monthly)
{
    m_points = std::move(points);
    m_filter = filter;
    m_monthly = monthly;
    compute();
    updateGeometry();
    update();
}

void NetworkUsageChart::setDimmed(bool dimmed)
{
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    update();
}

void NetworkUsageChart::compute()
{
    m_bars = m_monthly ? networkUsageFigures::monthlyBars(m_points, m_filter, m_calendar) : networkUsageFigures::dailyBars(m_points, m_filter);
    // An empty line is how the monthly view drops the average: paintEvent() then leaves it out of
    // the scale, the plot and the legend.
    m_line = m_monthly ? QList<DailyAverage>{} : networkUsageFigures::averageLine(m_points, m_filter);
    // The height depends on the points just stored: going from one point to two moves it from 120
    // to 200.
    setFixedHeight(showsPlaceholder() ? placeholderHeight : chartHeight);
}

QSize NetworkUsageChart::sizeHint() const
{
    return {420, showsPlaceholder() ? placeholderHeight : chartHeight};
}

void NetworkUsageChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    // While a range loads the figures fade under the spinner; the texts naming
    // them keep their ink, so they stay readable.
    const auto figures = [&] { p.setOpacity(m_dimmed ? 0.35 : 1.0); };
    // Opacity stays set on the painter until changed, so each drawing step below calls the
    // matching one of these two first.
    const auto texts = [&] { p.setOpacity(1.0); };
    if (showsPlaceholder()) {
        p.setPen(colors.secondary);
        p.setFont(QuorvelFont::system(12, QFont::Normal));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not enough history yet to draw a chart")));
        return;
    }

    double highest = 0;
    for (const networkUsageFigures::Bar& bar : m_bars)
        highest = std::max(highest, double(bar.height()));
    for (const DailyAverage& a : m_line)
        highest = std::max(highest, a.average);
    const QList<qint64> ticks = networkUsageFigures::axisTicks(highest);
    // Without traffic the only tick is 0, and the floor of 1 keeps yOf() from dividing by zero.
    const double top = std::max<double>(1.0, double(ticks.last()));

    const QFont axisFont = QuorvelFont::system(9, QFont::Normal);
    p.setFont(axisFont);
    const QFontMetricsF metrics(axisFont);
    // The widest tick label has to be known before the plot, whose width is what the labels leave
    // over.
    double labelWidth = 0;
    for (qint64 tick : ticks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Format::bytes(quint64(std::max<qint64>(0, tick)))));
    const double legendHeight = metrics.height() + 6;
    // The half line above the plot makes room for the top tick's label, which is centred on its
    // grid line. With a text height of 12 in a widget 200 high, the legend takes 18 and the plot
    // 200 - 18 - 18 - 6 = 158, from 6 to 164. Dates then start at 167 and the legend at 184.
    const QRectF plot(2, metrics.height() / 2, width() - labelWidth - 10, height() - metrics.height() * 1.5 - legendHeight - 6);
    const auto yOf = [&](double value) { return plot.bottom() - plot.height() * std::clamp(value / top, 0.0, 1.0); };

    // Grid lines and the trailing labels.
    for (qint64 tick : ticks) {
        const double y = yOf(double(tick));
        figures();
        p.setPen(QPen(withOpacity(colors.secondary, 0.35), 0.5));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right() + 3, y));
        texts();
        p.setPen(colors.secondary);
        p.drawText(QRectF(plot.right() + 6, y - metrics.height() / 2, labelWidth + 4, metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, Format::bytes(quint64(std::max<qint64>(0, tick))));
    }

    // Bars: Wi-Fi at the bottom, cellular stacked on it.
    const qsizetype count = m_bars.size();
    // A plot 300 wide with 30 bars gives slots of 10, bars of 7 and a first centre 5 from the left
    // edge. Two days in the same month make a single monthly bar, so a count of 1 is possible
    // here.
    const double slot = plot.width() / double(std::max<qsizetype>(1, count));
    const double barWidth = std::max(1.0, slot * 0.7);
    const auto xCentre = [&](qsizetype i) { return plot.left() + slot * (double(i) + 0.5); };
    figures();
    p.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < count; ++i) {
        const networkUsageFigures::Bar& bar = m_bars[i];
        const double x = xCentre(i) - barWidth / 2;
        // Both edges are mapped from byte values, so the cellular part begins exactly where Wi-Fi
        // ends. With a top of 1000 and a plot 100 high, 300 Wi-Fi and 200 cellular fill the lowest
        // 30 and the next 20.
        const double wifiTop = yOf(double(bar.wifi));
        const double stackTop = yOf(double(bar.height()));
        p.setBrush(colors.blue);
        p.drawRect(QRectF(x, wifiTop, barWidth, plot.bottom() - wifiTop));
        p.setBrush(colors.orange);
        p.drawRect(QRectF(x, stackTop, barWidth, wifiTop - stackTop));
    }

    // The average line over the bars, in the bars' order (oldest first).
    if (!m_line.isEmpty()) {
        QPainterPath path;
        // Averages are matched to bars by index, not by date, so both lists must run in the same
        // order. The second bound stops at the shorter list.
        for (qsizetype i = 0; i < m_line.size() && i < count; ++i) {
            const QPointF at(xCentre(i), yOf(m_line[i].average));
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        QPen dashed(colors.primary, 1.5);
        // Dash lengths count in pen widths, so dividing by 1.5 gives dashes of 4 and gaps of 3
        // pixels.
        dashed.setDashPattern({4.0 / 1.5, 3.0 / 1.5});
        p.setPen(dashed);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    // Dates under the first, middle and last bars.
    texts();
    p.setPen(colors.secondary);
    // The two size checks keep an index from being listed twice: 30 bars label 0, 15 and 29, two
    // bars label 0 and 1, and a single bar labels 0.
    QList<qsizetype> labelled{0};
    if (count > 2)
        labelled.append(count / 2);
    if (count > 1)
        labelled.append(count - 1);
    for (qsizetype i : labelled) {
        const QString text = networkUsageFigures::barLabel(m_bars[i].position, m_monthly, m_calendar, kit::locale());
        const double w = metrics.horizontalAdvance(text);
        // A date centred under an outer bar could stick out past the plot, so it is pushed back
        // inside.
        const double x = std::clamp(xCentre(i) - w / 2, plot.left(), plot.right() - w);
        p.drawText(QRectF(x, plot.bottom() + 3, w + 2, metrics.height()), Qt::AlignLeft, text);
    }

    // The legend.
    double x = plot.left();
    const double legendY = plot.bottom() + metrics.height() + 8;
    const auto legend = [&](const QColor& c, const QString& text) {
        figures();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QRectF(x, legendY + metrics.height() / 2 - 3.5, 7, 7));
        texts();
        p.setPen(colors.secondary);
        p.drawText(QPointF(x + 11, legendY + metrics.ascent()), text);
        // x is captured by reference, so each entry moves the start of the next: a text 30 wide
        // shifts it by 11 + 30 + 14 = 55. The average sample below relies on this as well.
        x += 11 + metrics.horizontalAdvance(text) + 14;
    };
    if (m_filter != networkUsageFigures::Filter::cellular)
        legend(colors.blue, QStringLiteral("Wi-Fi"));
    if (m_filter != networkUsageFigures::Filter::wifi)
        legend(colors.orange, QStringLiteral("Cellular"));
    if (!m_line.isEmpty()) {
        QPen dashed(colors.primary, 1.5);
        dashed.setDashPattern({4.0 / 1.5, 3.0 / 1.5});
        figures();
        p.setPen(dashed);
        const double y = legendY + metrics.height() / 2;
        p.drawLine(QPointF(x, y), QPointF(x + 16, y));
        texts();
        p.setPen(colors.secondary);
        p.drawText(QPointF(x + 20, legendY + metrics.ascent()), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Average")));
    }
}

} // namespace quorvel
