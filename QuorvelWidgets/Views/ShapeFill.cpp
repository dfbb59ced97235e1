/*
 * Fills and strokes paths by computing pixels itself. A shape is rasterised into a mask, the
 * mask's pixels are replaced by the colour or gradient scaled by coverage, and the touched
 * rectangle is drawn onto the painter. The mask, the gradient image and the clip coverage share
 * one size and one device transform, so the same x and y address the same point in each. Strokes
 * are turned into outlines and take the fill path. The images are kept between calls, so an
 * instance carries state and its fills must not overlap in time.
 */
#include "QuorvelWidgets/Views/ShapeFill.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

namespace quorvel {

namespace {

// Writes the gradient's kind, spread, stops and geometry into bytes, so one comparison tells
// whether the kept image still fits. Size and transform belong to the key because the image is
// rendered in device pixels: a moved painter needs a new one.
QByteArray keyOf(const QGradient& gradient, const QTransform& toDevice, QSize pixels)
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << int(gradient.type()) << int(gradient.spread()) << pixels << toDevice;
    for (const QGradientStop& stop : gradient.stops())
        out << stop.first << stop.second;
    switch (gradient.type()) {
    case QGradient::LinearGradient: {
        const auto& g = static_cast<const QLinearGradient&>(gradient);
        out << g.start() << g.finalStop();
        break;
    }
    case QGradient::RadialGradient: {
        const auto& g = static_cast<const QRadialGradient&>(gradient);
        out << g.center() << g.focalPoint() << g.radius() << g.focalRadius();
        break;
    }
    case QGradient::ConicalGradient: {
        const auto& g = static_cast<const QConicalGradient&>(gradient);
        out << g.center() << g.angle();
        break;
    }
    default:
        break;
    }
    return key;
}

struct Target {
    double dpr;
    QSize pixels;
    QTransform toDevice;
};

Target targetOf(const QPainter& painter, QSize logicalSize)
{
    // Sizes round up so a partly covered last pixel has room: 33 points at a ratio of 1.5 are
    // 49.5, hence 50 pixels.
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The painter's transform applies first and the pixel ratio second: with a shift of 5 and a
    // ratio of 2, x = 10 becomes 30.
    return {dpr, QSize(int(std::ceil(logicalSize.width() * dpr)), int(std::ceil(logicalSize.height() * dpr))),
            painter.worldTransform() * QTransform::fromScale(dpr, dpr)};
}

// Coverage (alpha of the mask) times a premultiplied colour.
inline QRgb scaled(QRgb color, uint coverage)
{
    if (coverage == 255)
        return color;
    // Alpha is scaled along with the colours, which keeps the result premultiplied; a channel of
    // 200 at coverage 128 becomes 100.
    return qRgba(int(qRed(color) * coverage / 255), int(qGreen(color) * coverage / 255), int(qBlue(color) * coverage / 255),
                 int(qAlpha(color) * coverage / 255));
}

} // namespace

const QImage& ShapeFill::gradientImage(const QGradient& gradient, const QTransform& toDevice, QSize pixels)
{
    const QByteArray key = keyOf(gradient, toDevice, pixels);
    if (key != m_key || m_gradient.size() != pixels) {
        m_gradient = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_gradient.fill(Qt::transparent);
        QPainter p(&m_gradient);
        // The fill rectangle below is the whole image mapped back through the inverse transform,
        // so the gradient reaches the corners even when the painter is shifted or scaled.
        p.setWorldTransform(toDevice);
        // The one slow gradient pass; every later shape reuses its pixels.
        p.fillRect(toDevice.inverted().mapRect(QRectF(QPointF(0, 0), QSizeF(pixels))), gradient);
        m_key = key;
    }
    return m_gradient;
}

QRect ShapeFill::rasterise(const QPainterPath& shape, const QTransform& toDevice, QSize pixels)
{
    if (shape.isEmpty() || pixels.isEmpty())
        return {};
    if (m_mask.size() != pixels)
        m_mask = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // blit() leaves the painter's ratio on the mask. It has to be 1 here because toDevice already
    // includes that ratio, which would otherwise count twice.
    m_mask.setDevicePixelRatio(1.0);
    // One extra pixel around the shape takes in its antialiased edge; the intersection keeps the
    // callers' loops inside the image.
    const QRect area = toDevice.mapRect(shape.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1).intersected(m_mask.rect());
    if (area.isEmpty())
        return {};
    // Clears what the previous shape left, and the undefined contents of a newly made image.
    m_mask.fill(Qt::transparent);
    QPainter q(&m_mask);
    q.setRenderHint(QPainter::Antialiasing);
    q.setWorldTransform(toDevice);
    q.fillPath(shape, Qt::black);  // opaque: the painter's quick path
    return area;
}

void ShapeFill::blit(QPainter& painter, double dpr, const QRect& area)
{
    m_mask.setDevicePixelRatio(dpr);
    painter.save();
    // The mask is already in device pixels, so the caller's transform must not apply again.
    // Dividing by the ratio gives the position in points: pixel 20 at a ratio of 2 is 10.
    painter.resetTransform();
    // Only the rows and columns the shape touched: the rest of the mask is clear.
    paint::drawImageInBands(painter, QPointF(area.topLeft()) / dpr, m_mask, QRectF(area));
    painter.restore();
}

void ShapeFill::setClip(const QPainterPath& clip)
{
    if (clip == m_clip)
        return;
    m_clip = clip;
    // A null image has a size that matches no real target, which makes clipCoverage() render
    // again.
    m_clipCoverage = QImage();
}

// The clip path itself stays, so the limit still holds for fills after a release.
void ShapeFill::release()
{
    m_key.clear();
    m_gradient = QImage();
    m_mask = QImage();
    m_clipCoverage = QImage();
}

const QImage* ShapeFill::clipCoverage(const QTransform& toDevice, QSize pixels)
{
    if (m_clip.isEmpty())
        return nullptr;
    // A changed clip needs no test here, since setClip() has already dropped the image.
    if (m_clipCoverage.size() != pixels || m_clipTransform != toDevice) {
        m_clipCoverage = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_clipCoverage.fill(Qt::transparent);
        QPainter q(&m_clipCoverage);
        q.setRenderHint(QPainter::Antialiasing);
        q.setWorldTransform(toDevice);
        q.fillPath(m_clip, Qt::black);
        m_clipTransform = toDevice;
    }
    return &m_clipCoverage;
}

void ShapeFill::fill(QPainter& painter, const QPainterPath& shape, const QGradient& gradient, QSize logicalSize)
{
    const Target t = targetOf(painter, logicalSize);
    // Comes before the gradient and the clip, so a shape outside the device costs no rendering of
    // either.
    const QRect area = rasterise(shape, t.toDevice, t.pixels);
    if (area.isEmpty())
        return;
    const QImage& colors = gradientImage(gradient, t.toDevice, t.pixels);
    const QImage* clip = clipCoverage(t.toDevice, t.pixels);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* m = reinterpret_cast<QRgb*>(m_mask.scanLine(y));
        const auto* c = reinterpret_cast<const QRgb*>(colors.constScanLine(y));
        const auto* k = clip ? reinterpret_cast<const QRgb*>(clip->constScanLine(y)) : nullptr;
        // QRect's right and bottom are the last pixels inside, hence <=. Pixels without coverage
        // are skipped and stay clear. Shape and clip coverage multiply: 128 under 128 gives 64.
        for (int x = area.left(); x <= area.right(); ++x)
            if (const uint a = qAlpha(m[x]))
                m[x] = scaled(c[x], k ? a * qAlpha(k[x]) / 255 : a);
    }
    blit(painter, t.dpr, area);
}

void ShapeFill::fill(QPainter& painter, const QPainterPath& shape, const QColor& color, QSize logicalSize)
{
    if (color.alpha() == 0)
        return;
    const Target t = targetOf(painter, logicalSize);
    const QRect area = rasterise(shape, t.toDevice, t.pixels);
    if (area.isEmpty())
        return;
    // scaled() and the mask's format expect premultiplied values: red 255 at alpha 128 becomes red
    // 128.
    const QRgb premultiplied = qPremultiply(color.rgba());
    const QImage* clip = clipCoverage(t.toDevice, t.pixels);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* m = reinterpret_cast<QRgb*>(m_mask.scanLine(y));
        const auto* k = clip ? reinterpret_cast<const QRgb*>(clip->constScanLine(y)) : nullptr;
        for (int x = area.left(); x <= area.right(); ++x)
            if (const uint a = qAlpha(m[x]))
                m[x] = scaled(premultiplied, k ? a * qAlpha(k[x]) / 255 : a);
    }
    blit(painter, t.dpr, area);
}

void ShapeFill::stroke(QPainter& painter, const QPainterPath& path, const QPen& pen, const QGradient& gradient, QSize logicalSize)
{
    // Takes the pen's geometry but not its colour. The outline is in painter coordinates, so its
    // width scales with the painter's transform.
    QPainterPathStroker stroker(pen);
    fill(painter, stroker.createStroke(path), gradient, logicalSize);
}

void ShapeFill::stroke(QPainter& painter, const QPainterPath& path, const QPen& pen, const QColor& color, QSize logicalSize)
{
    QPainterPathStroker stroker(pen);
    fill(painter, stroker.createStroke(path), color, logicalSize);
}

} // namespace quorvel
