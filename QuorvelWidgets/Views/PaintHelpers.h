#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

// Drawing helpers shared by the views. Angles are in degrees measured from the
// positive x axis towards positive y (down the screen), so increasing angles
// turn clockwise on screen; QPainter counts the other way round.
namespace quorvel::paint {

// The point at `radius` from `center` along screen angle `degrees`.
QPointF polar(QPointF center, double radius, double degrees);

// An open circular arc from `startDegrees` to `endDegrees` (clockwise on screen
// when end > start). A sweep of 360 or more gives the full circle.
QPainterPath arc(QPointF center, double radius, double startDegrees, double endDegrees);

// A rounded rectangle; `radius` is limited to half the shorter side.
QPainterPath roundedRect(const QRectF& rect, double radius);

// The path a `lineWidth` border drawn wholly inside `rect`'s rounded outline
// is stroked along (rect inset by half the width, radius reduced to match).
QPainterPath innerBorder(const QRectF& rect, double radius, double lineWidth);

// Colours evenly spaced along a gradient's 0...1 stops; one colour fills it.
QGradientStops evenStops(const QList<QColor>& colors);

// Blurs an ARGB32-premultiplied image in place with three box passes that
// approximate a Gaussian of standard deviation `sigma` pixels.
void blur(QImage& image, double sigma);

// A soft shadow of `shape` as an image to draw at `origin` (layout points):
// the shape filled with `color`, blurred by `radius` (the blur radius of a
// drop shadow, read as twice the Gaussian deviation). `scale` is the device
// pixel ratio to render at.
struct ShadowImage {
    QImage image;
    QPointF origin;
};
ShadowImage renderShadow(const QPainterPath& shape, const QColor& color, double radius, double scale);
// The same for a rounded rectangle of `size` with corners of `cornerRadius`,
// at its origin. Its straight edges blur to the same column or row all along,
// so only a rectangle just large enough to hold both corners and their blur is
// blurred, and its middle column and row are stretched to the full size: the
// cost no longer grows with the card.
ShadowImage renderRoundedRectShadow(QSizeF size, double cornerRadius, const QColor& color, double radius, double scale);

// Draws the `source` pixels of `image` (all of it when empty) with their top
// left at `at`, in the painter's coordinates and at the image's device pixel
// ratio, as bands of a few rows: QPainter hands a blend of more rows to
// worker threads and waits for them, which costs many times the copy itself.
void drawImageInBands(QPainter& painter, QPointF at, const QImage& image, const QRectF& source = {});

// Draws `text` inside `rect` with `flags`, first a blurred copy in
// `shadowColor` shifted by `offset`, then the text itself in `color`.
void drawTextWithShadow(QPainter& painter, const QRectF& rect, int flags, const QString& text, const QColor& color,
                        const QColor& shadowColor, double shadowRadius, QPointF offset = {});

} // namespace quorvel::paint
