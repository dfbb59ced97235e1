/*
 * Works out where the canvas's overlays lie and draws two of them. The make functions and
 * textCardCentre are plain arithmetic on points and sizes, and the paint functions only stroke and
 * fill what a finished figure holds, so positions are settled before a painter is touched. The
 * ruler is placed in view points but measured in picture pixels, and RulerFigure::make is where
 * the two meet. Both paint functions save and restore the painter, so the caller's pen, brush and
 * font survive.
 */
#include "Quorvel/Capture/CanvasOverlays.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

constexpr double selectionGrowth = 5;
constexpr double smallestOutline = 24;
constexpr double barEdgeMargin = 12;
constexpr double barOffset = 26;
constexpr double barRoomAbove = 52;
constexpr double barHalfHeight = 22;
constexpr double textBarHalfWidth = 165;
constexpr double barHalfWidthOther = 105;
constexpr double cardHalfWidth = 161;
constexpr double cardHalfHeight = 75;
constexpr double cardLift = 48;

} // namespace

SelectionFigure SelectionFigure::make(const AnnotationItem& item, const CanvasGeometry& geometry, QSizeF canvas)
{
    SelectionFigure figure;
    const QRectF box = item.boundingBox();
    const QPointF a = geometry.viewPoint(box.topLeft());
    const QPointF b = geometry.viewPoint(box.bottomRight());
    // normalized() has to come before the growth: on a box with swapped corners, adjusted() would
    // shrink the sides instead of growing them.
    figure.selection = QRectF(a, b).normalized().adjusted(-selectionGrowth, -selectionGrowth, selectionGrowth, selectionGrowth);
    const QSizeF outlineSize(std::max(smallestOutline, figure.selection.width()),
                             std::max(smallestOutline, figure.selection.height()));
    // Enlarged about the same centre: a level line's selection is 10 high after the growth, so its
    // outline reaches 7 points further up and down.
    figure.outline = QRectF(figure.selection.center() - QPointF(outlineSize.width() / 2, outlineSize.height() / 2),
                            outlineSize);
    figure.barHalfWidth = item.tool == AnnotationTool::text ? textBarHalfWidth : barHalfWidthOther;
    const double h = figure.barHalfWidth;
    const QRectF& r = figure.selection;
    // A text note centred at x 100 on an 800-wide canvas puts the bar at 12 + 165 = 177. The
    // right-hand limit is applied last, so it wins on a canvas too narrow for both.
    const double x = std::min(canvas.width() - h - barEdgeMargin, std::max(r.center().x(), barEdgeMargin + h));
    // A top of 60 gives 34. A selection that fills the canvas's height has no room on either side,
    // so its bar lies over it, 22 points from the bottom.
    const double y = r.top() > barRoomAbove ? std::max(barHalfHeight, r.top() - barOffset)
                                            : std::min(canvas.height() - barHalfHeight, r.bottom() + barOffset);
    figure.barCentre = QPointF(x, y);
    return figure;
}

RulerFigure RulerFigure::make(QPointF start, QPointF end, const CanvasGeometry& geometry)
{
    RulerFigure figure;
    figure.start = start;
    figure.end = end;
    const QPointF delta = geometry.imagePoint(end) - geometry.imagePoint(start);
    figure.distance = static_cast<qint64>(std::round(std::hypot(delta.x(), delta.y())));
    // Deltas of 3.9 and 4.2 read 6 px (3 × 4): the distance comes from the uncut deltas, not from
    // the two numbers shown.
    figure.across = static_cast<qint64>(std::trunc(std::abs(delta.x())));
    figure.down = static_cast<qint64>(std::trunc(std::abs(delta.y())));
    figure.label = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%lld px (%lld × %lld)"));
    // Each pass fills the first placeholder left, so a translation has to keep all three in this
    // order.
    for (const qint64 value : {figure.distance, figure.across, figure.down})
        figure.label.replace(figure.label.indexOf(QLatin1String("%lld")), 4, QString::number(value));
    figure.labelCentre = QPointF((start.x() + end.x()) / 2, std::max(12.0, (start.y() + end.y()) / 2 - 16));
    return figure;
}

QPointF textCardCentre(QPointF placement, QSizeF canvas)
{
    // A placement at (50, 100) on an 800 × 600 canvas gives (161, 75).
    return QPointF(std::min(canvas.width() - cardHalfWidth, std::max(cardHalfWidth, placement.x())),
                   std::min(canvas.height() - cardHalfHeight, std::max(cardHalfHeight, placement.y() - cardLift)));
}

void paintSelectionOutline(QPainter& painter, const SelectionFigure& figure, const QColor& accent)
{
    constexpr double width = 1.5;
    QPen pen(accent, width);
    // Counted in line widths: 5 points on, 3 off.
    pen.setDashPattern({5 / width, 3 / width});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawRoundedRect(figure.outline, 6, 6);
    painter.restore();
}

void paintRuler(QPainter& painter, const RulerFigure& figure)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 204, 0), 2));
    painter.drawLine(figure.start, figure.end);
    const QFont font = QuorvelFont::system(11, QFont::Bold, QuorvelFont::Design::monospaced);
    const QSizeF text = QFontMetricsF(font).size(Qt::TextSingleLine, figure.label);
    const QRectF box(figure.labelCentre - QPointF(text.width() / 2 + 4, text.height() / 2 + 4),
                     text + QSizeF(8, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 204));
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, figure.label);
    painter.restore();
}

} // namespace quorvel
