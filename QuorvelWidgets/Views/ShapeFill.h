#pragma once

#include <QByteArray>
#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QSize>
#include <QTransform>

class QPainter;

namespace quorvel {

// Paints shapes in gradients and translucent colours without QPainter's span
// blending, which hands even small antialiased shapes to worker threads and
// then costs many times the drawing itself. The shape is rasterised as an
// opaque mask (the fast path), the mask takes its colours from a constant or
// from an image of the gradient (rendered once and kept while the gradient,
// the size and the transform stay the same), and the result is blended in one
// blit. A view keeps one instance per gradient it paints.
class ShapeFill {
public:
    // Fill `shape` (in the painter's current coordinates) on a paint device of
    // `logicalSize` layout points.
    void fill(QPainter& painter, const QPainterPath& shape, const QGradient& gradient, QSize logicalSize);
    void fill(QPainter& painter, const QPainterPath& shape, const QColor& color, QSize logicalSize);
    // Stroke `path` with `pen`'s geometry (width, caps, joins, dashes) in the gradient or colour.
    void stroke(QPainter& painter, const QPainterPath& path, const QPen& pen, const QGradient& gradient, QSize logicalSize);
    void stroke(QPainter& painter, const QPainterPath& path, const QPen& pen, const QColor& color, QSize logicalSize);

    // Limits later fills to the inside of `clip` (painter coordinates at the next
    // fill); an empty path removes the limit. The clip's coverage is rasterised
    // once and kept while the clip stays the same.
    void setClip(const QPainterPath& clip);

    // Drops the kept pictures (gradient, mask, clip coverage); the next fill
    // renders them again. For a view that hides.
    void release();

private:
    const QImage& gradientImage(const QGradient& gradient, const QTransform& toDevice, QSize pixels);
    // Rasterises `shape` into the mask; returns the touched device rectangle (empty: nothing to paint).
    QRect rasterise(const QPainterPath& shape, const QTransform& toDevice, QSize pixels);
    // Coverage of the clip on the current device, or nullptr without a clip.
    const QImage* clipCoverage(const QTransform& toDevice, QSize pixels);
    // Blends the mask's `area` (device pixels) onto the painter.
    void blit(QPainter& painter, double dpr, const QRect& area);

    QByteArray m_key;
    QImage m_gradient;
    QImage m_mask;
    QPainterPath m_clip;
    QImage m_clipCoverage;
    QTransform m_clipTransform;
};

} // namespace quorvel
