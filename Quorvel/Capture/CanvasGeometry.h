#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace quorvel {

// Where the Studio's canvas shows the picture and how its points map to the
// picture's pixels. View space: points, origin at the canvas's top-left, y
// down. Image space: pixels of the base picture, origin at its top-left, y
// down; the beautifier's padding lies outside it, so (0, 0) is the picture's
// own top-left pixel.
//
// The shown composite is the picture framed by `padding` pixels on every
// side; it is fitted (enlarged or reduced, aspect kept) and centred in the
// canvas. The fit is taken from that composite's size, not from whatever
// image is on screen, so the mapping stays right while a new preview is
// still being drawn (say after a turn, or when a frame is added).
struct CanvasGeometry {
    QRectF displayRect;     // view space
    QSizeF imagePixelSize;  // the base picture's pixels
    double padding = 0;     // the beautifier's padding, never negative

    // imagePixelSize plus the padding on both sides of each axis.
    QSizeF totalSize() const;
    // Where the base picture itself lies inside displayRect (view space).
    QRectF pictureRect() const;

    // View to image, clamped to the picture (0 … width, 0 … height); (0, 0)
    // when the geometry is degenerate.
    QPointF imagePoint(QPointF view) const;
    // Image to view, not clamped; (0, 0) when the geometry is degenerate.
    QPointF viewPoint(QPointF image) const;

    // The geometry for a canvas of `canvasSize` showing a picture of
    // `imagePixelSize` framed by `padding` (values of 0 or less mean none).
    // A composite without area fills the whole canvas.
    static CanvasGeometry make(QSizeF canvasSize, QSizeF imagePixelSize, double padding);
};

} // namespace quorvel
