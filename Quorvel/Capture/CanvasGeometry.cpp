/*
 * Fits a padded picture into a canvas and converts points between the two. make() works out the
 * shown rectangle once; the conversions then use only the stored values and undo each other inside
 * the picture.
 */
#include "Quorvel/Capture/CanvasGeometry.h"

#include <algorithm>

namespace quorvel {
namespace {

bool hasArea(QSizeF size)
{
    // NaN fails both comparisons, so such a size counts as having no area.
    return size.width() > 0 && size.height() > 0;
}

} // namespace

QSizeF CanvasGeometry::totalSize() const
{
    return imagePixelSize + QSizeF(2 * padding, 2 * padding);
}

QRectF CanvasGeometry::pictureRect() const
{
    return QRectF(viewPoint(QPointF(0, 0)), viewPoint(QPointF(imagePixelSize.width(), imagePixelSize.height())));
}

QPointF CanvasGeometry::imagePoint(QPointF view) const
{
    const QSizeF total = totalSize();
    if (!hasArea(displayRect.size()) || !hasArea(total))
        return {};
    // With a 200 x 100 picture, padding 50 and a 600 x 500 canvas, the composite is 300 x 200 and
    // is shown at (0, 50), 600 x 400. View point (300, 250) gives 150 - 50 = 100 and 100 - 50 =
    // 50, the picture's centre.
    const double x = (view.x() - displayRect.x()) / displayRect.width() * total.width() - padding;
    const double y = (view.y() - displayRect.y()) / displayRect.height() * total.height() - padding;
    // A value at or below 0 (NaN included) becomes 0.
    const auto clamp = [](double v, double most) { return v > 0 ? std::min(v, most) : 0.0; };
    return QPointF(clamp(x, imagePixelSize.width()), clamp(y, imagePixelSize.height()));
}

QPointF CanvasGeometry::viewPoint(QPointF image) const
{
    const QSizeF total = totalSize();
    if (!hasArea(displayRect.size()) || !hasArea(total))
        return {};
    return QPointF(displayRect.x() + (image.x() + padding) * displayRect.width() / total.width(),
                   displayRect.y() + (image.y() + padding) * displayRect.height() / total.height());
}

CanvasGeometry CanvasGeometry::make(QSizeF canvasSize, QSizeF imagePixelSize, double padding)
{
    CanvasGeometry geometry;
    geometry.imagePixelSize = imagePixelSize;
    // A padding that is NaN also fails this test and becomes 0.
    geometry.padding = padding > 0 ? padding : 0;
    const QSizeF total = geometry.totalSize();
    if (hasArea(total) && hasArea(canvasSize)) {
        // The smaller ratio makes both sides fit: min(600 / 300, 500 / 200) = 2.
        const double scale = std::min(canvasSize.width() / total.width(), canvasSize.height() / total.height());
        const QSizeF fitted = total * scale;
        geometry.displayRect = QRectF(QPointF((canvasSize.width() - fitted.width()) / 2,
                                              (canvasSize.height() - fitted.height()) / 2),
                                      fitted);
    } else {
        geometry.displayRect = QRectF(QPointF(0, 0), canvasSize);
    }
    return geometry;
}

} // namespace quorvel
