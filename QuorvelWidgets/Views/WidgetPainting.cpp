/*
 * Draws the parts the widgets share, from lines of text and symbols to rings, bars and rows of
 * figures, in rectangles the caller has worked out. textWidth() and lineHeight() measure with the
 * same kind of font metrics that text() elides with, so a layout built on them matches what is
 * drawn. stats() rests on these three, and localized() prepares strings for them. Nothing is kept
 * between calls except the colours behind inks().
 */
#include "QuorvelWidgets/Views/WidgetPainting.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quorvel::widgetpaint {

const Inks& inks()
{
    // Built on the first call and shared from then on, so callers may hold references into it.
    static const Inks value = [] {
        const SystemColors hues = SystemColors::forScheme(ColorScheme::dark);
        // The faintest ink still reads 4.5:1 on the darkest widget faces
        // (headings and stat labels are small text); 36 % read 3:1.
        return Inks{hues.primary, QColor(235, 235, 245, 158), QColor(235, 235, 245, 140), hues};
    }();
    return value;
}

QFont font(double size, QFont::Weight weight, QuorvelFont::Design design, double tracking)
{
    // A desktop widget is a tile of fixed size whose layout was measured for
    // these sizes: its text keeps them rather than the views' smallest size.
    QFont f = QuorvelFont::resized(QuorvelFont::system(size, weight, design), size);
    // Zero leaves the font's own letter spacing as it is.
    if (tracking != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return f;
}

double textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

double lineHeight(const QFont& font)
{
    return QFontMetricsF(font).height();
}

void text(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& color, int flags)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    // The half unit of slack keeps a text whole in a rectangle exactly as wide as textWidth()
    // says, where rounding could otherwise cost it its last letters.
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width() + 0.5);
    painter.drawText(rect, flags | Qt::TextSingleLine, shown);
    painter.restore();
}

void symbol(QPainter& painter, const QRectF& rect, const QString& name, double size, const QColor& color)
{
    SymbolIcons::draw(painter, rect, name, size, color);
}

void ring(QPainter& painter, const QRectF& rect, double lineWidth, const QBrush& track, const QBrush& progress,
          double fraction)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPointF center = rect.center();
    // A stroke lies half on each side of its path, so the radius gives up half the line width to
    // stay inside the rectangle: a square of 70 with a line of 7 gives 35 - 3.5 = 31.5.
    const double radius = std::min(rect.width(), rect.height()) / 2 - lineWidth / 2;
    painter.setPen(QPen(track, lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(center, radius, radius);
    // std::clamp lets a NaN through, so a fraction that is not finite becomes 0 first; infinity
    // thus gives an empty ring, not a full one.
    const double f = std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0);
    if (f > 0) {
        painter.setPen(QPen(progress, lineWidth, Qt::SolidLine, Qt::RoundCap));
        // The arc starts at the top, -90 degrees; a fraction of 0.25 ends it at 0, on the right.
        painter.drawPath(paint::arc(center, radius, -90, -90 + 360 * f));
    }
    painter.restore();
}

void capsuleBar(QPainter& painter, const QRectF& rect, const QBrush& track, const QBrush& fill, double fraction,
                double minimumWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double radius = rect.height() / 2;
    painter.setBrush(track);
    painter.drawPath(paint::roundedRect(rect, radius));
    const double f = std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0);
    // The minimum holds even at a fraction of 0, and the track's width caps it: on a track of 100
    // with a minimum of 5, 0.02 gives 5 and 0.5 gives 50. A minimum equal to the height makes the
    // shortest fill a circle.
    const double width = std::min(rect.width(), std::max(f * rect.width(), minimumWidth));
    painter.setBrush(fill);
    painter.drawPath(paint::roundedRect(QRectF(rect.left(), rect.top(), width, rect.height()), radius));
    painter.restore();
}

void divider(QPainter& painter, double x, double top, double bottom, double opacity)
{
    painter.save();
    painter.setPen(QPen(withOpacity(QColor(255, 255, 255, 60), opacity * 3), 1.0));
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.restore();
}

void stats(QPainter& painter, const QRectF& area, const QList<Stat>& stats, const QFont& labelFont,
           const QFont& valueFont, double spacing, double labelGap, const QColor& labelColor)
{
    if (stats.isEmpty())
        return;
    // A column is as wide as the wider of its label and its value. The fonts are parameters
    // because the row is measured again once they shrink.
    const auto widths = [&](const QFont& label, const QFont& value) {
        QList<double> out;
        for (const Stat& stat : stats)
            out.append(std::max(textWidth(label, stat.label), textWidth(value, stat.value)));
        return out;
    };
    const auto sum = [](const QList<double>& values) { return std::accumulate(values.cbegin(), values.cend(), 0.0); };
    const double gaps = static_cast<double>(stats.size() - 1);
    QFont label = labelFont;
    QFont value = valueFont;
    QList<double> columns = widths(label, value);
    double gap = spacing;
    // Three columns of 180 in all, 12 apart, need 204; in an area of 200 the gap becomes 20 / 2 =
    // 10. It stops at 4, and a single column has no gap to divide by.
    if (sum(columns) + gap * gaps > area.width() && gaps > 0)
        gap = std::max(4.0, (area.width() - sum(columns)) / gaps);
    const double natural = sum(columns) + gap * gaps;
    if (natural > area.width()) {
        // Columns of 220 in an area of 200 leave the gap at 4, so the fonts scale by 192 / 220,
        // about 0.87.
        const double scale = std::max(0.8, (area.width() - gap * gaps) / sum(columns));
        label = QuorvelFont::resized(label, QuorvelFont::sizeOf(labelFont) * scale);
        value = QuorvelFont::resized(value, QuorvelFont::sizeOf(valueFont) * scale);
        columns = widths(label, value);
    }
    double x = area.left();
    const double labelHeight = lineHeight(label);
    for (qsizetype i = 0; i < stats.size(); ++i) {
        // A column gets at most what is left of the area, and never a negative width once x has
        // passed the right edge.
        const double shown = std::min(columns[i], std::max(0.0, area.right() - x));
        text(painter, QRectF(x, area.top(), shown, labelHeight), stats[i].label, label, labelColor);
        text(painter, QRectF(x, area.top() + labelHeight + labelGap, shown, lineHeight(value)), stats[i].value, value,
             stats[i].valueColor);
        x += columns[i] + gap;
    }
}

QString localized(const char* key, std::initializer_list<qint64> numbers)
{
    QString out = kit::tr(key);
    for (qint64 n : numbers) {
        // Each number takes the first place still open. Numbers beyond the last place are dropped,
        // and places without a number stay in the text.
        const qsizetype at = out.indexOf(QLatin1String("%lld"));
        if (at < 0)
            break;
        out.replace(at, 4, QString::number(n));
    }
    // Done after the numbers: "%lld%%" with 85 becomes "85%%" and then "85%".
    out.replace(QLatin1String("%%"), QLatin1String("%"));
    return out;
}

} // namespace quorvel::widgetpaint
