#pragma once

#include "Quorvel/Capture/CanvasGeometry.h"

#include "QuorvelKit/Capture/AnnotationItem.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace quorvel {

// Where the selected annotation's outline and its action bar go on the
// canvas (view space). The outline is the item's bounds grown by 5 points,
// drawn at least 24 × 24; the bar sits 26 points above it, or below it when
// the outline's top is within 52 points of the canvas's top, and stays 12
// points plus its assumed half-width (165 for a text note, 105 otherwise)
// inside the side edges.
struct SelectionFigure {
    QRectF selection;  // the grown bounds
    QRectF outline;    // what is stroked
    QPointF barCentre;
    double barHalfWidth = 105;

    static SelectionFigure make(const AnnotationItem& item, const CanvasGeometry& geometry, QSizeF canvas);
};

// The ruler between two view points: the distance in picture pixels (rounded,
// halves away from zero), the two deltas (truncated), the label's text and
// where its centre goes (16 points above the middle, at least 12 from the top).
struct RulerFigure {
    QPointF start;
    QPointF end;
    qint64 distance = 0;
    qint64 across = 0;
    qint64 down = 0;
    QString label;
    QPointF labelCentre;

    static RulerFigure make(QPointF start, QPointF end, const CanvasGeometry& geometry);
};

// The centre of the text-entry card: 48 points above the placement point,
// kept 161 points from the side edges and 75 from the top and bottom.
QPointF textCardCentre(QPointF placement, QSizeF canvas);

// The dashed outline of the selection, in the accent colour.
void paintSelectionOutline(QPainter& painter, const SelectionFigure& figure, const QColor& accent);
// The ruler's yellow line and its label.
void paintRuler(QPainter& painter, const RulerFigure& figure);

} // namespace quorvel
